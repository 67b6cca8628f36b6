#pragma once
// Gives its voxel object a solid cube of one colour, cubeSize cells along each edge (0: empty data). A cube that
// no grid can index, or that memory cannot hold, is refused with an error.

#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include "engine/core/Color.hpp"

namespace Krumbel {

class VoxCubeDataProvider : public VoxDataProvider {
public:
    int cubeSize = 30;
    Engine::Color cubeColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.f);

    ENGINE_FIELDS(VoxDataProvider, cubeSize, cubeColor)

    void Load(bool editorMode) override;
};

} // namespace Krumbel
