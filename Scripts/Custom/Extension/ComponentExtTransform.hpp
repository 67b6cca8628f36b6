/*
 * Lets a caller pose a component and walk its hierarchy without naming its transform. Each call
 * fetches self.transform() and, with few exceptions, hands the work to TransformExt; the changing
 * calls then return the component itself, so a chain keeps its type. Macros generate the regular
 * families of vector and axis members, and the functions written out after them cover the cases
 * where names, overloads or results do not fit that pattern. No state is held here, so every
 * getter reads the transform as it is at that moment.
 */
#pragma once
// ComponentExt, pose and hierarchy members: the transform helpers applied to a component's transform, returning the
// component as its own type so a chain stays on it; getters answer the value.

#include "Scripts/Custom/Extension/TransformExt.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/SceneObject.hpp"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantor::ComponentExt {

// Component itself qualifies as well as its subclasses. T is deduced as the caller's static type,
// which is what lets a chain continue with that class's own members.
template <class T>
concept ComponentType = std::is_base_of_v<Engine::Component, T>;

// Runs the transform form of the same name on self's transform and returns self.
#define VANTOR_COMPONENT_TRANSFORM(Name)                                                                               \
    template <ComponentType T, class... A>                                                                             \
    T& Name(T& self, A&&... args) {                                                                                    \
        TransformExt::Name(self.transform(), std::forward<A>(args)...);                                                \
        return self;                                                                                                   \
    }

// One quantity's getters: the vector and each axis.
#define VANTOR_COMPONENT_GETTERS(VectorName, AxisName, Q)                                                              \
    template <ComponentType T>                                                                                         \
    Engine::Vector3 VectorName(const T& self) {                                                                        \
        return TransformExt::Detail::Read(self.transform(), TransformExt::Detail::Quantity::Q);                        \
    }                                                                                                                  \
    template <ComponentType T>                                                                                         \
    float AxisName##X(const T& self) {                                                                                 \
        return VectorName(self).x;                                                                                     \
    }                                                                                                                  \
    template <ComponentType T>                                                                                         \
    float AxisName##Y(const T& self) {                                                                                 \
        return VectorName(self).y;                                                                                     \
    }                                                                                                                  \
    template <ComponentType T>                                                                                         \
    float AxisName##Z(const T& self) {                                                                                 \
        return VectorName(self).z;                                                                                     \
    }

