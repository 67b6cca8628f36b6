#pragma once
// RoadCreator: the road under a stage and its two side walls; the walls follow the side-collider switch each time
// the road is enabled. The size settings shape the road when a stage is authored and are not read at run time.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/BoxCollider.hpp"

namespace Vantor::Main {

class RoadCreator : public Engine::Component {
public:
    bool isSideColliderEnabled() const noexcept { return _isSideColliderEnabled; }

    ENGINE_FIELDS(Component, _road, _sideR, _sideL, _scale, _offset, _sideScale, _isSideColliderEnabled)

protected:
    void OnComponentEnabled() override;

private:
    Engine::Ref<Engine::BoxCollider> _road;
    Engine::Ref<Engine::BoxCollider> _sideR;
    Engine::Ref<Engine::BoxCollider> _sideL;
    Engine::Vector3 _scale = Engine::Vector3(4.f, 5.f, 10.f);
    Engine::Vector3 _offset = Engine::Vector3(0.f, 0.f, -5.f);
    Engine::Vector2 _sideScale = Engine::Vector2(0.1f, 0.2f);
    bool _isSideColliderEnabled = true;
};

} // namespace Vantor::Main
