/*
 * Generates most of a scene object's pose functions from three macros and declares the remaining
 * ones by hand. A generated setter passes its arguments unchanged to the TransformExt function of
 * the same name, so overloads are chosen there, while a generated getter names a Quantity and
 * reads it through TransformExt::Detail::Read. The hand-declared functions cover forms that differ
 * from the transform's set, and the searches and hierarchy queries. The macros build on each other
 * and are undefined after their last use, so a new generated member belongs above the #undef
 * lines.
 */
#pragma once
// SceneObjectExt, pose and hierarchy members: the transform helpers applied to a scene object's transform,
// returning the scene object so a chain stays on it; getters answer the value.

#include "Scripts/Custom/Extension/TransformExt.hpp"

#include "engine/core/SceneObject.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::SceneObjectExt {

// Runs the transform form of the same name on self's transform and returns self.
#define VANTOR_SCENEOBJECT_TRANSFORM(Name)                                                                             \
    template <class... A>                                                                                              \
    Engine::SceneObject& Name(Engine::SceneObject& self, A&&... args) {                                                \
        TransformExt::Name(self.transform(), std::forward<A>(args)...);                                                \
        return self;                                                                                                   \
    }

// Makes four getters: the whole vector, and one for each axis. The two names are separate because
// the axis form may be spelled differently: GetEulerAngles goes with GetEulerAngle, which yields
// GetEulerAngleX. Each axis getter reads the whole vector and keeps one component, so code that
// needs several axes does better to call the vector form once.
#define VANTOR_SCENEOBJECT_GETTERS(VectorName, AxisName, Q)                                                            \
    inline Engine::Vector3 VectorName(const Engine::SceneObject& self) {                                               \
        return TransformExt::Detail::Read(self.transform(), TransformExt::Detail::Quantity::Q);                        \
    }                                                                                                                  \
    inline float AxisName##X(const Engine::SceneObject& self) {                                                        \
        return VectorName(self).x;                                                                                     \
    }                                                                                                                  \
    inline float AxisName##Y(const Engine::SceneObject& self) {                                                        \
        return VectorName(self).y;                                                                                     \
    }                                                                                                                  \
    inline float AxisName##Z(const Engine::SceneObject& self) {                                                        \
        return VectorName(self).z;                                                                                     \
    }

// Makes the six single-axis members by pasting the name between the verb and the axis: Position
// yields SetPositionX to SetPositionZ and AddPositionX to AddPositionZ. The whole-vector setters
// are left out because not every quantity gets them from a macro; the local scale has its own
// declarations further down.
#define VANTOR_SCENEOBJECT_AXES(AxisName)                                                                              \
    VANTOR_SCENEOBJECT_TRANSFORM(Set##AxisName##X)                                                                     \
    VANTOR_SCENEOBJECT_TRANSFORM(Set##AxisName##Y)                                                                     \
    VANTOR_SCENEOBJECT_TRANSFORM(Set##AxisName##Z)                                                                     \
    VANTOR_SCENEOBJECT_TRANSFORM(Add##AxisName##X)                                                                     \
    VANTOR_SCENEOBJECT_TRANSFORM(Add##AxisName##Y)                                                                     \
    VANTOR_SCENEOBJECT_TRANSFORM(Add##AxisName##Z)

// The forwarded members deduce their argument types, so a braced list such as {1, 2, 3} cannot be
// passed to them; the caller has to name the vector type. An argument list that TransformExt does
// not accept is reported inside the generated body, not at the call.
VANTOR_SCENEOBJECT_GETTERS(GetPosition, GetPosition, Position)
VANTOR_SCENEOBJECT_AXES(Position)
VANTOR_SCENEOBJECT_TRANSFORM(SetPosition)
VANTOR_SCENEOBJECT_TRANSFORM(AddPosition)
VANTOR_SCENEOBJECT_GETTERS(GetLocalPosition, GetLocalPosition, LocalPosition)
VANTOR_SCENEOBJECT_AXES(LocalPosition)
VANTOR_SCENEOBJECT_TRANSFORM(SetLocalPosition)
VANTOR_SCENEOBJECT_TRANSFORM(AddLocalPosition)
VANTOR_SCENEOBJECT_GETTERS(GetLocalScale, GetLocalScale, LocalScale)
VANTOR_SCENEOBJECT_AXES(LocalScale)
VANTOR_SCENEOBJECT_GETTERS(GetEulerAngles, GetEulerAngle, EulerAngles)
VANTOR_SCENEOBJECT_AXES(EulerAngle)
VANTOR_SCENEOBJECT_TRANSFORM(SetEulerAngles)
VANTOR_SCENEOBJECT_TRANSFORM(AddEulerAngle)
VANTOR_SCENEOBJECT_GETTERS(GetLocalEulerAngles, GetLocalEulerAngle, LocalEulerAngles)
VANTOR_SCENEOBJECT_AXES(LocalEulerAngle)
VANTOR_SCENEOBJECT_TRANSFORM(AddLocalEulerAngle)

VANTOR_SCENEOBJECT_TRANSFORM(RoundLocalPosition)
VANTOR_SCENEOBJECT_TRANSFORM(RoundLocalEulerAngles)
VANTOR_SCENEOBJECT_TRANSFORM(RoundLocalScale)
VANTOR_SCENEOBJECT_TRANSFORM(Round)
VANTOR_SCENEOBJECT_TRANSFORM(AddChild)

#undef VANTOR_SCENEOBJECT_AXES
#undef VANTOR_SCENEOBJECT_GETTERS
#undef VANTOR_SCENEOBJECT_TRANSFORM

// The local scale as a vector only; the uniform float forms belong to the transform. The 2D setter writes z 0.
Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, const Engine::Vector3& value);
// These overloads are ordinary functions, not forwarding templates, so arguments are converted to
// the declared types at this call.
Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, float x, float y, float z);
Engine::SceneObject& SetLocalScale(Engine::SceneObject& self, const Engine::Vector2& value);
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, const Engine::Vector3& value);
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, float x, float y, float z);
Engine::SceneObject& AddLocalScale(Engine::SceneObject& self, const Engine::Vector2& value);

// The 2D form writes (x, y, 0).
Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, const Engine::Vector3& value);
// The whole-vector setter has the singular name here, while its getter is GetLocalEulerAngles and
// the world-space setter generated above is SetEulerAngles.
Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, float x, float y, float z);
Engine::SceneObject& SetLocalEulerAngle(Engine::SceneObject& self, const Engine::Vector2& value);

