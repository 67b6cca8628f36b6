#pragma once
// MeshDataArray: the writable data of a batch of meshes, allocated on the main thread and filled anywhere; it is
// consumed by Mesh::ApplyAndDisposeWritableMeshData or released by Dispose (both idempotent).

#include "engine/render/MeshData.hpp"

#include <stdexcept>
#include <vector>

namespace Engine {

class MeshDataArray {
public:
    MeshDataArray() = default;
    explicit MeshDataArray(int count) {
        if (count < 0) throw std::invalid_argument("MeshDataArray: negative count");
        _meshes.resize(static_cast<std::size_t>(count));
        _created = true;
    }

    int Length() const noexcept { return static_cast<int>(_meshes.size()); }
    bool IsCreated() const noexcept { return _created; }
    MeshData& operator[](int index) {
        if (!_created) throw std::logic_error("MeshDataArray: used after Dispose");
        return _meshes.at(static_cast<std::size_t>(index));
    }
    void Dispose() noexcept {
        _meshes.clear();
        _meshes.shrink_to_fit();
        _created = false;
    }

private:
    std::vector<MeshData> _meshes;
    bool _created = false;
};

} // namespace Engine
