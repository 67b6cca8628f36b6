#pragma once
// Sandbox carving by pointer: while the primary button is held (or, with left Shift held, once per press) a sphere
// is carved where the pointer ray meets a destructible voxel object.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

namespace Krumbel {

class ClickToDestroy : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    float destructionRadius = 2.f;

    ENGINE_FIELDS(Engine::Component, cam, destructionRadius)

    // UI handler: back to the first scene of the build list.
    void SwitchToMovement();

    // Greatest distance at which the pointer ray finds an object.
    static constexpr float maxRayDistance = 999.f;

protected:
    void OnComponentUpdate() override;
};

} // namespace Krumbel
