#pragma once
// PhysicsBodyExt: chaining helpers over the 3D rigid body, receiver first: per-axis and vector velocity writes and
// adds, move requests and freeze-mask presets and edits. Every member returns the body.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <span>

namespace Vantor::PhysicsBodyExt {

Engine::PhysicsBody& SetVelocityX(Engine::PhysicsBody& self, float x);
Engine::PhysicsBody& SetVelocityY(Engine::PhysicsBody& self, float y);
Engine::PhysicsBody& SetVelocityZ(Engine::PhysicsBody& self, float z);
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, float x, float y, float z);
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, const Engine::Vector3& velocity);
// Writes (x, y, 0).
Engine::PhysicsBody& SetVelocity(Engine::PhysicsBody& self, const Engine::Vector2& velocity);
Engine::PhysicsBody& AddVelocityX(Engine::PhysicsBody& self, float x);
Engine::PhysicsBody& AddVelocityY(Engine::PhysicsBody& self, float y);
Engine::PhysicsBody& AddVelocityZ(Engine::PhysicsBody& self, float z);
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, float x, float y, float z);
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, const Engine::Vector3& velocity);
// Leaves z as it is.
Engine::PhysicsBody& AddVelocity(Engine::PhysicsBody& self, const Engine::Vector2& velocity);
Engine::PhysicsBody& MovePosition(Engine::PhysicsBody& self, float x, float y, float z);

// The presets replace the whole mask; the Add forms keep the other bits.
Engine::PhysicsBody& FreezeAll(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& FreezeNone(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& FreezePosition(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& FreezeRotation(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& AddFreezePosition(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& AddFreezeRotation(Engine::PhysicsBody& self) noexcept;
Engine::PhysicsBody& AddFreeze(Engine::PhysicsBody& self, std::span<const Engine::RigidbodyConstraints> flags) noexcept;
Engine::PhysicsBody& RemoveFreeze(Engine::PhysicsBody& self,
                                  std::span<const Engine::RigidbodyConstraints> flags) noexcept;

} // namespace Vantor::PhysicsBodyExt