// The one-axis setters and adders of a quantity.
#define VANTOR_COMPONENT_AXES(AxisName)                                                                                \
    VANTOR_COMPONENT_TRANSFORM(Set##AxisName##X)                                                                       \
    VANTOR_COMPONENT_TRANSFORM(Set##AxisName##Y)                                                                       \
    VANTOR_COMPONENT_TRANSFORM(Set##AxisName##Z)                                                                       \
    VANTOR_COMPONENT_TRANSFORM(Add##AxisName##X)                                                                       \
    VANTOR_COMPONENT_TRANSFORM(Add##AxisName##Y)                                                                       \
    VANTOR_COMPONENT_TRANSFORM(Add##AxisName##Z)

// The getter macro takes two names because the vector and axis forms can differ, as in
// GetEulerAngles and GetEulerAngleX. The forwarding macro uses one name on both sides, so a member
// can be added here only if TransformExt already declares that name in the header included above.
// Arguments are checked against the TransformExt overloads only when a call is compiled. An axis
// getter reads the whole vector and keeps one component, so code that needs several axes should
// read the vector once.
VANTOR_COMPONENT_GETTERS(GetPosition, GetPosition, Position)
VANTOR_COMPONENT_AXES(Position)
VANTOR_COMPONENT_TRANSFORM(SetPosition)
VANTOR_COMPONENT_TRANSFORM(AddPosition)
VANTOR_COMPONENT_GETTERS(GetLocalPosition, GetLocalPosition, LocalPosition)
VANTOR_COMPONENT_AXES(LocalPosition)
VANTOR_COMPONENT_TRANSFORM(SetLocalPosition)
VANTOR_COMPONENT_TRANSFORM(AddLocalPosition)
VANTOR_COMPONENT_GETTERS(GetLocalScale, GetLocalScale, LocalScale)
VANTOR_COMPONENT_AXES(LocalScale)
VANTOR_COMPONENT_GETTERS(GetEulerAngles, GetEulerAngle, EulerAngles)
VANTOR_COMPONENT_AXES(EulerAngle)
VANTOR_COMPONENT_TRANSFORM(SetEulerAngles)
VANTOR_COMPONENT_TRANSFORM(AddEulerAngle)
VANTOR_COMPONENT_GETTERS(GetLocalEulerAngles, GetLocalEulerAngle, LocalEulerAngles)
VANTOR_COMPONENT_AXES(LocalEulerAngle)
VANTOR_COMPONENT_TRANSFORM(AddLocalEulerAngle)

VANTOR_COMPONENT_TRANSFORM(RoundLocalPosition)
VANTOR_COMPONENT_TRANSFORM(RoundLocalEulerAngles)
VANTOR_COMPONENT_TRANSFORM(RoundLocalScale)
VANTOR_COMPONENT_TRANSFORM(Round)
VANTOR_COMPONENT_TRANSFORM(AddChild)

#undef VANTOR_COMPONENT_AXES
#undef VANTOR_COMPONENT_GETTERS
#undef VANTOR_COMPONENT_TRANSFORM

// The local scale is written only as a vector here; the uniform float forms belong to the transform.
template <ComponentType T>
T& SetLocalScale(T& self, const Engine::Vector3& value) {
    // The other SetLocalScale overloads end here, so this is the one place where this family
    // writes to the transform.
    TransformExt::SetLocalScale(self.transform(), value);
    return self;
}
template <ComponentType T>
T& SetLocalScale(T& self, float x, float y, float z) {
    // Building the vector first gives a single write, where three axis setters would make three.
    return SetLocalScale(self, Engine::Vector3(x, y, z));
}
// Writes a z scale of 0.
template <ComponentType T>
T& SetLocalScale(T& self, const Engine::Vector2& value) {
    // Use SetLocalScaleX and SetLocalScaleY instead when the present z scale has to survive.
    return SetLocalScale(self, Engine::Vector3(value.x, value.y, 0.f));
}

template <ComponentType T>
T& AddLocalScale(T& self, const Engine::Vector3& value) {
    // The amount is added to the scale, not multiplied: a scale of (1, 1, 1) plus (1, 0, 0) gives
    // (2, 1, 1).
    TransformExt::AddLocalScale(self.transform(), value);
    return self;
}
template <ComponentType T>
T& AddLocalScale(T& self, float x, float y, float z) {
    return AddLocalScale(self, Engine::Vector3(x, y, z));
}
// Leaves z as it is.
template <ComponentType T>
T& AddLocalScale(T& self, const Engine::Vector2& value) {
    // The zero is an amount to add here, not a value to store: from (1, 1, 1), adding (2, 3) gives
    // (3, 4, 1), while SetLocalScale with (2, 3) gives (2, 3, 0).
    return AddLocalScale(self, Engine::Vector3(value.x, value.y, 0.f));
}

// The local Euler angles; the 2D form writes (x, y, 0).
template <ComponentType T>
T& SetLocalEulerAngles(T& self, const Engine::Vector3& value) {
    // The transform form has the singular name, SetLocalEulerAngle. The forwarding macro needs the
    // same name on both sides, so this family is written by hand.
    TransformExt::SetLocalEulerAngle(self.transform(), value);
    return self;
}
template <ComponentType T>
T& SetLocalEulerAngles(T& self, float x, float y, float z) {
    return SetLocalEulerAngles(self, Engine::Vector3(x, y, z));
}
template <ComponentType T>
T& SetLocalEulerAngles(T& self, const Engine::Vector2& value) {
    // Any earlier z angle is lost: (10, 20) over (0, 0, 30) leaves (10, 20, 0). The axis setters
    // SetLocalEulerAngleX and SetLocalEulerAngleY name only the angle they change.
    return SetLocalEulerAngles(self, Engine::Vector3(value.x, value.y, 0.f));
}

template <ComponentType T>
Engine::Vector3 GetLossyScale(const T& self) {
    // Comes straight from the engine's transform, while GetGlobalScale goes through TransformExt;
    // do not swap one for the other without comparing how each is worked out.
    return self.transform().lossyScale();
}
template <ComponentType T>
float GetLossyScaleX(const T& self) {
    return GetLossyScale(self).x;
}
template <ComponentType T>
float GetLossyScaleY(const T& self) {
    return GetLossyScale(self).y;
}
template <ComponentType T>
float GetLossyScaleZ(const T& self) {
    return GetLossyScale(self).z;
}
// Mean of the three local scale components (not of the lossy scale).
template <ComponentType T>
float GetAverageScale(const T& self) {
    // Signs count: (1, 2, 6) gives 3, but (1, -1, 3) gives 1, so a mirrored axis lowers the mean.
    // The scale is read once, so all three parts come from the same value.
    const Engine::Vector3 scale = self.transform().localScale();
    return (scale.x + scale.y + scale.z) / 3.f;
}

template <ComponentType T>
Engine::Vector3 GetGlobalScale(const T& self) {
    // The axis forms below each run this whole call again; take the vector once when more than one
    // axis is needed.
    return TransformExt::GetGlobalScale(self.transform());
}
template <ComponentType T>
float GetGlobalScaleX(const T& self) {
    return GetGlobalScale(self).x;
}
template <ComponentType T>
float GetGlobalScaleY(const T& self) {
    return GetGlobalScale(self).y;
}
template <ComponentType T>
float GetGlobalScaleZ(const T& self) {
    return GetGlobalScale(self).z;
}
template <ComponentType T>
Engine::Vector3 GetGlobalPosition(const T& self) {
    return TransformExt::GetGlobalPosition(self.transform());
}
template <ComponentType T>
Engine::SceneObject* FindSceneObject(const T& self, std::string_view name) {
    // The pointer is passed on unchecked, so a null answer from TransformExt reaches the caller as
    // null.
    return TransformExt::FindSceneObject(self.transform(), name);
}
// C comes before T so that a caller names only the wanted component type, as in
// FindGetComponent<C>(self, name), and T is deduced from self.
template <class C, ComponentType T>
C* FindGetComponent(const T& self, std::string_view name) {
    return TransformExt::FindGetComponent<C>(self.transform(), name);
}
template <ComponentType T>
Engine::Transform* FindParent(const T& self, std::string_view name) {
    return TransformExt::FindParent(self.transform(), name);
}
template <ComponentType T>
Engine::SceneObject& GetRoot(const T& self) {
    // The result is a scene object, not a component, so a chain of component calls ends here.
    return TransformExt::GetRoot(self.transform());
}
template <ComponentType T>
std::vector<Engine::SceneObject*> GetAllParent(const T& self) {
    // The vector is a snapshot of plain pointers that own nothing: later changes to the hierarchy
    // do not update it, and an entry is usable only while its object exists.
    return TransformExt::GetAllParent(self.transform());
}
template <ComponentType T>
std::string GetRootPath(const T& self) {
    return TransformExt::GetRootPath(self.transform());
}
// The engine's indexed child access: an index out of range raises std::out_of_range.
template <ComponentType T>
Engine::Transform& GetChild(const T& self, int index) {
    return self.transform().GetChild(index);
}

// Keeps the local pose under the parent's transform and takes its layer; a null parent raises NullReferenceError
// before anything changes.
template <ComponentType T, class P>
requires(std::is_base_of_v<Engine::Component, P> ||
         std::is_same_v<P, Engine::SceneObject>) T& SafeSetParent(T& self, P* parent) {
    // The check must precede parent->transform(), which would otherwise go through a null pointer.
    // P is deduced from the pointer's type, so a literal nullptr does not compile; only a typed
    // null gets this far.
    if (!parent) throw Engine::NullReferenceError("SafeSetParent: the parent is null.");
    // A component parent and a scene object parent both come down to their transform here, so
    // TransformExt needs only one form, taking a pointer.
    TransformExt::SafeSetParent(self.transform(), &parent->transform());
    return self;
}

} // namespace Vantor::ComponentExt
