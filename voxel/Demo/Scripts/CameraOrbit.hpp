#pragma once
// The sandbox camera: circles its target at a fixed distance, turned by dragging the primary pointer outside the UI
// and held between two tilt limits; it keeps still while the item controller is in item mode.

#include "voxel/Demo/Scripts/SphereHit.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"

namespace Krumbel {

class CameraOrbit : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    float rotationSpeed = 5.f;
    float distance = 5.f;
    float minVerticalAngle = -80.f;
    float maxVerticalAngle = 80.f;
    float currentRotationX = 0.f; // degrees
    float currentRotationY = 0.f; // degrees
    Engine::Ref<SphereHit> controller;

    ENGINE_FIELDS(Engine::Component, target, rotationSpeed, distance, minVerticalAngle, maxVerticalAngle,
                  currentRotationX, currentRotationY, controller)

protected:
    void OnComponentEnabled() override;
    void OnComponentDisabled() override;
    void OnComponentStarted() override;

private:
    Engine::Routine EveryEndOfFrame();
    void Orbit();
    void Place();
};

} // namespace Krumbel
