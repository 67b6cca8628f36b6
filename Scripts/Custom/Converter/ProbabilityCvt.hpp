#pragma once
// ProbabilityCvt: random decisions on the engine's shared generator: a percent chance and the weighted draw of a key
// from an ordered map of integer or float weights.

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace Vantor::ProbabilityCvt {

// The one message of a draw that found no key.
inline constexpr const char* DrawFailedMessage = "抽選に失敗しました";

// false at 0 or below, true at 100 or above, otherwise a draw in [0, 100] below the percent.
inline bool GetBool(float percent) {
    if (percent <= 0.f) return false;
    if (percent >= 100.f) return true;
    return Engine::Random::Range(0.f, 100.f) < percent;
}

// false below 1, true above 99, otherwise a float draw in [0, 100] below the percent.
inline bool GetBool(int percent) {
    if (percent < 1) return false;
    if (percent > 99) return true;
    return Engine::Random::Range(0.f, 100.f) < static_cast<float>(percent);
}

namespace Detail {

// A draw in [0, total): the engine's integer range where it fits, a scaled float draw beyond it.
inline std::int64_t DrawBelow(std::int64_t total) {
    if (total <= 0) return 0;
    if (total <= std::numeric_limits<int>::max()) return Engine::Random::Range(0, static_cast<int>(total));
    const auto scaled = static_cast<std::int64_t>(static_cast<double>(Engine::Random::value()) * total);
    return scaled < total ? scaled : total - 1;
}

} // namespace Detail

// Weighted draw over the map's enumeration order, which must be the order the weights were given in. Integer
// weights: a weight of 0 is never chosen. Float weights: a draw of exactly 0 chooses the first entry and a draw of
// the total the last. When no entry is chosen (an empty map, all integer weights 0) the error is logged and the zero
// key comes back.
template <class Map>
auto GetKey(const Map& weights) {
    using Key = std::remove_cvref_t<decltype(std::begin(weights)->first)>;
    using Weight = std::remove_cvref_t<decltype(std::begin(weights)->second)>;
    static_assert(std::is_arithmetic_v<Weight>, "weights are numbers");
    if constexpr (std::is_integral_v<Weight>) {
        // Summed wide, so that large weights cannot overflow into a negative total.
        std::int64_t total = 0;
        for (const auto& [key, weight] : weights)
            total += static_cast<std::int64_t>(weight);
        std::int64_t draw = Detail::DrawBelow(total);
        for (const auto& [key, weight] : weights) {
            draw -= static_cast<std::int64_t>(weight);
            if (draw < 0) return Key(key);
        }
    } else {
        float total = 0.f;
        for (const auto& [key, weight] : weights)
            total += static_cast<float>(weight);
        float draw = Engine::Random::Range(0.f, total);
        for (const auto& [key, weight] : weights) {
            draw -= static_cast<float>(weight);
            if (draw <= 0.f) return Key(key);
        }
    }
    Engine::Log::Error(DrawFailedMessage);
    return Key{};
}

} // namespace Vantor::ProbabilityCvt
