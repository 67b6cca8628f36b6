/*
 * Runs a timed burst of particles on the CPU. Play resets the clock, Simulate advances it each
 * frame, and Emit fires once per cycle, guarded by _burstDone. Particles are removed when their
 * age reaches their lifetime.
 */
#include "engine/render/ParticleEffect.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::OnComponentStarted() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnComponentUpdate() {
    Simulate(Time::deltaTime());
}

void ParticleEffect::Play() {
    _playing = true;
    _time = 0.f;
    _burstDone = false;
    // A burst due at zero or earlier appears within Play itself, not at the next update.
    if (burstTime <= 0.f) Emit();
}

void ParticleEffect::Stop() {
    _playing = false;
    _particles.clear();
}

void ParticleEffect::Emit() {
    _burstDone = true;
    const Vector3 origin = transform().position();
    for (int i = 0; i < std::max(0, burstCount); ++i) {
        Vector3 direction = Random::insideUnitSphere();
        // Folds the lower half of the sphere forward; the small offset keeps z above zero, so the
        // vector to normalize never has zero length.
        direction.z = std::abs(direction.z) + 1e-3f;
        Particle particle;
        particle.position = origin;
        particle.velocity = transform().TransformDirection(direction.normalized()) * startSpeed;
        particle.color = startColor;
        particle.lifetime = startLifetime;
        _particles.push_back(particle);
    }
}

void ParticleEffect::Simulate(float deltaSeconds) {
    if (!_playing) return;
    _time += deltaSeconds;
    // Emitted before the loop below, so new particles also age and move by this step.
    if (!_burstDone && _time >= burstTime) Emit();
    const Vector3 fall = Physics::gravity * gravityModifier * deltaSeconds;
    for (auto& particle : _particles) {
        particle.age += deltaSeconds;
        particle.velocity += fall;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_time >= duration) {
        if (loop) {
            // The overshoot is kept: with duration 1, a time of 1.05 becomes 0.05, so cycles do
            // not drift.
            _time -= duration;
            _burstDone = false;
        } else if (_particles.empty() && _burstDone) {
            // Without looping, the effect counts as playing until its last particle has died, even
            // past duration.
            _playing = false;
        }
    }
}

} // namespace Engine
