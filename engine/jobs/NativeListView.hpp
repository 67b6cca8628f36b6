#pragma once
// A non-owning handle to a NativeList: every copy reads and grows the same list, so a job that holds one can
// clear it and append to it while its owner keeps the memory. Must not be used after the owner is disposed.

#include "engine/jobs/Allocator.hpp"
#include "engine/jobs/NativeMemory.hpp"
#include "engine/jobs/NativeSlice.hpp"

#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class NativeList;

template <class T>
class NativeListView {
    static_assert(NativeElement<T> && !std::is_const_v<T>, "native lists hold writable trivially copyable values");

public:
    NativeListView() noexcept = default;
    // A handle to a temporary owner would dangle at once.
    NativeListView(NativeList<T>&&) = delete;

    bool IsCreated() const noexcept { return _block != nullptr; }
    int Length() const noexcept { return _block ? _block->length : 0; }
    int Capacity() const noexcept { return _block ? _block->capacity : 0; }
    T* data() const noexcept { return _block ? _block->items : nullptr; }
    T* begin() const noexcept { return data(); }
    T* end() const noexcept { return data() + Length(); }

    // Checked in debug builds only, like NativeSlice.
    T& operator[](int index) const {
#ifndef NDEBUG
        RequireIndex(index);
#endif
        return _block->items[index];
    }

    // The current elements; the view dangles once the list grows past its capacity.
    NativeSlice<T> AsArray() const noexcept {
        return NativeSlice<T>(data(), Length());
    }
    std::span<T> AsSpan() const noexcept {
        return {data(), static_cast<std::size_t>(Length())};
    }
    std::vector<T> ToVector() const {
        return std::vector<T>(begin(), end());
    }

    void Add(const T& value) const {
        const T copy = value; // the value may live in the buffer that growing frees
        Reserve(Required(1));
        std::memcpy(static_cast<void*>(_block->items + _block->length), &copy, sizeof(T));
        ++_block->length;
    }

    void AddRange(std::span<const T> values) const {
        if (values.empty()) return;
        const int count = Required(values.size());
        // Growing frees the old buffer only after the copy, so the values may come from this list itself.
        T* retired = Grow(count);
        std::memcpy(static_cast<void*>(_block->items + _block->length), values.data(), values.size_bytes());
        _block->length = count;
        NativeMemory::Free(retired);
    }

    void Clear() const noexcept {
        if (_block) _block->length = 0;
    }

    // Removes the element and shifts the later ones down, keeping their order.
    void RemoveAt(int index) const {
        RequireIndex(index);
        T* at = _block->items + index;
        std::memmove(static_cast<void*>(at), at + 1, sizeof(T) * static_cast<std::size_t>(_block->length - index - 1));
        --_block->length;
    }

    // Removes the element by moving the last one into its place: constant time, order not kept.
    void RemoveAtSwapBack(int index) const {
        RequireIndex(index);
        const int last = _block->length - 1;
        if (index != last) std::memcpy(static_cast<void*>(_block->items + index), _block->items + last, sizeof(T));
        --_block->length;
    }

    // Sets the length; new elements are zero-filled unless asked otherwise.
    void Resize(int length, NativeArrayOptions options = NativeArrayOptions::ClearMemory) const {
        RequireCreated();
        if (length < 0) throw std::invalid_argument("A native list cannot have a negative length");
        Reserve(length);
        if (length > _block->length && options == NativeArrayOptions::ClearMemory)
            std::memset(static_cast<void*>(_block->items + _block->length), 0,
                        sizeof(T) * static_cast<std::size_t>(length - _block->length));
        _block->length = length;
    }

    // Ensures room for at least that many elements without changing the length.
    void Reserve(int capacity) const {
        NativeMemory::Free(Grow(capacity));
    }

protected:
    struct Block {
        T* items;
        int length;
        int capacity;
        Allocator allocator;
    };

    Block* _block = nullptr;

private:
    void RequireCreated() const {
        if (!_block) throw std::invalid_argument("The native list was not created or is already disposed");
    }

    void RequireIndex(int index) const {
        if (index < 0 || index >= Length())
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range of length " +
                                    std::to_string(Length()));
    }

    // The length after appending count elements.
    int Required(std::size_t count) const {
        RequireCreated();
        if (count > static_cast<std::size_t>(std::numeric_limits<int>::max() - _block->length))
            throw std::length_error("A native list holds at most 2^31 - 1 elements");
        return _block->length + static_cast<int>(count);
    }

    // Moves the elements into a buffer of at least that capacity (doubling, so appends stay amortised constant)
    // and hands back the old buffer for the caller to free; null when the capacity was enough.
    T* Grow(int capacity) const {
        RequireCreated();
        if (capacity <= _block->capacity) return nullptr;
        const long long doubled = 2LL * _block->capacity;
        const int target = static_cast<int>(
            std::min<long long>(std::max<long long>({capacity, doubled, 8}), std::numeric_limits<int>::max()));
        auto* items = static_cast<T*>(NativeMemory::Allocate(target, sizeof(T), alignof(T), _block->allocator,
                                                             NativeArrayOptions::UninitializedMemory));
        if (_block->length > 0)
            std::memcpy(static_cast<void*>(items), _block->items, sizeof(T) * static_cast<std::size_t>(_block->length));
        T* retired = _block->items;
        _block->items = items;
        _block->capacity = target;
        return retired;
    }
};

} // namespace Engine
