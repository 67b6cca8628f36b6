/*
 * Changes the velocity and constraints of a 3D body and returns that same body for chaining.
 * Velocity is reached through a getter and setter pair, so partial changes read the whole vector,
 * alter it and write it back. The single-axis functions share SetAxis and AddAxis for this, and
 * the Vector2 overloads widen to three components before forwarding. Constraints are a plain
 * field, replaced by Mask or edited flag by flag.
 */
#include "Scripts/Custom/Extension/Physics/PhysicsBodyExt.hpp"

namespace Vantor::PhysicsBodyExt {
namespace {

using Engine::RigidbodyConstraints;

// Works on a local copy, so nothing reaches the body until the setter call. With velocity (1, 2,
// 3), axis 1 and value 5, the body receives (1, 5, 3). The axis must be 0, 1 or 2; it is not
// checked here.
Engine::PhysicsBody& SetAxis(Engine::PhysicsBody& self, int axis, float value) {
    Engine::Vector3 velocity = self.velocity();
    velocity[axis] = value;
    self.velocity(velocity);
    return self;
}

// Same read, change and write-back as SetAxis: (1, 2, 3) with axis 2 and value 4 gives (1, 2, 7).
Engine::PhysicsBody& AddAxis(Engine::PhysicsBody& self, int axis, float value) {
    Engine::Vector3 velocity = self.velocity();
    velocity[axis] += value;
    self.velocity(velocity);
    return self;
}

// Drops whatever the mask held; the Add presets pass in the old bits themselves.
Engine::PhysicsBody& Mask(Engine::PhysicsBody& self, RigidbodyConstraints mask) noexcept {
    self.constraints = mask;
    return self;
}

} // namespace

Engine::PhysicsBody& SetVelocityX(Engine::PhysicsBody& self, float x) {
    return SetAxis(self, 0, x);
}
Engine::PhysicsBody& SetVelocityY(Engine::PhysicsBody& self, float y) {
    return SetAxis(self, 1, y);
}
Engine::PhysicsBody& SetVelocityZ(Engine::PhysicsBody& self, float z) {
    return SetAxis(self, 2, z);
}
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, float x, float y, float z) {
    return SetVelocity(self, Engine::Vector3(x, y, z));
}
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, const Engine::Vector3& velocity) {
    self.velocity(velocity);
    return self;
}
// Any earlier z speed is lost: a body at (1, 2, 3) given (5, 6) ends at (5, 6, 0).
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, const Engine::Vector2& velocity) {
    return SetVelocity(self, Engine::Vector3(velocity.x, velocity.y, 0.f));
}
Engine::PhysicsBody& AddVelocityX(Engine::PhysicsBody& self, float x) {
    return AddAxis(self, 0, x);
}
Engine::PhysicsBody& AddVelocityY(Engine::PhysicsBody& self, float y) {
    return AddAxis(self, 1, y);
}
Engine::PhysicsBody& AddVelocityZ(Engine::PhysicsBody& self, float z) {
    return AddAxis(self, 2, z);
}
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, float x, float y, float z) {
    return AddVelocity(self, Engine::Vector3(x, y, z));
}
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, const Engine::Vector3& velocity) {
    self.velocity(self.velocity() + velocity);
    return self;
}
// The padded zero is added, not written, so (1, 2, 3) plus (5, 6) gives (6, 8, 3).
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, const Engine::Vector2& velocity) {
    return AddVelocity(self, Engine::Vector3(velocity.x, velocity.y, 0.f));
}
Engine::PhysicsBody& MovePosition(Engine::PhysicsBody& self, float x, float y, float z) {
    self.MovePosition(Engine::Vector3(x, y, z));
    return self;
}

Engine::PhysicsBody& FreezeAll(Engine::PhysicsBody& self) noexcept {
    return Mask(self, RigidbodyConstraints::FreezeAll);
}
Engine::PhysicsBody& FreezeNone(Engine::PhysicsBody& self) noexcept {
    return Mask(self, RigidbodyConstraints::None);
}
Engine::PhysicsBody& FreezePosition(Engine::PhysicsBody& self) noexcept {
    return Mask(self, RigidbodyConstraints::FreezePosition);
}
Engine::PhysicsBody& FreezeRotation(Engine::PhysicsBody& self) noexcept {
    return Mask(self, RigidbodyConstraints::FreezeRotation);
}
Engine::PhysicsBody& AddFreezePosition(Engine::PhysicsBody& self) noexcept {
    return Mask(self, self.constraints | RigidbodyConstraints::FreezePosition);
}
Engine::PhysicsBody& AddFreezeRotation(Engine::PhysicsBody& self) noexcept {
    return Mask(self, self.constraints | RigidbodyConstraints::FreezeRotation);
}
// Order and duplicates do not matter, since OR only ever sets bits.
Engine::PhysicsBody& AddFreeze(Engine::PhysicsBody& self, std::span<const RigidbodyConstraints> flags) noexcept {
    for (RigidbodyConstraints flag : flags)
        self.constraints = self.constraints | flag;
    return self;
}
// Bits outside the given flags survive; an empty span changes nothing.
Engine::PhysicsBody& RemoveFreeze(Engine::PhysicsBody& self, std::span<const RigidbodyConstraints> flags) noexcept {
    for (RigidbodyConstraints flag : flags)
        self.constraints = self.constraints & ~flag;
    return self;
}

} // namespace Vantor::PhysicsBodyExt
