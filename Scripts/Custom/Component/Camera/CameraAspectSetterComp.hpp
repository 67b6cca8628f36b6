#pragma once
// CameraAspectSetterComp: widens a camera's view on screens taller, relative to their width, than the design screen,
// by moving an orbit rig out or by enlarging an orthographic size or a field of view.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2Int.hpp"

namespace Engine {
class Camera;
}

namespace Vantor {

class CameraLookAtTargetComp;

class CameraAspectSetterComp : public Engine::Component {
public:
    static constexpr float MinScale = 1.f;

    const Engine::Vector2Int& referenceScreenSize() const noexcept { return _referenceScreenSize; }
    void referenceScreenSize(const Engine::Vector2Int& value) noexcept { _referenceScreenSize = value; }

    // How much taller than the design screen the current screen is, never below MinScale; 1 when either size is
    // empty.
    float GetAspectRatio() const noexcept;

    // Each call scales the value current at that moment, so repeated calls compound.
    void SetUp(CameraLookAtTargetComp& cameraLookAtTarget, float correctionValue);
    void SetUp(Engine::Camera& camera, float correctionValue);
    void SetUp(Engine::Camera& camera, const Engine::Vector2Int& referenceScreenSize, float correctionValue);

    ENGINE_FIELDS(Component, _referenceScreenSize)

protected:
    void OnComponentCreated() override;

private:
    Engine::Vector2Int _referenceScreenSize = Engine::Vector2Int(1080, 1350);
};

} // namespace Vantor
