#pragma once
// A growable list of plain values in native memory, owned by one object. Move-only; jobs take the non-owning
// View (a NativeListView), which shares the list's length and buffer, so a job's appends are the owner's.

#include "engine/jobs/NativeListView.hpp"

#include <utility>

namespace Engine {

template <class T>
class NativeList : public NativeListView<T> {
    using Block = typename NativeListView<T>::Block;

public:
    using View = NativeListView<T>;

    NativeList() noexcept = default;
    explicit NativeList(Allocator allocator) : NativeList(0, allocator) {}
    NativeList(int initialCapacity, Allocator allocator) {
        if (initialCapacity < 0) throw std::invalid_argument("A native list cannot have a negative capacity");
        auto* block = static_cast<Block*>(
            NativeMemory::Allocate(1, sizeof(Block), alignof(Block), allocator, NativeArrayOptions::ClearMemory));
        *block = Block{nullptr, 0, 0, allocator};
        this->_block = block;
        if (initialCapacity > 0) {
            try {
                View::Reserve(initialCapacity);
            } catch (...) {
                Dispose();
                throw;
            }
        }
    }

    NativeList(const NativeList&) = delete;
    NativeList& operator=(const NativeList&) = delete;
    NativeList(NativeList&& other) noexcept { this->_block = std::exchange(other._block, nullptr); }
    NativeList& operator=(NativeList&& other) noexcept {
        if (this != &other) {
            Dispose();
            this->_block = std::exchange(other._block, nullptr);
        }
        return *this;
    }
    ~NativeList() { Dispose(); }

    // Frees the buffer and the list itself; later calls do nothing. Views taken earlier dangle from here on.
    void Dispose() noexcept {
        if (!this->_block) return;
        NativeMemory::Free(this->_block->items);
        NativeMemory::Free(this->_block);
        this->_block = nullptr;
    }

    Allocator GetAllocator() const noexcept { return this->_block ? this->_block->allocator : Allocator::None; }
    View AsView() & noexcept { return *this; }
};

} // namespace Engine
