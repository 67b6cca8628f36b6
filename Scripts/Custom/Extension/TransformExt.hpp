#pragma once
// TransformExt: chaining helpers over a transform, receiver first: set and add each axis of the world and local pose
// and of the local scale, hierarchy walks and lookups, re-parenting that keeps the local pose, and rounding.

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantor::TransformExt {

namespace Detail {

enum class Quantity { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };

Engine::Vector3 Read(const Engine::Transform& self, Quantity quantity);
void Write(Engine::Transform& self, Quantity quantity, const Engine::Vector3& value);
void SetAxis(Engine::Transform& self, Quantity quantity, int axis, float value);
// The angle quantities turn about the world (EulerAngles) or the own (LocalEulerAngles) axis instead of adding.
void AddAxis(Engine::Transform& self, Quantity quantity, int axis, float value);
void Add(Engine::Transform& self, Quantity quantity, const Engine::Vector3& value);

} // namespace Detail

// One quantity's one-axis setters and adders (AxisName X, Y, Z).
#define VANTOR_TRANSFORM_AXES(AxisName, Q)                                                                             \
    inline Engine::Transform& Set##AxisName##X(Engine::Transform& self, float x) {                                     \
        Detail::SetAxis(self, Detail::Quantity::Q, 0, x);                                                              \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& Set##AxisName##Y(Engine::Transform& self, float y) {                                     \
        Detail::SetAxis(self, Detail::Quantity::Q, 1, y);                                                              \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& Set##AxisName##Z(Engine::Transform& self, float z) {                                     \
        Detail::SetAxis(self, Detail::Quantity::Q, 2, z);                                                              \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& Add##AxisName##X(Engine::Transform& self, float x) {                                     \
        Detail::AddAxis(self, Detail::Quantity::Q, 0, x);                                                              \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& Add##AxisName##Y(Engine::Transform& self, float y) {                                     \
        Detail::AddAxis(self, Detail::Quantity::Q, 1, y);                                                              \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& Add##AxisName##Z(Engine::Transform& self, float z) {                                     \
        Detail::AddAxis(self, Detail::Quantity::Q, 2, z);                                                              \
        return self;                                                                                                   \
    }

