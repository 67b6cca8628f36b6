#pragma once
// ParticleEffect: a burst emitter simulated on the CPU: at burstTime after Play it emits burstCount particles from
// its position along random directions of its forward hemisphere; they fly, fall and die after their lifetime.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"

#include <vector>

namespace Engine {

class ParticleEffect : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0.f;
        float lifetime = 1.f;
    };

    int burstCount = 10;
    float burstTime = 0.f;
    Color startColor = Color(1, 1, 1, 1);
    float startLifetime = 1.f;
    float startSpeed = 5.f;
    float gravityModifier = 0.f;
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    ENGINE_FIELDS(Component, burstCount, burstTime, startColor, startLifetime, startSpeed, gravityModifier, duration,
                  loop, playOnAwake)

    void Play();
    // Stops emitting and clears the particles.
    void Stop();
    bool isPlaying() const noexcept { return _playing; }
    const std::vector<Particle>& particles() const noexcept { return _particles; }
    // Advances the effect by the given time (the frame loop calls it with the frame time).
    void Simulate(float deltaSeconds);

protected:
    void OnComponentStarted() override;
    void OnComponentUpdate() override;

private:
    void Emit();
    std::vector<Particle> _particles;
    float _time = 0.f;
    bool _playing = false;
    bool _burstDone = false;
};

} // namespace Engine
