#pragma once
// Scalar maths of the engine: constants, clamping and interpolation, angle helpers, smoothing, rounding with
// ties to even, power-of-two helpers and 2D gradient noise.

#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>

namespace Engine {

class Mathf final {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) noexcept {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) noexcept {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) noexcept { return Clamp(value, 0.f, 1.f); }

    static constexpr float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) noexcept { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) noexcept {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
    }

    static bool Approximately(float a, float b) noexcept {
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
    }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) noexcept {
        return Clamp(t - std::floor(t / length) * length, 0.f, length);
    }
    static float PingPong(float t, float length) noexcept {
        t = Repeat(t, length * 2.f);
        return length - std::fabs(t - length);
    }

    static constexpr float MoveTowards(float current, float target, float maxDelta) noexcept {
        const float delta = target - current;
        if ((delta < 0 ? -delta : delta) <= maxDelta) return target;
        return current + Sign(delta) * maxDelta;
    }

    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) noexcept {
        const float delta = Repeat(target - current, 360.f);
        return delta > 180.f ? delta - 360.f : delta;
    }
    static float LerpAngle(float a, float b, float t) noexcept { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Critically damped smoothing; deltaTime <= 0 returns current and leaves the velocity as it is.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) noexcept {
        return Detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }

    // Hermite ease from `from` to `to`; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) noexcept {
        t = Clamp01(t);
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) noexcept { return f >= 0.f ? 1.f : -1.f; }
    static constexpr float Abs(float f) noexcept { return f < 0.f ? -f : f; }
    // The most negative int stays as it is, as two's complement gives.
    static constexpr int Abs(int value) noexcept { return value < 0 ? Detail::WrapSub(0, value) : value; }

    static constexpr float Min(float a, float b) noexcept { return a < b ? a : b; }
    static constexpr float Max(float a, float b) noexcept { return a > b ? a : b; }
    static constexpr int Min(int a, int b) noexcept { return a < b ? a : b; }
    static constexpr int Max(int a, int b) noexcept { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) noexcept { return Pick(values, std::less<>{}); }
    static constexpr float Max(std::initializer_list<float> values) noexcept { return Pick(values, std::greater<>{}); }
    static constexpr int Min(std::initializer_list<int> values) noexcept { return Pick(values, std::less<>{}); }
    static constexpr int Max(std::initializer_list<int> values) noexcept { return Pick(values, std::greater<>{}); }

    static float Pow(float f, float p) noexcept { return std::pow(f, p); }
    static float Sqrt(float f) noexcept { return std::sqrt(f); }

    static float Floor(float f) noexcept { return std::floor(f); }
    static float Ceil(float f) noexcept { return std::ceil(f); }
    // Halfway values go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) noexcept { return std::nearbyint(f); }
    // The ...ToInt forms saturate at the int range; NaN gives 0.
    static int FloorToInt(float f) noexcept { return SaturatedInt(std::floor(f)); }
    static int CeilToInt(float f) noexcept { return SaturatedInt(std::ceil(f)); }
    static int RoundToInt(float f) noexcept { return SaturatedInt(std::nearbyint(f)); }

    // Zero and negative values are not powers of two.
    static constexpr bool IsPowerOfTwo(int value) noexcept { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value: 1 for values <= 1, and 2^30 (the largest int power) above that.
    static constexpr int NextPowerOfTwo(int value) noexcept {
        if (value <= 1) return 1;
        if (value > (1 << 30)) return 1 << 30;
        std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1u);
    }
    // The nearer of the powers of two around value; a tie goes to the larger.
    static constexpr int ClosestPowerOfTwo(int value) noexcept {
        const int next = NextPowerOfTwo(value);
        if (next <= value) return next;
        const int previous = next >> 1;
        return previous > 0 && value - previous < next - value ? previous : next;
    }

    // Deterministic 2D gradient noise in [0, 1]; 0.5 on the integer lattice.
    static float PerlinNoise(float x, float y) noexcept;

private:
    template <class T, class Better>
    static constexpr T Pick(std::initializer_list<T> values, Better better) noexcept {
        if (values.size() == 0) return T{};
        T result = *values.begin();
        for (T v : values)
            if (better(v, result)) result = v;
        return result;
    }

    static int SaturatedInt(float f) noexcept {
        if (std::isnan(f)) return 0;
        if (f >= 2147483648.f) return std::numeric_limits<int>::max();
        if (f < -2147483648.f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

} // namespace Engine
