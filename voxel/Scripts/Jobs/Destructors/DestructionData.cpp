#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"

#include <cmath>

namespace Krumbel {

namespace {

bool IsFinite(const Engine::Vector3& v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool DestructionData::IsValidData() const noexcept {
    // An infinite range is the whole grid; only a range that is no number, or below one cell, means nothing.
    return !std::isnan(range) && range >= 1.f && IsFinite(start) && IsFinite(end);
}

} // namespace Krumbel
