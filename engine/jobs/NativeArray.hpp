#pragma once
// A fixed-length array of plain values in native memory, owned by one object. Move-only; jobs take the
// non-owning View (a NativeSlice) instead, which is what a NativeArray converts to when assigned to a job field.

#include "engine/jobs/Allocator.hpp"
#include "engine/jobs/NativeMemory.hpp"
#include "engine/jobs/NativeSlice.hpp"

#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

namespace Engine {

template <class T>
class NativeArray : public NativeSlice<T> {
    static_assert(!std::is_const_v<T>, "an owner holds writable memory; use NativeArray<T>::ReadOnly for views");

public:
    using View = NativeSlice<T>;
    using ReadOnly = NativeSlice<const T>;

    NativeArray() noexcept = default;
    NativeArray(int length, Allocator allocator, NativeArrayOptions options = NativeArrayOptions::ClearMemory)
        : View(static_cast<T*>(NativeMemory::Allocate(length, sizeof(T), alignof(T), allocator, options)), length),
          _allocator(allocator) {}
    // A copy of the source in new memory.
    NativeArray(std::span<const T> source, Allocator allocator)
        : NativeArray(CheckedLength(source.size()), allocator, NativeArrayOptions::UninitializedMemory) {
        View::CopyFrom(source);
    }

    NativeArray(const NativeArray&) = delete;
    NativeArray& operator=(const NativeArray&) = delete;
    NativeArray(NativeArray&& other) noexcept
        : View(std::exchange(other._data, nullptr), std::exchange(other._length, 0)),
          _allocator(std::exchange(other._allocator, Allocator::None)) {}
    NativeArray& operator=(NativeArray&& other) noexcept {
        if (this != &other) {
            Dispose();
            this->_data = std::exchange(other._data, nullptr);
            this->_length = std::exchange(other._length, 0);
            _allocator = std::exchange(other._allocator, Allocator::None);
        }
        return *this;
    }
    ~NativeArray() { Dispose(); }

    // Frees the memory; later calls do nothing. Views taken earlier dangle from here on.
    void Dispose() noexcept {
        NativeMemory::Free(this->_data);
        this->_data = nullptr;
        this->_length = 0;
        _allocator = Allocator::None;
    }

    Allocator GetAllocator() const noexcept { return _allocator; }
    View AsView() & noexcept { return *this; }
    ReadOnly AsReadOnly() & noexcept { return *this; }

private:
    static int CheckedLength(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw std::length_error("A native array holds at most 2^31 - 1 elements");
        return static_cast<int>(size);
    }

    Allocator _allocator = Allocator::None;
};

} // namespace Engine
