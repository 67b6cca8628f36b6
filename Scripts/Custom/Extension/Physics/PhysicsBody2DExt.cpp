/*
 * Writes the velocity and constraint fields of a 2D body in place and hands the same body back, so
 * calls can be chained on one object. The x, y overloads build a vector first, and the single-axis
 * forms touch one component only. Whole-mask writes go through Mask, while the span-based edits
 * change the field flag by flag.
 */
#include "Scripts/Custom/Extension/Physics/PhysicsBody2DExt.hpp"

namespace Vantor::PhysicsBody2DExt {
namespace {

using Engine::RigidbodyConstraints2D;

// Assigns instead of merging, so a caller that wants to keep earlier bits must OR them in first,
// as AddFreezePosition does.
Engine::PhysicsBody2D& Mask(Engine::PhysicsBody2D& self, RigidbodyConstraints2D mask) noexcept {
    self.constraints = mask;
    return self;
}

} // namespace

Engine::PhysicsBody2D& SetVelocityX(Engine::PhysicsBody2D& self, float x) noexcept {
    self.velocity.x = x;
    return self;
}
Engine::PhysicsBody2D& SetVelocityY(Engine::PhysicsBody2D& self, float y) noexcept {
    self.velocity.y = y;
    return self;
}
Engine::PhysicsBody2D& SetVelocity(Engine::PhysicsBody2D& self, float x, float y) noexcept {
    return SetVelocity(self, Engine::Vector2(x, y));
}
Engine::PhysicsBody2D& SetVelocity(Engine::PhysicsBody2D& self, const Engine::Vector2& velocity) noexcept {
    self.velocity = velocity;
    return self;
}
Engine::PhysicsBody2D& AddVelocityX(Engine::PhysicsBody2D& self, float x) noexcept {
    self.velocity.x += x;
    return self;
}
Engine::PhysicsBody2D& AddVelocityY(Engine::PhysicsBody2D& self, float y) noexcept {
    self.velocity.y += y;
    return self;
}
Engine::PhysicsBody2D& AddVelocity(Engine::PhysicsBody2D& self, float x, float y) noexcept {
    return AddVelocity(self, Engine::Vector2(x, y));
}
Engine::PhysicsBody2D& AddVelocity(Engine::PhysicsBody2D& self, const Engine::Vector2& velocity) noexcept {
    self.velocity = self.velocity + velocity;
    return self;
}
// The call on self picks the body's own member, not this function, so there is no recursion.
Engine::PhysicsBody2D& MovePosition(Engine::PhysicsBody2D& self, float x, float y) noexcept {
    self.MovePosition(Engine::Vector2(x, y));
    return self;
}

Engine::PhysicsBody2D& FreezeAll(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, RigidbodyConstraints2D::FreezeAll);
}
Engine::PhysicsBody2D& FreezeNone(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, RigidbodyConstraints2D::None);
}
Engine::PhysicsBody2D& FreezePosition(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, RigidbodyConstraints2D::FreezePosition);
}
Engine::PhysicsBody2D& FreezeRotation(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, RigidbodyConstraints2D::FreezeRotation);
}
Engine::PhysicsBody2D& AddFreezePosition(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, self.constraints | RigidbodyConstraints2D::FreezePosition);
}
Engine::PhysicsBody2D& AddFreezeRotation(Engine::PhysicsBody2D& self) noexcept {
    return Mask(self, self.constraints | RigidbodyConstraints2D::FreezeRotation);
}
// Flags already set stay set, so duplicates change nothing, and an empty span leaves the mask as
// it was.
Engine::PhysicsBody2D& AddFreeze(Engine::PhysicsBody2D& self, std::span<const RigidbodyConstraints2D> flags) noexcept {
    for (RigidbodyConstraints2D flag : flags)
        self.constraints = self.constraints | flag;
    return self;
}
// ANDs with each flag's complement: a mask of binary 110 with flag 010 becomes 100. Removing a
// flag that is not set has no effect, and a combined flag clears all of its bits.
Engine::PhysicsBody2D& RemoveFreeze(Engine::PhysicsBody2D& self,
                                    std::span<const RigidbodyConstraints2D> flags) noexcept {
    for (RigidbodyConstraints2D flag : flags)
        self.constraints = self.constraints & ~flag;
    return self;
}

} // namespace Vantor::PhysicsBody2DExt
