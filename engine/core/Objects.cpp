/*
 * Creates copies of scene objects in a fixed order: SceneBuilder copies, the overload sets the
 * pose if needed, and Finish names and activates the copy. Activation comes last so that it gets
 * an object already named and placed.
 */
#include "engine/core/Objects.hpp"

#include "engine/core/SceneBuilder.hpp"

namespace Engine {
namespace {

SceneObject& Finish(SceneObject& copy, const SceneObject& original) {
    copy.name(original.name() + "(Clone)");
    Runtime::Current().Activate(copy);
    return copy;
}

} // namespace

SceneObject& Instantiate(const SceneObject& original) {
    SceneObject& copy = SceneBuilder::Copy(Runtime::Current(), original, nullptr);
    return Finish(copy, original);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    SceneObject& copy = SceneBuilder::Copy(Runtime::Current(), original, parent);
    // The copy already has the original's local pose, so only this case needs work. Position and
    // rotation are restored; scale is not adjusted.
    if (parent && worldPositionStays) {
        copy.transform().position(original.transform().position());
        copy.transform().rotation(original.transform().rotation());
    }
    return Finish(copy, original);
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    SceneObject& copy = SceneBuilder::Copy(Runtime::Current(), original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    return Finish(copy, original);
}

namespace Detail {
Component& Counterpart(const Component& original, SceneObject& copy) {
    const auto& components = original.sceneObject().components();
    // Matches by address, since one object may hold several components of a type. The copy must
    // keep the same component order.
    for (std::size_t k = 0; k < components.size(); ++k)
        if (components[k].get() == &original) return *copy.components()[k];
    throw InvalidOperationError("The original component is not on its object.");
}
} // namespace Detail

} // namespace Engine
