#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"

#include <cmath>

namespace Krumbel {

namespace {

bool IsFinite(const Engine::Vector3& v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool DestructionData::IsValidData() const noexcept {
    return std::isfinite(range) && range >= 1.f && IsFinite(start) && IsFinite(end);
}

} // namespace Krumbel
