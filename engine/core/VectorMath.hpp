#pragma once
// Algorithms shared by the float vector types and by scalar smoothing, written once over any value with
// Dot, + - and * by a scalar. The vector types forward their static members here.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine::Detail {

constexpr float Dot(float a, float b) noexcept {
    return a * b;
}

template <class V>
constexpr float Dot(const V& a, const V& b) noexcept {
    return V::Dot(a, b);
}

template <class V>
V Normalized(const V& v) noexcept {
    const float length = std::sqrt(Dot(v, v));
    // Below this the direction is noise; the engine's rule is to give zero.
    return length > 1e-5f ? v * (1.f / length) : V{};
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) noexcept {
    const V delta = target - current;
    const float sqrDistance = Dot(delta, delta);
    if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta * (maxDistanceDelta / std::sqrt(sqrDistance));
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) noexcept {
    const float sqrLength = Dot(v, v);
    return sqrLength > maxLength * maxLength ? v * (maxLength / std::sqrt(sqrLength)) : v;
}

template <class V>
V Project(const V& v, const V& onNormal) noexcept {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < 1.401298464e-45f) return V{};
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
template <class V>
float AngleDegrees(const V& from, const V& to) noexcept {
    // Product of the lengths rather than the square root of the product, which overflows for long vectors.
    const float denominator = std::sqrt(Dot(from, from)) * std::sqrt(Dot(to, to));
    if (!(denominator >= 1e-15f)) return 0.f;
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * 57.29578f;
}

// Critically damped spring towards target. A step of zero or negative (or NaN) time changes nothing.
template <class V>
V SmoothDamp(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) noexcept {
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    const V change = ClampMagnitude(V(current - target), maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot: once past the target, settle on it.
    if (Dot(V(originalTarget - current), V(output - originalTarget)) > 0.f) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

// Two's-complement arithmetic for the integer vectors: wraps instead of overflowing.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::uint64_t MixBits(std::uint64_t h) noexcept {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

} // namespace Engine::Detail
