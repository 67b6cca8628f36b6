#pragma once
// RandomCvt: uniform picks on the engine's shared generator: values in ranges, elements of collections, pairs of
// maps, values of enumerations, and shuffles (as a copy for read-only views, in place for lists and arrays).

#include "Scripts/Custom/Converter/EnumCvt.hpp"

#include "engine/core/Random.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantor::RandomCvt {

namespace Detail {

// Durstenfeld's form of the Fisher-Yates shuffle, from the end; an element may stay where it is.
template <class RandomIt>
void ShuffleInPlace(RandomIt first, std::ptrdiff_t count) {
    auto n = count;
    while (n > 1) {
        const auto k = Engine::Random::Range(0, static_cast<int>(n));
        --n;
        using std::swap;
        swap(first[k], first[n]);
    }
}

inline int PickIndex(std::size_t count) {
    const int index = Engine::Random::Range(0, static_cast<int>(count));
    if (static_cast<std::size_t>(index) >= count)
        throw std::out_of_range("Index was out of range: the collection is empty.");
    return index;
}

} // namespace Detail

// [0, 1], both ends included.
inline float GetValue() {
    return Engine::Random::value();
}
// true or false with even odds.
inline bool GetBool() {
    return Engine::Random::Range(0, 2) == 0;
}
// [0, max): max is excluded, and 0 comes back when max <= 0.
inline int GetValue(int max) {
    return Engine::Random::Range(0, max);
}
// [min, max): max is excluded, and min comes back when max <= min.
inline int GetValue(int min, int max) {
    return Engine::Random::Range(min, max);
}
// [0, max], both ends included.
inline float GetValue(float max) {
    return Engine::Random::Range(0.f, max);
}
// [min, max], both ends included.
inline float GetValue(float min, float max) {
    return Engine::Random::Range(min, max);
}

// One of the enumeration's listed values; a value listed twice is twice as likely.
template <class T>
requires std::is_enum_v<T> T GetValue() {
    const std::vector<T> values = EnumCvt::GetValues<T>();
    return values[static_cast<std::size_t>(Detail::PickIndex(values.size()))];
}

// One element of an array or list; std::out_of_range when it is empty.
template <std::ranges::random_access_range R>
auto GetValue(const R& items) {
    const auto index = Detail::PickIndex(static_cast<std::size_t>(std::ranges::size(items)));
    return std::ranges::begin(items)[index];
}

// One pair of a map, by position in its enumeration order; std::out_of_range when it is empty.
template <std::ranges::forward_range Map>
auto GetPair(const Map& map) {
    const auto index = Detail::PickIndex(static_cast<std::size_t>(std::ranges::distance(map)));
    return *std::ranges::next(std::ranges::begin(map), index);
}

// A shuffled copy; the argument is unchanged. Any view of a list asks for this form, a view of a list that may
// change too.
template <class T>
std::vector<std::remove_const_t<T>> Shuffle(std::span<T> items) {
    std::vector<std::remove_const_t<T>> copy(items.begin(), items.end());
    Detail::ShuffleInPlace(copy.begin(), static_cast<std::ptrdiff_t>(copy.size()));
    return copy;
}
template <class T>
std::vector<T> Shuffle(const std::vector<T>& items) {
    return Shuffle(std::span<const T>(items));
}
// Shuffles the list itself and returns it.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
    Detail::ShuffleInPlace(items.begin(), static_cast<std::ptrdiff_t>(items.size()));
    return items;
}
// Shuffles the array itself and returns it.
template <class T, std::size_t N>
std::array<T, N>& Shuffle(std::array<T, N>& items) {
    Detail::ShuffleInPlace(items.begin(), static_cast<std::ptrdiff_t>(N));
    return items;
}

} // namespace Vantor::RandomCvt
