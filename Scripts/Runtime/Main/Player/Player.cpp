/*
 * Moves one falling body through aiming, dropping, carving voxels and coming to rest. Until Drop
 * the physics body is kinematic and is placed directly; after it, contact handlers and a
 * fixed-step tick drive it. The fall is steered by a target velocity: Tick raises it before the
 * first voxel contact, contacts wear it down, and AdjustRigidVelocity pushes the real velocity
 * towards it. StopDestructionVoxObject ends the carving and tells PlayerController, and Initialize
 * puts the body back for another try. PowerUp must have run first, since it sets the size, carving
 * range, resistance and start position that the rest relies on.
 */
#include "Scripts/Runtime/Main/Player/Player.hpp"

#include "Scripts/Custom/Extension/CollisionExt.hpp"
#include "Scripts/Custom/Extension/FloatExt.hpp"
#include "Scripts/Define/LayerNo.hpp"
#include "Scripts/Define/TagName.hpp"
#include "Scripts/Runtime/Main/Data/DataPlayer.hpp"
#include "Scripts/Runtime/Main/Player/IDropCamera.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"

#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"
#include "engine/rx/Observables.hpp"
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Vantor::Main {
namespace {

// Shared by all bodies: the position with the lowest y any of them has reported since the last
// reset.
Engine::Vector3 maxDropPosition;

// The static local makes the registration happen once, however often the accessors call this.
void RegisterMaxDropPositionReset() {
    static const bool registered =
        (Engine::Runtime::RegisterReset(&maxDropPosition, [] { maxDropPosition = Engine::Vector3::zero; }), true);
    static_cast<void>(registered);
}

// Fragment notifications may hand the object over by reference or by pointer.
[[maybe_unused]] Engine::SceneObject* AsSceneObject(Engine::SceneObject& object) noexcept {
    return &object;
}
[[maybe_unused]] Engine::SceneObject* AsSceneObject(Engine::SceneObject* object) noexcept {
    return object;
}

// Puts handler on the notification when nothing listens yet; answers how to take it off again.
template <class Owner, class Notification, class Handler>
std::function<void()> AttachIfEmpty(Krumbel::DynamicVoxelObj& voxelObject, Notification Owner::*field,
                                    Handler handler) {
    Notification& notification = voxelObject.*field;
    if (notification) return {};
    const auto id = notification.Add(std::move(handler));
    // Keeps a Ref and a member pointer instead of the notification's address, because the voxel
    // object may be destroyed before the body detaches.
    return [object = Engine::Ref<Krumbel::DynamicVoxelObj>(voxelObject), field, id] {
        if (Krumbel::DynamicVoxelObj* live = object.Get()) (live->*field).Remove(id);
    };
}

} // namespace

ENGINE_REGISTER_COMPONENT(Player);

Engine::Vector3 Player::MaxDropPosition() {
    RegisterMaxDropPositionReset();
    return maxDropPosition;
}

void Player::MaxDropPosition(const Engine::Vector3& value) {
    RegisterMaxDropPositionReset();
    maxDropPosition = value;
}

// Prepares the body for aiming: kinematic, so that physics does not pull it down before Drop, with
// the sphere collider acting only as a trigger that finds voxels.
void Player::OnComponentEnabled() {
    sceneObject().tag(TagName::Player);
    _areaColl = Engine::Ref<Engine::SphereCollider>(GetComponent<Engine::SphereCollider>());
    if (Engine::SphereCollider* area = _areaColl.Get()) area->isTrigger = true;
    _rigid = Engine::Ref<Engine::PhysicsBody>(GetComponent<Engine::PhysicsBody>());
    if (Engine::PhysicsBody* rigid = _rigid.Get()) {
        rigid->isKinematic = true;
        rigid->interpolation = Engine::RigidbodyInterpolation::None;
        rigid->collisionDetectionMode = Engine::CollisionDetectionMode::Discrete;
    }
    // PowerUp measures its height from this position, so it is taken before any upgrade moves the
    // body.
    _defaultPosition = transform().position();
    // One material per body, handed to the chosen PlayerBody in PowerUp.
    _physicMaterial = std::make_shared<Engine::PhysicsMaterial>();
    _physicMaterial->dynamicFriction = 0.5f;
    _physicMaterial->staticFriction = 0.8f;
    _physicMaterial->bounciness = 0.f;
    _physicMaterial->frictionCombine = Engine::PhysicMaterialCombine::Average;
    _physicMaterial->bounceCombine = Engine::PhysicMaterialCombine::Minimum;
}

void Player::OnComponentStarted() {
    Engine::SceneObject& owner = sceneObject();
    // A new ground contact starts the slow-time count again, so slowness from before the landing
    // does not count.
    Engine::OnCollisionEnterAsObservable(*this)
        .Where([](const Engine::Collision& c) { return CollisionExt::CompareTag(c, TagName::Ground); })
        .Where([this](const Engine::Collision&) { return !isStopTheDestruction; })
        .Subscribe([this](const Engine::Collision&) { _groundedStopTimer = 0.f; })
        .AddTo(owner);
    // Resting on the ground wears down the target velocity at each contact update, until both it
    // and the real speed are low enough to stop.
    Engine::OnCollisionStayAsObservable(*this)
        .Where([](const Engine::Collision& c) { return CollisionExt::CompareTag(c, TagName::Ground); })
        .Where([this](const Engine::Collision&) { return !isStopTheDestruction; })
        .Subscribe([this](const Engine::Collision&) {
            ReduceDropSpeed();
            if (CanStopTheDestruction()) StopDestructionVoxObject();
        })
        .AddTo(owner);
    // Hides fragments that are hit hard, at an impulse of 5 or more; gentler touches leave them in
    // place.
    Engine::OnCollisionEnterAsObservable(*this)
        .Where([](const Engine::Collision& c) { return CollisionExt::CompareTag(c, TagName::VoxelFragment); })
        .Subscribe([](const Engine::Collision& c) {
            Engine::SceneObject* fragment = c.sceneObject();
            if (fragment && c.impulse.magnitude() >= 5.f) fragment->SetActive(false);
        })
        .AddTo(owner);
    // The first voxel body entered is carved at once. While the flag is set, further entries are
    // filtered out here and carving goes on through the stay handler below.
    Engine::OnTriggerEnterAsObservable(*this)
        .Where([this](Engine::Collider*) { return !_isEveryTriggerEnterWithVoxObject; })
        .Where([](Engine::Collider* other) { return other && IsVoxelBody(*other); })
        .Subscribe([this](Engine::Collider* other) {
            _isFirstTriggerEnterWithVoxObject = true;
            _isEveryTriggerEnterWithVoxObject = true;
            DestructionVoxObject(*other);
        })
        .AddTo(owner);
    Engine::OnTriggerStayAsObservable(*this)
        .Where([this](Engine::Collider*) { return _isEveryTriggerEnterWithVoxObject; })
        .Where([](Engine::Collider* other) { return other && IsVoxelBody(*other); })
        .Subscribe([this](Engine::Collider* other) { DestructionVoxObject(*other); })
        .AddTo(owner);
    // Leaving a voxel body clears the flag, which lets the enter handler respond again.
    Engine::OnTriggerExitAsObservable(*this)
        .Where([this](Engine::Collider*) { return _isEveryTriggerEnterWithVoxObject; })
        .Where([](Engine::Collider* other) { return other && IsVoxelBody(*other); })
        .Subscribe([this](Engine::Collider*) { _isEveryTriggerEnterWithVoxObject = false; })
        .AddTo(owner);
    Engine::Observables::EveryFixedUpdate()
        .Where([this](std::int64_t) { return isDropping && !isStopTheDestruction; })
        .Subscribe([this](std::int64_t) { Tick(); })
        .AddTo(owner);
}

// The voxel objects may outlive this body, so its handlers are taken off them.
void Player::OnComponentDestroyed() {
    DetachVoxelHandlers();
}

bool Player::IsVoxelBody(const Engine::Collider& collider) {
    return collider.CompareTag(TagName::VoxelBody);
}

// Selects the body for a Power level and recomputes everything that depends on its size or mass.
// With three bodies, a saved level of 5 becomes 3 and takes entry index 2; an empty list leaves
// the state untouched.
void Player::PowerUp(std::int32_t level) {
    if (_levelBodyDataList.empty()) return;
    // A saved level from a template that had more bodies than this one takes its last body.
    const std::int32_t count = static_cast<std::int32_t>(_levelBodyDataList.size());
    powerLevel = std::clamp(level, 1, count);
    PlayerBody::Data& entry = _levelBodyDataList[static_cast<std::size_t>(powerLevel - 1)];
    Engine::PhysicsBody* rigid = _rigid.Get();
    if (rigid) rigid->mass = entry.mass();
    PlayerBody* body = entry.playerBody();
    _playerBody = body ? Engine::Ref<PlayerBody>(*body) : Engine::Ref<PlayerBody>();
    if (body) {
        body->SetUp(entry.scale(), _physicMaterial);
        // Read after SetUp has been given the scale; the radius, range and height below all build
        // on this size.
        meshSize = body->GetMeshSize();
    }
    // The trigger reaches 10% past half the mesh width, so voxels are noticed before the mesh
    // itself arrives. A width of 2 gives a radius of 1.1, and a carving range of 14 below.
    if (Engine::SphereCollider* area = _areaColl.Get()) area->radius = meshSize.x * 0.5f * 1.1f;
    _destructionRange = meshSize.x * 7.f;
    const Engine::Vector3 current = transform().position();
    // The height starts from the default position, not the current one, so repeated upgrades do
    // not add up. A default y of 10 and a mesh height of 2 give 11, while x and z keep the aimed
    // spot.
    transform().position(Engine::Vector3(current.x, _defaultPosition.y + meshSize.y * 0.5f, current.z));
    _fallingPosition = transform().position();
    // Starts the lowest-point record again from the new height, which may lie above or below the
    // old one.
    MaxDropPosition(_fallingPosition);
    // Heavier bodies lose less speed per contact: a mass of 50 gives 2 per reduction, a mass of
    // 100 gives 1.
    _resistanceVelocitySpeed = 100.f / (rigid ? rigid->mass : entry.mass());
    if (IDropCamera* camera = Engine::FindObjectOfType<IDropCamera>()) camera->ZoomScalePlayer(*this);
}

// Level 1 gives the initial speed alone. With the default tuning, level 3 gives 10 + 2 * (3 - 1) =
// 14; the same defaults serve when the asset is absent. The new speed takes effect at the next
// Drop.
void Player::SpeedUp(std::int32_t level) {
    speedLevel = level;
    const std::shared_ptr<DataPlayer> data = DataPlayer::GetData();
    const DataPlayer defaults;
    const DataPlayer& tuning = data ? *data : defaults;
    _dropSpeed = tuning.initialDropSpeed() + tuning.levelUpDropSpeed() * static_cast<float>(level - 1);
}

void Player::SetLevel(std::int32_t power, std::int32_t speed) {
    PowerUp(power);
    SpeedUp(speed);
}

void Player::PlayEffect(Engine::ParticleEffect* effect) const {
    if (!effect) return;
    effect->transform().localScale(FloatExt::ToVec3(meshSize.x));
    effect->Play();
}

// Applies a bought level and plays its effect. GetCoin changes nothing on the body itself, so only
// its effect runs.
void Player::Upgrade(AbilityType type, std::int32_t level) {
    switch (type) {
    case AbilityType::GetCoin:
        PlayEffect(_efGetCoinUp.Get());
        break;
    case AbilityType::Speed:
        SpeedUp(level);
        PlayEffect(_efSpeedUp.Get());
        break;
    case AbilityType::Power:
        PowerUp(level);
        PlayEffect(_efPowerUp.Get());
        break;
    }
    // Back to full size before the new punch starts; otherwise an upgrade bought during the last
    // punch would take the half-scaled size as its base.
    transform().localScale(Engine::Vector3::one);
    _twUpgrade.Kill(false);
    _twUpgrade = Engine::Tweens::PunchScale(transform(), FloatExt::ToVec3(0.15f), 0.15f, 1, 1.f);
    _twUpgrade.SetLink(sceneObject());
}

// Shifts the body sideways while aiming and keeps its height. The tremble goes on the child
// PlayerBody only, so it does not build up in the real position; noise between 0 and 1 moves it by
// at most 0.025 up or down.
void Player::UpdateDropPosition(float x, float z) {
    transform().position(transform().position() + Engine::Vector3(x, 0.f, z));
    if (PlayerBody* body = _playerBody.Get()) {
        const float noise = Engine::Mathf::PerlinNoise(0.f, Engine::Time::unscaledTime() * 20.f);
        body->transform().localPosition(Engine::Vector3(0.f, (noise - 0.5f) * 0.05f, 0.f));
    }
    UpdateMaxDropPosition();
}

void Player::UpdateMaxDropPosition() {
    const Engine::PhysicsBody* rigid = _rigid.Get();
    // Uses the physics position when there is one, since an interpolated transform can trail
    // behind it during the fall.
    const Engine::Vector3 position = rigid ? rigid->position() : transform().position();
    if (position.y < MaxDropPosition().y) MaxDropPosition(position);
}

// Releases the body: clears the aiming tremble, measures the stage for this try, then hands the
// motion over to physics.
void Player::Drop() {
    isDropping = true;
    if (PlayerBody* body = _playerBody.Get()) {
        body->transform().localPosition(Engine::Vector3::zero);
        body->transform().localRotation(Engine::Quaternion::identity);
        body->Drop();
    }
    _stageBounds = MeasureStage();
    Engine::PhysicsBody* rigid = _rigid.Get();
    if (!rigid) return;
    // Comes before the velocity and force calls, because a kinematic body does not respond to
    // forces.
    rigid->isKinematic = false;
    rigid->interpolation = Engine::RigidbodyInterpolation::Interpolate;
    rigid->collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousSpeculative;
    rigid->velocity(Engine::Vector3::zero);
    rigid->angularVelocity(Engine::Vector3::zero);
    // VelocityChange leaves mass out, so a drop speed of 14 starts every body at 14 downwards,
    // whatever its weight.
    rigid->AddForce(Engine::Vector3(0.f, -_dropSpeed, 0.f), Engine::ForceMode::VelocityChange);
}

// Both speeds must be low. A body held up for a moment while its target velocity is still high
// goes on carving.
bool Player::CanStopTheDestruction() const {
    const Engine::PhysicsBody* rigid = _rigid.Get();
    const float speed = rigid ? rigid->velocity().magnitude() : 0.f;
    return speed <= MinDestructionSpeed && _targetVelocity.magnitude() <= MinDestructionSpeed;
}

void Player::Tick() {
    Engine::PhysicsBody* rigid = _rigid.Get();
    if (!rigid) return;
    const Engine::Vector3 velocity = rigid->velocity();
    const float speed = velocity.magnitude();
    // Until the first voxel contact, the target follows the growing fall speed, vertical part
    // only: a velocity of (1, -12, 0) gives a target of (0, -12, 0). After that contact only
    // ReduceDropSpeed changes it, until Initialize clears the flag.
    if (!_isFirstTriggerEnterWithVoxObject && speed > _targetVelocity.magnitude() && velocity.y < _targetVelocity.y)
        _targetVelocity = Engine::Vector3(0.f, velocity.y, 0.f);
    // Tested before the lowest point is updated, so a position outside the stage is not recorded.
    if (HasLeftTheStage(rigid->position())) {
        StopDestructionVoxObject();
        // Held where it left rather than falling on until the next try.
        rigid->isKinematic = true;
        return;
    }
    UpdateMaxDropPosition();
    // Ends the try for a body that is stuck while its target velocity is still high. Slow steps
    // add up even with faster ones in between; a new ground contact or Initialize sets the count
    // back to zero.
    if (speed <= MinDestructionSpeed) {
        _groundedStopTimer += Engine::Time::fixedDeltaTime();
        if (_groundedStopTimer >= GroundedStopSeconds) StopDestructionVoxObject();
    }
}

// Joins the bounds of all enabled colliders on ground and voxel objects. The result is empty when
// there are none.
std::optional<Engine::Bounds> Player::MeasureStage() {
    std::optional<Engine::Bounds> stage;
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    for (const std::string_view tag : {TagName::Ground, TagName::VoxelBody})
        for (const Engine::SceneObject* object : runtime.FindSceneObjectsWithTag(tag))
            for (const Engine::Collider* collider : object->GetComponents<Engine::Collider>()) {
                if (!collider->enabled()) continue;
                const Engine::Bounds bounds = collider->bounds();
                // The first collider starts the box; starting from a default box would pull the
                // origin into the stage.
                if (stage)
                    stage->Encapsulate(bounds);
                else
                    stage = bounds;
            }
    return stage;
}

// The body may stray one full stage width or depth to each side, but has left as soon as it is
// below the lowest point; height above the stage does not matter. With x from 0 to 10, anything
// from -10 to 20 still counts as inside. Without a measured stage the answer is always no.
bool Player::HasLeftTheStage(const Engine::Vector3& position) const {
    if (!_stageBounds) return false;
    // NaN would fail every comparison below and pass as inside, so non-finite positions are caught
    // here.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return true;
    const Engine::Vector3 low = _stageBounds->min();
    const Engine::Vector3 high = _stageBounds->max();
    const Engine::Vector3 size = _stageBounds->size();
    return position.y < low.y || position.x < low.x - size.x || position.x > high.x + size.x ||
           position.z < low.z - size.z || position.z > high.z + size.z;
}

// Runs for each carving contact: stops if the body has become too slow, otherwise carves and then
// steers the velocity back towards the target.
void Player::DestructionVoxObject(Engine::Collider& collider) {
    if (isStopTheDestruction) return;
    if (CanStopTheDestruction()) {
        StopDestructionVoxObject();
        return;
    }
    AddDestruction(collider);
    AdjustRigidVelocity();
}

void Player::AddDestruction(Engine::Collider& collider) {
    // The collider may sit on a child, so the voxel object is searched for up the hierarchy.
    auto* voxelObject = collider.sceneObject().GetComponentInParent<Krumbel::DynamicVoxelObj>();
    if (!voxelObject) return;
    _voxelObj = Engine::Ref<Krumbel::VoxelObjBase>(*voxelObject);
    if (_destructionType == Krumbel::DestructionType::Sphere)
        voxelObject->AddDestruction_Sphere(transform().position(), _destructionRange, nullptr);

    // Handlers hold Refs and check them when called, since the body or the voxel object may be
    // gone by then.
    const Engine::Ref<Player> self(*this);
    const Engine::Ref<Krumbel::DynamicVoxelObj> sender(*voxelObject);
    // This code runs again at each contact, but AttachIfEmpty returns an empty function when the
    // notification already has a listener, so handlers do not pile up.
    AddDetach(AttachIfEmpty(*voxelObject, &Krumbel::DynamicVoxelObj::onVoxelDestruction, [self](auto&&...) {
        if (Player* player = self.Get()) player->ReduceDropSpeed();
    }));
    // The object that raised the removal is the one whose counts moved, whichever object this body last touched.
    AddDetach(AttachIfEmpty(*voxelObject, &Krumbel::DynamicVoxelObj::onVoxelsRemoved, [self, sender](auto&&...) {
        Krumbel::DynamicVoxelObj* object = sender.Get();
        PlayerController* controller = PlayerController::instance();
        if (self && object && controller) controller->DestructionVoxelObj(*object);
    }));
    AddDetach(AttachIfEmpty(*voxelObject, &Krumbel::DynamicVoxelObj::onFragmentSpawned, [self](auto&& fragment) {
        Player* player = self.Get();
        Engine::SceneObject* object = AsSceneObject(fragment);
        if (player && object) player->OnFragmentSpawned(*object);
    }));
    // An object that empties or goes whole raises no removal for its last carve.
    AddDetach(AttachIfEmpty(*voxelObject, &Krumbel::VoxelObjBase::onVoxelDestroy, [self, sender] {
        Krumbel::DynamicVoxelObj* object = sender.Get();
        PlayerController* controller = PlayerController::instance();
        if (self && object && controller) controller->VoxelObjRemoved(*object);
    }));
}

// Empty functions are left out because DetachVoxelHandlers calls every entry, and calling an empty
// std::function throws.
void Player::AddDetach(std::function<void()> detach) {
    if (detach) _detachVoxelHandlers.push_back(std::move(detach));
}

void Player::DetachVoxelHandlers() {
    for (const std::function<void()>& detach : _detachVoxelHandlers)
        detach();
    _detachVoxelHandlers.clear();
}

// Asks for the acceleration that closes the gap in one fixed step. From -10 to a target of -12
// with a step of 0.02 that is -100, which adds -2 over the step. Acceleration mode keeps mass out
// of it.
void Player::AdjustRigidVelocity() {
    Engine::PhysicsBody* rigid = _rigid.Get();
    if (!rigid) return;
    rigid->AddForce((_targetVelocity - rigid->velocity()) / Engine::Time::fixedDeltaTime(),
                    Engine::ForceMode::Acceleration);
}

// Shortens the target velocity without turning it: 12 with a resistance of 2 becomes 10. The floor
// at 0 keeps a large resistance from reversing the direction, and a zero vector is skipped because
// it has no direction to normalize.
void Player::ReduceDropSpeed() {
    const float magnitude = _targetVelocity.magnitude();
    if (magnitude > 0.f)
        _targetVelocity = _targetVelocity.normalized() * std::max(magnitude - _resistanceVelocitySpeed, 0.f);
}

// Setting the flag first shuts off ticking and carving before the controller is told. The body
// itself stays dynamic and may still roll, now with its constraints lifted.
void Player::StopDestructionVoxObject() {
    isStopTheDestruction = true;
    if (PlayerBody* body = _playerBody.Get()) body->sceneObject().layer(LayerNo::Default);
    if (Engine::PhysicsBody* rigid = _rigid.Get()) rigid->constraints = Engine::RigidbodyConstraints::None;
    if (PlayerController* controller = PlayerController::instance()) controller->StopDestruction();
}

// The tag is what the fragment collision handler looks for, and the list lets Initialize hide the
// pieces before the next try.
void Player::OnFragmentSpawned(Engine::SceneObject& fragment) {
    fragment.tag(TagName::VoxelFragment);
    _fragmentList.push_back(fragment.ref());
}

void Player::GetCoin(std::int32_t count) {
    Engine::ParticleEffect* effect = _efCoinDirectional.Get();
    if (!effect) return;
    effect->burstCount = count;
    effect->burstTime = 0.f;
    // The top centre of the mesh in world space: a mesh height of 2 puts it 1 above the body's
    // centre in local units.
    const Engine::Vector3 point = transform().TransformPoint(Engine::Vector3(0.f, meshSize.y * 0.5f, 0.f));
    // Detached from its parent so the coin burst stays upright and in place while the body moves
    // on.
    effect->transform().SetParent(nullptr, true);
    effect->transform().position(point);
    effect->transform().rotation(Engine::Quaternion::Euler(-90.f, 0.f, 0.f));
    effect->Play();
}

// Undoes a drop: returns to the position stored by the last PowerUp, restores the kinematic aiming
// state and clears the contact flags and timer. Level, size and speed are kept.
void Player::Initialize() {
    transform().position(_fallingPosition);
    transform().rotation(Engine::Quaternion::identity);
    MaxDropPosition(_fallingPosition);
    if (Engine::PhysicsBody* rigid = _rigid.Get()) {
        rigid->isKinematic = true;
        rigid->interpolation = Engine::RigidbodyInterpolation::None;
        rigid->collisionDetectionMode = Engine::CollisionDetectionMode::Discrete;
    }
    isDropping = false;
    // Must be cleared again, or the next drop would neither tick nor carve.
    isStopTheDestruction = false;
    _isFirstTriggerEnterWithVoxObject = false;
    _isEveryTriggerEnterWithVoxObject = false;
    _groundedStopTimer = 0.f;
    if (PlayerBody* body = _playerBody.Get()) body->Initialize();
    // Fragments may already have been destroyed, so each Ref is checked; those left are hidden
    // rather than destroyed.
    for (const Engine::Ref<Engine::SceneObject>& fragment : _fragmentList)
        if (Engine::SceneObject* object = fragment.Get()) object->SetActive(false);
    _fragmentList.clear();
}

} // namespace Vantor::Main