// Whole-vector setters: a 3D vector or three floats.
#define VANTOR_TRANSFORM_SET(SetName, Q)                                                                               \
    inline Engine::Transform& SetName(Engine::Transform& self, const Engine::Vector3& value) {                         \
        Detail::Write(self, Detail::Quantity::Q, value);                                                               \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& SetName(Engine::Transform& self, float x, float y, float z) {                            \
        return SetName(self, Engine::Vector3(x, y, z));                                                                \
    }

// The 2D setter writes (x, y, 0).
#define VANTOR_TRANSFORM_SET_2D(SetName)                                                                               \
    inline Engine::Transform& SetName(Engine::Transform& self, const Engine::Vector2& value) {                         \
        return SetName(self, Engine::Vector3(value.x, value.y, 0.f));                                                  \
    }

// Whole-vector adders: component-wise, the 2D form leaves z as it is.
#define VANTOR_TRANSFORM_ADD(AddName, Q)                                                                               \
    inline Engine::Transform& AddName(Engine::Transform& self, const Engine::Vector3& value) {                         \
        Detail::Add(self, Detail::Quantity::Q, value);                                                                 \
        return self;                                                                                                   \
    }                                                                                                                  \
    inline Engine::Transform& AddName(Engine::Transform& self, float x, float y, float z) {                            \
        return AddName(self, Engine::Vector3(x, y, z));                                                                \
    }                                                                                                                  \
    inline Engine::Transform& AddName(Engine::Transform& self, const Engine::Vector2& value) {                         \
        return AddName(self, Engine::Vector3(value.x, value.y, 0.f));                                                  \
    }

VANTOR_TRANSFORM_AXES(Position, Position)
VANTOR_TRANSFORM_SET(SetPosition, Position)
VANTOR_TRANSFORM_SET_2D(SetPosition)
VANTOR_TRANSFORM_ADD(AddPosition, Position)

VANTOR_TRANSFORM_AXES(LocalPosition, LocalPosition)
VANTOR_TRANSFORM_SET(SetLocalPosition, LocalPosition)
VANTOR_TRANSFORM_SET_2D(SetLocalPosition)
VANTOR_TRANSFORM_ADD(AddLocalPosition, LocalPosition)

VANTOR_TRANSFORM_AXES(LocalScale, LocalScale)
VANTOR_TRANSFORM_SET(SetLocalScale, LocalScale)
VANTOR_TRANSFORM_SET_2D(SetLocalScale)
VANTOR_TRANSFORM_ADD(AddLocalScale, LocalScale)

VANTOR_TRANSFORM_AXES(EulerAngle, EulerAngles)
VANTOR_TRANSFORM_SET(SetEulerAngles, EulerAngles)
VANTOR_TRANSFORM_SET_2D(SetEulerAngles)
VANTOR_TRANSFORM_ADD(AddEulerAngle, EulerAngles)

VANTOR_TRANSFORM_AXES(LocalEulerAngle, LocalEulerAngles)
VANTOR_TRANSFORM_SET(SetLocalEulerAngle, LocalEulerAngles)
VANTOR_TRANSFORM_ADD(AddLocalEulerAngle, LocalEulerAngles)

#undef VANTOR_TRANSFORM_AXES
#undef VANTOR_TRANSFORM_SET
#undef VANTOR_TRANSFORM_SET_2D
#undef VANTOR_TRANSFORM_ADD

// (v, v, v).
Engine::Transform& SetLocalScale(Engine::Transform& self, float value);
// Adds v to each of the three components.
Engine::Transform& AddLocalScale(Engine::Transform& self, float value);

// Products of the local scales up the chain from the receiver; the engine's lossy scale is not consulted.
Engine::Vector3 GetGlobalScale(const Engine::Transform& self) noexcept;
float GetGlobalScaleX(const Engine::Transform& self) noexcept;
float GetGlobalScaleY(const Engine::Transform& self) noexcept;
float GetGlobalScaleZ(const Engine::Transform& self) noexcept;
// Sum of the local positions up the chain, no rotation or scale applied: the world position only while no ancestor
// is rotated or scaled.
Engine::Vector3 GetGlobalPosition(const Engine::Transform& self) noexcept;

// The engine's child lookup by name; null when no child matches.
Engine::SceneObject* FindSceneObject(const Engine::Transform& self, std::string_view name);
template <class T>
T* FindGetComponent(const Engine::Transform& self, std::string_view name) {
    Engine::Transform* child = self.Find(name);
    return child ? child->sceneObject().GetComponent<T>() : nullptr;
}
// The nearest ancestor (never the receiver) named exactly `name`, else null.
Engine::Transform* FindParent(const Engine::Transform& self, std::string_view name) noexcept;
Engine::SceneObject& GetRoot(const Engine::Transform& self) noexcept;
// Parent first, up to the topmost ancestor; empty for a root.
std::vector<Engine::SceneObject*> GetAllParent(const Engine::Transform& self);
// "A/B/C" for C under B under A.
std::string GetRootPath(const Engine::Transform& self);
// Null when index is outside [0, childCount).
Engine::Transform* GetChild(const Engine::Transform& self, int index) noexcept;

// Moves under parent keeping the local pose (so the world pose changes) and takes the parent's layer. A null parent
// leaves the receiver a root holding its former local pose, then raises NullReferenceError with the layer kept.
Engine::Transform& SafeSetParent(Engine::Transform& self, Engine::Transform* parent);

namespace Detail {
// Re-parents keeping the world pose; a null entry raises NullReferenceError after the earlier ones were moved.
void AdoptKeepingWorldPose(Engine::Transform& self, Engine::Transform* child);

template <class E>
Engine::Transform* TransformOf(E* entry) noexcept {
    return entry ? &entry->transform() : nullptr;
}
} // namespace Detail

// Entries are scene objects or components (pointers), reparented in order keeping their world pose.
template <std::ranges::input_range R>
requires std::is_pointer_v<std::ranges::range_value_t<R>> Engine::Transform& AddChild(Engine::Transform& self,
                                                                                      const R& children) {
    for (auto* entry : children)
        Detail::AdoptKeepingWorldPose(self, Detail::TransformOf(entry));
    return self;
}

// Nearest whole number, halves to even.
Engine::Transform& RoundLocalPosition(Engine::Transform& self);
Engine::Transform& RoundLocalEulerAngles(Engine::Transform& self);
Engine::Transform& RoundLocalScale(Engine::Transform& self);
Engine::Transform& Round(Engine::Transform& self);

} // namespace Vantor::TransformExt
