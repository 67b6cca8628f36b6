#pragma once
// A non-owning view of consecutive elements of native memory: a whole NativeArray, a part of one, or a list's
// current elements. This is what jobs hold: copying a job copies its views, and every copy aliases the owner's memory.

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Element types of native containers: plain values copied bytewise, never constructed or destroyed.
template <class T>
concept NativeElement =
    std::is_trivially_copyable_v<std::remove_const_t<T>> && std::is_trivially_destructible_v<std::remove_const_t<T>>;

template <class T>
class NativeArray;

// Views are shallow, like std::span: a const view still writes through to the elements unless T is const.
// A view must not be used after its owner is disposed; owners complete the jobs that read them first.
template <class T>
class NativeSlice {
    static_assert(NativeElement<T>, "native containers hold trivially copyable values only");

public:
    using ValueType = std::remove_const_t<T>;

    NativeSlice() noexcept = default;
    // Elements [start, start + length) of another view.
    NativeSlice(const NativeSlice& source, int start, int length) : NativeSlice(source) {
        if (start < 0 || length < 0 || start > _length - length)
            throw std::out_of_range("Slice [" + std::to_string(start) + ", +" + std::to_string(length) +
                                    ") is outside a view of length " + std::to_string(_length));
        _data += start;
        _length = length;
    }
    // A read-only view from a writable one.
    template <class U>
    requires std::is_same_v<const U, T> &&(!std::is_same_v<U, T>)NativeSlice(const NativeSlice<U>& other) noexcept
        : _data(other.data()), _length(other.Length()) {}
    // A view of a temporary owner would dangle at once.
    template <class U>
    NativeSlice(NativeArray<U>&&) = delete;

    NativeSlice(const NativeSlice&) noexcept = default;
    NativeSlice& operator=(const NativeSlice&) noexcept = default;

    bool IsCreated() const noexcept { return _data != nullptr; }
    int Length() const noexcept { return _length; }
    T* data() const noexcept { return _data; }
    T* begin() const noexcept { return _data; }
    T* end() const noexcept { return _data + _length; }

    // Checked in debug builds only: this is the inner loop of every job.
    T& operator[](int index) const {
#ifndef NDEBUG
        if (index < 0 || index >= _length)
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range of length " +
                                    std::to_string(_length));
#endif
        return _data[index];
    }

    NativeSlice Slice(int start, int length) const {
        return NativeSlice(*this, start, length);
    }

    std::span<T> AsSpan() const noexcept {
        return {_data, static_cast<std::size_t>(_length)};
    }
    operator std::span<T>() const noexcept {
        return AsSpan();
    }
    operator std::span<const ValueType>() const noexcept requires(!std::is_const_v<T>) {
        return AsSpan();
    }
    std::vector<ValueType> ToVector() const {
        return std::vector<ValueType>(begin(), end());
    }

    // Both lengths must match: a silent partial copy would hide a sizing fault.
    void CopyFrom(std::span<const ValueType> source) const requires(!std::is_const_v<T>) {
        RequireSameLength(source.size());
        if (!source.empty()) std::memmove(_data, source.data(), source.size_bytes());
    }
    void CopyTo(std::span<ValueType> destination) const {
        RequireSameLength(destination.size());
        if (!destination.empty()) std::memmove(destination.data(), _data, destination.size_bytes());
    }

protected:
    NativeSlice(T* data, int length) noexcept : _data(data), _length(length) {}

    T* _data = nullptr;
    int _length = 0;

private:
    template <class>
    friend class NativeListView;

    void RequireSameLength(std::size_t other) const {
        if (other != static_cast<std::size_t>(_length))
            throw std::invalid_argument("Copy between native memory of length " + std::to_string(_length) +
                                        " and a range of length " + std::to_string(other));
    }
};

} // namespace Engine
