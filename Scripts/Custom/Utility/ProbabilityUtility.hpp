#pragma once
// ProbabilityUtility: the percent chance against a maximum of its own instead of 100, and the same weighted draw as
// ProbabilityCvt.

#include "Scripts/Custom/Converter/ProbabilityCvt.hpp"

#include "engine/core/Random.hpp"

namespace Vantor {

class ProbabilityUtility {
public:
    explicit ProbabilityUtility(float maxPercent = 100.f) noexcept : _maxPercent(maxPercent) {}
    explicit ProbabilityUtility(int maxPercent) noexcept : _maxPercent(static_cast<float>(maxPercent)) {}

    float maxPercent() const noexcept { return _maxPercent; }

    // false at 0 or below, true at the maximum or above, otherwise a draw in [0, maximum] below the percent.
    bool GetBool(float percent) const {
        if (percent <= 0.f) return false;
        if (percent >= _maxPercent) return true;
        return Engine::Random::Range(0.f, _maxPercent) < percent;
    }
    bool GetBool(int percent) const { return GetBool(static_cast<float>(percent)); }

    template <class Map>
    auto GetKey(const Map& weights) const {
        return ProbabilityCvt::GetKey(weights);
    }

private:
    float _maxPercent;
};

} // namespace Vantor
