#pragma once
// The engine's global pseudo-random source: floats, ranges, points in shapes, rotations and colours.
// Deterministic for a seed; tests swap in their own source. Main thread only.

#include "engine/core/Color.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

// Where the draws come from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1], both ends included.
    virtual float NextFloat01() = 0;
    // Uniform over all 32-bit values.
    virtual std::uint32_t NextUInt() = 0;
};

class Random final {
public:
    Random() = delete;

    // Seeds a fresh default generator, replacing any installed source.
    static void InitState(int seed);
    // Back to the default generator with its fixed start-up seed.
    static void Reset();
    // Installs a source and hands back the previous one; ArgumentNullError for null.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);

    // [0, 1], both ends included.
    static float value();
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [min, max): max is excluded, and min comes back when max <= min.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Any rotation, not evenly spread.
    static Quaternion rotation();
    // Any rotation, evenly spread over all orientations.
    static Quaternion rotationUniform();
    // Hue, saturation, value and alpha each drawn from its range.
    static Color ColorHSV(float hueMin = 0.f, float hueMax = 1.f, float saturationMin = 0.f, float saturationMax = 1.f,
                          float valueMin = 0.f, float valueMax = 1.f, float alphaMin = 1.f, float alphaMax = 1.f);

private:
    static RandomSource& Source();
};

// Installs a source for its lifetime, then puts the previous one back.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::unique_ptr<RandomSource> source)
        : _previous(Random::SetSource(std::move(source))) {}
    ~ScopedRandomSource() { Random::SetSource(std::move(_previous)); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    std::unique_ptr<RandomSource> _previous;
};

} // namespace Engine
