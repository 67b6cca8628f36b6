#pragma once
// The fragmenters' own 32-bit xorshift generator: cheap, reproducible on every platform, and seeded once per
// destruction from the engine's global random value so that a seed always gives the same fragments.

#include <cstdint>

namespace Krumbel {

class XorShift32 {
public:
    // The state is advanced once before the first draw.
    explicit constexpr XorShift32(std::uint32_t seed) noexcept : _state(seed) { Advance(); }

    constexpr std::uint32_t state() const noexcept { return _state; }

    constexpr void Advance() noexcept {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
    }

    // Uniform below n, from the current state; advances afterwards.
    constexpr std::uint32_t NextBelow(std::uint32_t n) noexcept {
        const auto draw = static_cast<std::uint32_t>((static_cast<std::uint64_t>(_state) * n) >> 32);
        Advance();
        return draw;
    }

    // Uniform in [min, max), the span taken as an unsigned 32-bit value; callers keep min <= max.
    constexpr int NextRange(int min, int max) noexcept {
        return min + static_cast<int>(NextBelow(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min)));
    }

    // The seed rule: a value in [0, 1] scaled in single precision and truncated.
    static constexpr std::uint32_t SeedFromValue(float value) noexcept {
        const float scaled = value * 123456792.f;
        return scaled > 0.f ? static_cast<std::uint32_t>(scaled) : 0u;
    }
    // A seed from the engine's global random source; main thread only.
    static std::uint32_t NewSeed();

private:
    std::uint32_t _state;
};

} // namespace Krumbel
