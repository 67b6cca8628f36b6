/*
 * Finds or creates the component on a level's body object, then scales, measures and switches it
 * for its owner. Enabling caches the collider and leaves it off; Drop turns it on and Initialize
 * turns it off again. Uses of the collider are skipped when there is none, so such a body can
 * still be scaled.
 */
#include "Scripts/Runtime/Main/Player/PlayerBody.hpp"

#include "Scripts/Custom/Extension/FloatExt.hpp"
#include "Scripts/Custom/Extension/SceneObjectExt.hpp"
#include "Scripts/Define/LayerNo.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/MeshFilter.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(PlayerBody);

PlayerBody* PlayerBody::Data::playerBody() {
    if (!_playerBody) {
        Engine::SceneObject* object = _bodyObject.Get();
        if (!object) return nullptr;
        _playerBody = Engine::Ref<PlayerBody>(SceneObjectExt::GetOrAddComponent<PlayerBody>(*object));
    }
    return _playerBody.Get();
}

void PlayerBody::OnComponentEnabled() {
    _coll = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    Initialize();
}

void PlayerBody::SetUp(float scale, const std::shared_ptr<Engine::PhysicsMaterial>& material) {
    transform().localScale(FloatExt::ToVec3(scale));
    if (Engine::Collider* coll = _coll.Get()) coll->sharedMaterial = material;
}

// Mesh bounds are local and need the world scale: a width of 2 under scale 1.5 measures 3.
// Collider bounds are already in world space, so they are returned unscaled.
Engine::Vector3 PlayerBody::GetMeshSize() const {
    const Engine::Vector3 scale = transform().lossyScale();
    if (const auto* filter = GetComponent<Engine::MeshFilter>(); filter && filter->sharedMesh)
        return Engine::Vector3::Scale(filter->sharedMesh->bounds().size(), scale);
    if (const Engine::Collider* coll = _coll.Get()) return coll->bounds().size();
    return Engine::Vector3::zero;
}

void PlayerBody::Drop() {
    if (Engine::Collider* coll = _coll.Get()) coll->enabled(true);
}

void PlayerBody::Initialize() {
    sceneObject().layer(LayerNo::IgnoreVoxObject);
    if (Engine::Collider* coll = _coll.Get()) coll->enabled(false);
}

} // namespace Vantor::Main
