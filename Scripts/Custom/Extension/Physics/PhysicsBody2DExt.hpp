#pragma once
// PhysicsBody2DExt: chaining helpers over the planar rigid body, receiver first: per-axis and vector velocity writes
// and adds, move requests and freeze-mask presets and edits. Every member returns the body.

#include "engine/core/Vector2.hpp"
#include "engine/physics/PhysicsBody2D.hpp"

#include <span>

namespace Vantor::PhysicsBody2DExt {

Engine::PhysicsBody2D& SetVelocityX(Engine::PhysicsBody2D& self, float x) noexcept;
Engine::PhysicsBody2D& SetVelocityY(Engine::PhysicsBody2D& self, float y) noexcept;
Engine::PhysicsBody2D& SetVelocity(Engine::PhysicsBody2D& self, float x, float y) noexcept;
Engine::PhysicsBody2D& SetVelocity(Engine::PhysicsBody2D& self, const Engine::Vector2& velocity) noexcept;
Engine::PhysicsBody2D& AddVelocityX(Engine::PhysicsBody2D& self, float x) noexcept;
Engine::PhysicsBody2D& AddVelocityY(Engine::PhysicsBody2D& self, float y) noexcept;
Engine::PhysicsBody2D& AddVelocity(Engine::PhysicsBody2D& self, float x, float y) noexcept;
Engine::PhysicsBody2D& AddVelocity(Engine::PhysicsBody2D& self, const Engine::Vector2& velocity) noexcept;
Engine::PhysicsBody2D& MovePosition(Engine::PhysicsBody2D& self, float x, float y) noexcept;

// The presets replace the whole mask; the Add forms keep the other bits.
Engine::PhysicsBody2D& FreezeAll(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& FreezeNone(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& FreezePosition(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& FreezeRotation(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& AddFreezePosition(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& AddFreezeRotation(Engine::PhysicsBody2D& self) noexcept;
Engine::PhysicsBody2D& AddFreeze(Engine::PhysicsBody2D& self,
                                 std::span<const Engine::RigidbodyConstraints2D> flags) noexcept;
Engine::PhysicsBody2D& RemoveFreeze(Engine::PhysicsBody2D& self,
                                    std::span<const Engine::RigidbodyConstraints2D> flags) noexcept;

} // namespace Vantor::PhysicsBody2DExt
