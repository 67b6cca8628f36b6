#pragma once
// Player: one droppable body of a level. Aimed while kinematic, released with a downward kick, it carves the voxel
// object it falls into on every physics step of contact, slows with each accepted carve and stops near rest.

#include "Scripts/Runtime/Main/Data/AbilityType.hpp"
#include "Scripts/Runtime/Main/Player/PlayerBody.hpp"

#include "voxel/Scripts/Jobs/Destructors/DestructionType.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsMaterial.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/tween/Tween.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vantor::Main {

class Player : public Engine::Component {
public:
    // Speed at or below which a body may stop (both rules).
    static constexpr float MinDestructionSpeed = 0.5f;
    // Time at low speed after which a body stops whatever it touches.
    static constexpr float GroundedStopSeconds = 5.f;

    ENGINE_FIELDS(Engine::Component, _levelBodyDataList, _destructionType, _efPowerUp, _efSpeedUp, _efGetCoinUp,
                  _efCoinDirectional)

    // The lowest point any body has reached since the last reset; the game camera follows it.
    static Engine::Vector3 MaxDropPosition();
    static void MaxDropPosition(const Engine::Vector3& value);

    // Power level L (clamped to the body entries): body, mass, scale, trigger radius, carve range and speed loss.
    void PowerUp(std::int32_t level);
    void SpeedUp(std::int32_t level);
    void SetLevel(std::int32_t power, std::int32_t speed);
    // A purchase: the ability's change, its effect and a punch of the scale.
    void Upgrade(AbilityType type, std::int32_t level);
    // Aim shift by (x, 0, z) with a small vertical wobble of the body.
    void UpdateDropPosition(float x, float z);
    void Drop();
    // Coin burst of count particles above the body.
    void GetCoin(std::int32_t count);
    // Back to the falling position, kinematic, fragments hidden; the voxel object is not repaired.
    void Initialize();
    bool CanStopTheDestruction() const;

    const std::vector<PlayerBody::Data>& levelBodyDataList() const noexcept { return _levelBodyDataList; }
    std::vector<PlayerBody::Data>& levelBodyDataList() noexcept { return _levelBodyDataList; }
    PlayerBody* playerBody() const noexcept { return _playerBody.Get(); }
    Engine::ParticleEffect* coinEffect() const noexcept { return _efCoinDirectional.Get(); }
    Engine::PhysicsBody* rigid() const noexcept { return _rigid.Get(); }
    Engine::SphereCollider* areaCollider() const noexcept { return _areaColl.Get(); }
    const std::shared_ptr<Engine::PhysicsMaterial>& physicMaterial() const noexcept { return _physicMaterial; }
    Engine::Vector3 targetVelocity() const noexcept { return _targetVelocity; }
    float dropSpeed() const noexcept { return _dropSpeed; }
    float destructionRange() const noexcept { return _destructionRange; }
    float resistanceVelocitySpeed() const noexcept { return _resistanceVelocitySpeed; }
    float groundedStopTimer() const noexcept { return _groundedStopTimer; }
    Engine::Vector3 fallingPosition() const noexcept { return _fallingPosition; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& fragmentList() const noexcept { return _fragmentList; }

    std::int32_t powerLevel = 1;
    std::int32_t speedLevel = 1;
    bool isDropping = false;
    bool isStopTheDestruction = false;
    Engine::Vector3 meshSize;

protected:
    void OnComponentEnabled() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    void UpdateMaxDropPosition();
    void Tick();
    // Below the lowest ground or voxel body of the scene, or farther beside them than their own extent: the body
    // can no longer reach anything and would fall for ever.
    bool HasLeftTheStage(const Engine::Vector3& position) const;
    static std::optional<Engine::Bounds> MeasureStage();
    void DestructionVoxObject(Engine::Collider& collider);
    void AddDestruction(Engine::Collider& collider);
    void AdjustRigidVelocity();
    void ReduceDropSpeed();
    void StopDestructionVoxObject();
    void OnFragmentSpawned(Engine::SceneObject& fragment);
    void PlayEffect(Engine::ParticleEffect* effect) const;
    void AddDetach(std::function<void()> detach);
    void DetachVoxelHandlers();

    static bool IsVoxelBody(const Engine::Collider& collider);

    Engine::Vector3 _defaultPosition;
    Engine::Vector3 _fallingPosition;
    std::vector<PlayerBody::Data> _levelBodyDataList;
    Krumbel::DestructionType _destructionType = Krumbel::DestructionType::Sphere;
    Engine::Ref<Engine::ParticleEffect> _efPowerUp;
    Engine::Ref<Engine::ParticleEffect> _efSpeedUp;
    Engine::Ref<Engine::ParticleEffect> _efGetCoinUp;
    Engine::Ref<Engine::ParticleEffect> _efCoinDirectional;
    std::shared_ptr<Engine::PhysicsMaterial> _physicMaterial;
    Engine::Ref<Engine::SphereCollider> _areaColl;
    Engine::Ref<Engine::PhysicsBody> _rigid;
    Engine::Ref<PlayerBody> _playerBody;
    Engine::Vector3 _targetVelocity;
    float _dropSpeed = 0.f;
    float _destructionRange = 0.f;
    float _resistanceVelocitySpeed = 0.f;
    bool _isFirstTriggerEnterWithVoxObject = false;
    bool _isEveryTriggerEnterWithVoxObject = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _fragmentList;
    Engine::Tween _twUpgrade;
    Engine::Ref<Krumbel::VoxelObjBase> _voxelObj;
    float _groundedStopTimer = 0.f;
    // What the stage spanned when the body was released; empty without ground or voxel bodies.
    std::optional<Engine::Bounds> _stageBounds;
    // Takes off each handler this body put on a voxel object's notifications, so they end with the body.
    std::vector<std::function<void()>> _detachVoxelHandlers;
};

} // namespace Vantor::Main
