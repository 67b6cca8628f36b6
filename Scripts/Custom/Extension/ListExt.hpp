#pragma once
// Chaining helpers over a growable list (std::vector): append, replace, fill, trim, insert at the front, remove the
// first match and sort by keys. Every member returns the list it was given.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Detail/ListAccess.hpp"

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Vantor::ListExt {

// Any sequence or array, appended in its own order. The elements are copied out before the list grows, so the
// collection may be the list itself or a view into it.
template <class T, std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_reference_t<R>, T> std::vector<T>
&Add(std::vector<T>& self, R&& collection) {
    std::vector<T> items;
    for (auto&& e : collection)
        items.push_back(e);
    self.insert(self.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return self;
}

template <class T, std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_reference_t<R>, T> std::vector<T>
&AddRange(std::vector<T>& self, R&& collection) {
    return Add(self, std::forward<R>(collection));
}

// An array of lists, appended list after list. Chosen only where an element of the collection is not itself an
// element of the list (a list of strings takes strings, not their characters).
template <class T, std::ranges::input_range R>
requires(!std::convertible_to<std::ranges::range_reference_t<R>, T>) &&
    std::ranges::input_range<std::ranges::range_reference_t<R>> std::vector<T>& AddRange(std::vector<T>& self,
                                                                                         R&& collectionList) {
    std::vector<T> items;
    for (auto&& list : collectionList)
        Add(items, list);
    return Add(self, std::move(items));
}

template <class T, std::ranges::input_range R>
std::vector<T>& Set(std::vector<T>& self, R&& collection) {
    std::vector<T> items;
    Add(items, std::forward<R>(collection));
    self = std::move(items);
    return self;
}

// Appends endIndex - startIndex copies at the end, whatever the list holds; it never overwrites. The value is copied
// first: it may be an element of the list, which growing moves.
template <class T>
std::vector<T>& Fill(std::vector<T>& self, int startIndex, int endIndex, const T& value) {
    const T copy = value;
    for (int i = startIndex; i < endIndex; ++i)
        self.push_back(copy);
    return self;
}

template <class T>
std::vector<T>& InsertFirst(std::vector<T>& self, T item) {
    self.insert(self.begin(), std::move(item));
    return self;
}

template <class T, class P>
std::vector<T>& Remove(std::vector<T>& self, P&& match) {
    const auto it = std::ranges::find_if(self, [&](const T& e) { return Detail::CheckedCall(match, e); });
    if (it != self.end()) self.erase(it);
    return self;
}

// Keeps the first count - 1 elements. A count below 1 is refused before anything is removed.
template <class T>
std::vector<T>& RemoveSince(std::vector<T>& self, int count) {
    if (count < 1) throw std::out_of_range("count must be at least 1");
    while (Detail::Count(self) >= count)
        self.pop_back();
    return self;
}

// Shortens to `size` elements; never grows.
template <class T>
std::vector<T>& SetSize(std::vector<T>& self, int size) {
    if (size < 0) throw std::out_of_range("size must not be negative");
    if (size < Detail::Count(self)) self.resize(static_cast<std::size_t>(size));
    return self;
}

// A comparison answering negative, zero or positive. Equal elements keep no promised order. A merge sort, so that
// an inconsistent comparison (or NaN keys) gives some order instead of reading outside the list.
template <class T, class C>
requires std::convertible_to < std::invoke_result_t<C&, const T&, const T&>,
int > std::vector<T>& Sort(std::vector<T>& self, C&& comparison) {
    std::stable_sort(self.begin(), self.end(),
                     [&](const T& x, const T& y) { return Detail::CheckedCall(comparison, x, y) < 0; });
    return self;
}

template <class T, class F>
requires std::invocable<F&, const T&> &&
    (!std::invocable<F&, const T&, const T&>)std::vector<T>& Sort(std::vector<T>& self, F&& selector) {
    return Sort(self, [&](const T& x, const T& y) {
        return Detail::CompareKeys(Detail::CheckedCall(selector, x), Detail::CheckedCall(selector, y));
    });
}

template <class T, class F1, class F2>
std::vector<T>& Sort(std::vector<T>& self, F1&& selector1, F2&& selector2) {
    return Sort(self, [&](const T& x, const T& y) {
        const int first = Detail::CompareKeys(Detail::CheckedCall(selector1, x), Detail::CheckedCall(selector1, y));
        return first != 0 ? first
                          : Detail::CompareKeys(Detail::CheckedCall(selector2, x), Detail::CheckedCall(selector2, y));
    });
}

template <class T, class F>
std::vector<T>& SortDescending(std::vector<T>& self, F&& selector) {
    return Sort(self, [&](const T& x, const T& y) {
        return Detail::CompareKeys(Detail::CheckedCall(selector, y), Detail::CheckedCall(selector, x));
    });
}

// Descending by the first key, but ties ascending by the second.
template <class T, class F1, class F2>
std::vector<T>& SortDescending(std::vector<T>& self, F1&& selector1, F2&& selector2) {
    return Sort(self, [&](const T& x, const T& y) {
        const int first = Detail::CompareKeys(Detail::CheckedCall(selector1, y), Detail::CheckedCall(selector1, x));
        return first != 0 ? first
                          : Detail::CompareKeys(Detail::CheckedCall(selector2, x), Detail::CheckedCall(selector2, y));
    });
}

} // namespace Vantor::ListExt
