#pragma once
// Gives its voxel object a solid cube of one colour, cubeSize cells along each edge.

#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include "engine/core/Color.hpp"

namespace Krumbel {

class VoxCubeDataProvider : public VoxDataProvider {
public:
    int cubeSize = 30;
    Engine::Color cubeColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.f);

    ENGINE_FIELDS(VoxDataProvider, cubeSize, cubeColor)

    // The largest edge a model file may have; larger cubes are refused rather than allocated.
    static constexpr int maxCubeSize = 256;

    void Load(bool editorMode) override;
};

} // namespace Krumbel
