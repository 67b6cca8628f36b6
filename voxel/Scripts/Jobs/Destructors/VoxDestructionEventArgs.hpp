#pragma once
// What a destruction listener receives before a request is accepted: the request itself, and a flag a listener
// sets to refuse it.

#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"

#include <memory>

namespace Krumbel {

class VoxDestructionEventArgs {
public:
    bool BlockDestruction = false;
    std::shared_ptr<DestructionData> DestructionDate;

    VoxDestructionEventArgs() noexcept = default;
    explicit VoxDestructionEventArgs(std::shared_ptr<DestructionData> data) noexcept
        : DestructionDate(std::move(data)) {}
};

} // namespace Krumbel
