#pragma once
// Checked reads and 32-bit counts over any indexable list, shared by the list, array and nearest-value members.
// Out-of-range reads raise std::out_of_range, as the list types themselves would.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vantor::Detail {

template <class L>
concept IndexableList = requires(L& list, std::size_t i) {
    { list.size() } -> std::convertible_to<std::size_t>;
    list[i];
};

template <class L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<L&>()[std::size_t{}])>;

template <IndexableList L>
int Count(const L& list) noexcept {
    return static_cast<int>(list.size());
}

template <IndexableList L>
decltype(auto) At(L& list, int index) {
    if (index < 0 || index >= Count(list)) throw std::out_of_range("Index was out of range.");
    return list[static_cast<std::size_t>(index)];
}

// The three-way comparison of two keys as an int, the shape the key sorts work in. Floating keys are in a total
// order, as on the platform: NaN equals NaN and lies below every number.
template <class K>
int CompareKeys(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        const bool aNaN = a != a, bNaN = b != b;
        if (aNaN || bNaN) return aNaN == bNaN ? 0 : aNaN ? -1 : 1;
    }
    if (a < b) return -1;
    if (b < a) return 1;
    return 0;
}

} // namespace Vantor::Detail
