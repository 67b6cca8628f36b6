#include "engine/core/Random.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Mathf.hpp"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int kStartupSeed = 0x5EED;

// xorshift128 with the usual linear seeding of its four words.
class XorShift128 final : public RandomSource {
public:
    explicit XorShift128(int seed) noexcept {
        _s[0] = static_cast<std::uint32_t>(seed);
        for (int i = 1; i < 4; ++i)
            _s[i] = _s[i - 1] * 1812433253u + 1u;
        // An all-zero state would only ever yield zeros.
        if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0u) _s[0] = 1u;
    }

    std::uint32_t NextUInt() override {
        std::uint32_t t = _s[0];
        t ^= t << 11;
        t ^= t >> 8;
        _s[0] = _s[1];
        _s[1] = _s[2];
        _s[2] = _s[3];
        _s[3] = _s[3] ^ (_s[3] >> 19) ^ t;
        return _s[3];
    }

    // 23 random bits over 2^23 - 1, so that both 0 and 1 occur.
    float NextFloat01() override { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.f; }

private:
    std::uint32_t _s[4];
};

std::unique_ptr<RandomSource>& Installed() {
    static std::unique_ptr<RandomSource> source = std::make_unique<XorShift128>(kStartupSeed);
    return source;
}

} // namespace

RandomSource& Random::Source() {
    return *Installed();
}

void Random::InitState(int seed) {
    Installed() = std::make_unique<XorShift128>(seed);
}

void Random::Reset() {
    InitState(kStartupSeed);
}

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
    if (!source) throw ArgumentNullError("source");
    std::swap(Installed(), source);
    return source;
}

float Random::value() {
    return Mathf::Clamp01(Source().NextFloat01());
}

float Random::Range(float min, float max) {
    // This form of the blend hits both ends exactly at 0 and 1.
    const float t = value();
    return (1.f - t) * min + t * max;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scaling the 32 random bits by the span keeps the draw below max without a modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(Source().NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * Mathf::PI);
    const float ring = std::sqrt(Mathf::Max(0.f, 1.f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Radii from the cube or square root of a uniform draw spread points evenly; no rejection loop, so a fixed
// test source cannot stall it.
Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.f, 2.f * Mathf::PI);
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::rotation() {
    const Quaternion q(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    return q.normalized();
}

Quaternion Random::rotationUniform() {
    const float u1 = value(), u2 = Range(0.f, 2.f * Mathf::PI), u3 = Range(0.f, 2.f * Mathf::PI);
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float h = Range(hueMin, hueMax), s = Range(saturationMin, saturationMax), v = Range(valueMin, valueMax);
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Range(alphaMin, alphaMax);
    return c;
}

} // namespace Engine
