#pragma once
// MeshBufferPool: spare vertex and index buffers of replaced or destroyed meshes, handed to the next writable mesh
// data so that a rebuild writes to memory that is already mapped instead of faulting in fresh pages; thread-safe.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class MeshBufferPool {
public:
    // Spare memory kept at least, whatever the meshes; the oldest buffers go first when the bound is passed.
    static constexpr std::size_t retainLimitBytes = std::size_t{32} << 20;
    // The bound also covers every stream of the largest mesh lately released (meshStreams times the largest buffer
    // among the last recentReleases kept), so a mesh larger than the base bound is rebuilt in memory that is
    // already mapped. Once that many buffers come without one as large, the bound falls back and the oldest spares
    // go. A buffer is kept only while a mesh of such buffers stays within retainCeilingBytes.
    static constexpr std::size_t meshStreams = 4;
    static constexpr std::size_t recentReleases = 64;
    static constexpr std::size_t retainCeilingBytes = std::size_t{256} << 20;
    // Smaller buffers are cheap to allocate and are not kept.
    static constexpr std::size_t retainMinimumBytes = std::size_t{16} << 10;

    // A vector with room for count elements, recycled when a spare one is large enough; the elements it already
    // holds are left from its last use.
    template <class T>
    static std::vector<T> Acquire(std::size_t count);
    // Keeps the buffer's memory for a later Acquire, or frees it.
    template <class T>
    static void Release(std::vector<T>&& buffer) noexcept;
    // Gives the list exactly count elements, swapping in a recycled buffer (and recycling its own) when its own is
    // too small. Elements it already held keep whatever they were, so a writer that fills them all clears nothing.
    template <class T>
    static void Resize(std::vector<T>& list, std::size_t count) {
        if (list.capacity() < count) {
            std::vector<T> larger = Acquire<T>(count);
            Release(std::move(list));
            list = std::move(larger);
        }
        list.resize(count);
    }
    static void Clear() noexcept;
    static std::size_t retainedBytes() noexcept;
    // The spare memory kept at most at present.
    static std::size_t retainBoundBytes() noexcept;
};

} // namespace Engine