// The lossy scale getters are not noexcept, unlike the GetGlobalScale family below, so a noexcept
// caller must allow for a throw.
Engine::Vector3 GetLossyScale(const Engine::SceneObject& self);
float GetLossyScaleX(const Engine::SceneObject& self);
float GetLossyScaleY(const Engine::SceneObject& self);
float GetLossyScaleZ(const Engine::SceneObject& self);
// Mean of the three local scale components (not of the lossy scale).
float GetAverageScale(const Engine::SceneObject& self) noexcept;

Engine::Vector3 GetGlobalScale(const Engine::SceneObject& self) noexcept;
float GetGlobalScaleX(const Engine::SceneObject& self) noexcept;
float GetGlobalScaleY(const Engine::SceneObject& self) noexcept;
float GetGlobalScaleZ(const Engine::SceneObject& self) noexcept;
Engine::Vector3 GetGlobalPosition(const Engine::SceneObject& self) noexcept;
// Answers the scene object itself, where FindParent below answers a Transform; both hand back a
// plain pointer.
Engine::SceneObject* FindSceneObject(const Engine::SceneObject& self, std::string_view name);
template <class C>
C* FindGetComponent(const Engine::SceneObject& self, std::string_view name) {
    // C appears in no parameter, so the caller must write it out, as in
    // FindGetComponent<C>(object, name). The pointer comes back just as the transform's search
    // gives it.
    return TransformExt::FindGetComponent<C>(self.transform(), name);
}
Engine::Transform* FindParent(const Engine::SceneObject& self, std::string_view name) noexcept;
// Takes a const object but answers a mutable reference, so constness of the start object does not
// carry over to the root.
Engine::SceneObject& GetRoot(const Engine::SceneObject& self) noexcept;
// The list belongs to the caller and holds plain pointers; it does not follow later changes to the
// hierarchy.
std::vector<Engine::SceneObject*> GetAllParent(const Engine::SceneObject& self);
std::string GetRootPath(const Engine::SceneObject& self);
// The engine's indexed child access: an index out of range raises std::out_of_range.
Engine::Transform& GetChild(const Engine::SceneObject& self, int index);

// Keeps the local pose under the parent and takes its layer; a null parent raises NullReferenceError before
// anything changes.
Engine::SceneObject& SafeSetParent(Engine::SceneObject& self, Engine::SceneObject* parent);
// With two pointer overloads a bare nullptr is ambiguous and does not compile; a null argument can
// only arrive through a typed pointer.
Engine::SceneObject& SafeSetParent(Engine::SceneObject& self, Engine::Component* parent);

} // namespace Vantor::SceneObjectExt
