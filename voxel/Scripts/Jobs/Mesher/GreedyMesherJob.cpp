#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include <algorithm>

namespace Krumbel {

namespace {

// Mask faces carry the side they look to in `normal`: 2 toward +d (face of the cell below the plane), 1 toward -d.
constexpr std::uint8_t towardPlus = 2;
constexpr std::uint8_t towardMinus = 1;

Voxel Face(std::uint8_t color, std::uint8_t side) noexcept {
    Voxel face(color, 0);
    face.normal = side;
    return face;
}

} // namespace

int GreedyMesherJob::GetMaskLength(Engine::Vector3Int length) noexcept {
    const int largest = std::max({length.x, length.y, length.z});
    return largest * largest;
}

void GreedyMesherJob::Execute() {
    vertIndex = 0;
    vertices.Clear();
    triangles.Clear();
    normals.Clear();
    colors.Clear();
    for (int d = startD; d < endD; ++d) {
        const int u = (d + 1) % 3;
        const int v = (d + 2) % 3;
        for (int slice = -1; slice < inputSize[d]; ++slice) {
            BuildMask(d, u, v, slice);
            WalkMask(d, u, v, slice + 1);
        }
    }
}

void GreedyMesherJob::BuildMask(int d, int u, int v, int slice) const {
    const int stride[3] = {1, inputSize.x, inputSize.x * inputSize.y};
    const bool hasBelow = slice >= 0;
    const bool hasAbove = slice < inputSize[d] - 1;
    const Voxel* cells = inputVoxels.data();
    Voxel* out = mask.data();
    int n = 0;
    for (int j = 0; j < inputSize[v]; ++j) {
        for (int i = 0; i < inputSize[u]; ++i, ++n) {
            const int below = slice * stride[d] + i * stride[u] + j * stride[v];
            const bool a = hasBelow && cells[below].active != 0;
            const bool b = hasAbove && cells[below + stride[d]].active != 0;
            if (a == b)
                out[n] = Voxel::emptyVoxel;
            else if (a)
                out[n] = Face(cells[below].color, towardPlus);
            else
                out[n] = Face(cells[below + stride[d]].color, towardMinus);
        }
    }
}

void GreedyMesherJob::WalkMask(int d, int u, int v, int plane) {
    const int su = inputSize[u];
    const int sv = inputSize[v];
    Voxel* cells = mask.data();
    int n = 0;
    for (int j = 0; j < sv; ++j) {
        for (int i = 0; i < su;) {
            const Voxel face = cells[n];
            if (face.normal == 0) {
                ++i;
                ++n;
                continue;
            }
            int w = 1;
            while (i + w < su && cells[n + w].Equals(face))
                ++w;
            int h = 1;
            for (; j + h < sv; ++h) {
                const Voxel* row = cells + n + h * su;
                if (!std::all_of(row, row + w, [&](const Voxel& cell) { return cell.Equals(face); })) break;
            }
            int corner[3];
            corner[d] = plane;
            corner[u] = i;
            corner[v] = j;
            AddToMesh(corner, d, u, v, w, h, face);
            for (int l = 0; l < h; ++l)
                std::fill_n(cells + n + l * su, w, Voxel::emptyVoxel);
            i += w;
            n += w;
        }
    }
}

void GreedyMesherJob::AddToMesh(const int corner[3], int d, int u, int v, int w, int h, Voxel face) {
    const int f = face.normal == towardPlus ? -1 : face.normal;
    const int vi = vertIndex;
    // One resize per list and quad instead of an append per element: this is the inner loop of busy grids.
    const int firstIndex = triangles.Length();
    triangles.Resize(firstIndex + 6, Engine::NativeArrayOptions::UninitializedMemory);
    int* index = triangles.data() + firstIndex;
    index[0] = vi;
    index[1] = vi + 2 - f;
    index[2] = vi + 2 + f;
    index[3] = vi + 3;
    index[4] = vi + 1 + f;
    index[5] = vi + 1 - f;

    Engine::Vector3 bottomLeft;
    for (int k = 0; k < 3; ++k)
        bottomLeft[k] = static_cast<float>(corner[k]) - 0.5f;
    Engine::Vector3 alongU, alongV;
    alongU[u] = static_cast<float>(w);
    alongV[v] = static_cast<float>(h);
    const Engine::Vector3 topLeft = bottomLeft + alongU;
    const Engine::Vector3 bottomRight = bottomLeft + alongV;
    const Engine::Vector3 topRight = topLeft + alongV;
    vertices.Resize(vi + 4, Engine::NativeArrayOptions::UninitializedMemory);
    Engine::Vector3* position = vertices.data() + vi;
    position[0] = bottomLeft * inputTargetSize;
    position[1] = bottomRight * inputTargetSize;
    position[2] = topLeft * inputTargetSize;
    position[3] = topRight * inputTargetSize;
    vertIndex += 4;

    const Engine::Vector4 color = face.color < inputPalette.Length() ? inputPalette[face.color] : missingColor;
    Engine::Vector3 normal;
    normal[d] = 1.f;
    normal = normal * static_cast<float>(-f);
    colors.Resize(vi + 4, Engine::NativeArrayOptions::UninitializedMemory);
    normals.Resize(vi + 4, Engine::NativeArrayOptions::UninitializedMemory);
    std::fill_n(colors.data() + vi, 4, color);
    std::fill_n(normals.data() + vi, 4, normal);
}

} // namespace Krumbel
