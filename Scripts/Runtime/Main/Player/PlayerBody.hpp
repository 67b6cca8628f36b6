#pragma once
// PlayerBody: the visible, solidly colliding shape of a droppable body at one Power level; its Data entry names the
// body object with the mass and scale of that level.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsMaterial.hpp"

#include <memory>
#include <utility>

namespace Vantor::Main {

class PlayerBody : public Engine::Component {
public:
    // One Power level's body.
    class Data {
    public:
        Data() = default;
        Data(Engine::Ref<Engine::SceneObject> bodyObject, float mass, float scale) noexcept
            : _bodyObject(std::move(bodyObject)), _mass(mass), _scale(scale) {}

        // The body component on the body object, added when the object has none; null without a body object.
        PlayerBody* playerBody();
        float mass() const noexcept { return _mass; }
        float scale() const noexcept { return _scale; }
        Engine::SceneObject* bodyObject() const noexcept { return _bodyObject.Get(); }

        ENGINE_STRUCT_FIELDS(_bodyObject, _mass, _scale)

    private:
        Engine::Ref<Engine::SceneObject> _bodyObject;
        Engine::Ref<PlayerBody> _playerBody;
        float _mass = 10.f;
        float _scale = 1.f;
    };

    // Uniform local scale and the collider's shared material.
    void SetUp(float scale, const std::shared_ptr<Engine::PhysicsMaterial>& material);
    // World size of the render mesh's local bounds; a body without a render mesh measures by its collider, so
    // that its width is never zero.
    Engine::Vector3 GetMeshSize() const;
    // Collider on.
    void Drop();
    // Back on the layer that ignores voxel objects, collider off.
    void Initialize();

    Engine::Collider* collider() const noexcept { return _coll.Get(); }

protected:
    void OnComponentEnabled() override;

private:
    Engine::Ref<Engine::Collider> _coll;
};

} // namespace Vantor::Main
