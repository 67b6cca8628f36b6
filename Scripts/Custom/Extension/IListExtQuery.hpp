/*
 * Walks lists by index, handing elements to the caller's callback through Detail::CheckedCall, and
 * edits lists in place. The index searches are the base: Find, FindLast and the Next and Prev
 * family turn an index into an element, with -1 standing for no match. FindMax and FindMin run
 * Find against Max or Min, which come from here for unsigned keys and from IListExt.hpp for signed
 * ones. Elements are returned by value, while ForEach, Apply, FillBy and Replace return the list
 * they were given, so calls can be chained. No state is kept between calls.
 */
#pragma once
// Queries, walks and in-place edits over an indexable list (std::vector and anything with size, [] and push_back).
// Forward walks read the count before every step, so an action that grows or shrinks the list is seen at once.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Detail/ListAccess.hpp"
#include "Scripts/Custom/Extension/IListExt.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace Vantor::IListExt {

// Stops at the first false answer, so later elements are not tested; an empty list gives true.
template <Detail::IndexableList L, class P>
bool All(const L& self, P&& predicate) {
    for (int i = 0; i < Detail::Count(self); ++i)
        if (!Detail::CheckedCall(predicate, self[i])) return false;
    return true;
}

// Stops at the first true answer; an empty list gives false.
template <Detail::IndexableList L, class P>
bool Any(const L& self, P&& predicate) {
    for (int i = 0; i < Detail::Count(self); ++i)
        if (Detail::CheckedCall(predicate, self[i])) return true;
    return false;
}

template <Detail::IndexableList L, class P>
int Count(const L& self, P&& predicate) {
    int count = 0;
    for (int i = 0; i < Detail::Count(self); ++i)
        if (Detail::CheckedCall(predicate, self[i])) ++count;
    return count;
}

template <Detail::IndexableList L>
bool Contains(const L& self, const Detail::ElementOf<L>& value) {
    return Any(self, [&](const auto& e) { return e == value; });
}

template <Detail::IndexableList L, class P>
int FindIndex(const L& self, P&& match) {
    for (int i = 0; i < Detail::Count(self); ++i)
        if (Detail::CheckedCall(match, self[i])) return i;
    return -1;
}

// Without a match the result is a value-initialized element, which looks the same as a matching
// element of that value. Use FindIndex where the two must be told apart.
template <Detail::IndexableList L, class P>
Detail::ElementOf<L> Find(const L& self, P&& match) {
    const int i = FindIndex(self, match);
    return i < 0 ? Detail::ElementOf<L>{} : self[i];
}

// Walks down from the end, so the result is still an index from the front: a match at both 0 and 2
// gives 2.
template <Detail::IndexableList L, class P>
int FindLastIndex(const L& self, P&& match) {
    for (int i = Detail::Count(self) - 1; i >= 0; --i)
        if (Detail::CheckedCall(match, self[i])) return i;
    return -1;
}

template <Detail::IndexableList L, class P>
Detail::ElementOf<L> FindLast(const L& self, P&& match) {
    const int i = FindLastIndex(self, match);
    return i < 0 ? Detail::ElementOf<L>{} : self[i];
}

template <Detail::IndexableList L, class P>
std::vector<Detail::ElementOf<L>> FindAll(const L& self, P&& match) {
    std::vector<Detail::ElementOf<L>> found;
    for (int i = 0; i < Detail::Count(self); ++i)
        if (Detail::CheckedCall(match, self[i])) found.push_back(self[i]);
    return found;
}

// The match is exact, with no conversion: a selector returning a 16-bit or 64-bit integer, or a
// reference to a 32-bit one, satisfies neither concept.
template <class F, class T>
concept SignedKey = std::same_as<std::invoke_result_t<F&, const T&>, std::int32_t>;
template <class F, class T>
concept UnsignedKey = std::same_as<std::invoke_result_t<F&, const T&>, std::uint32_t>;

// Wraps on overflow: the sum runs in unsigned arithmetic, where wrapping is defined.
template <Detail::IndexableList L, class F>
requires SignedKey<F, Detail::ElementOf<L>> || UnsignedKey<F, Detail::ElementOf<L>>
auto Sum(const L& self, F&& selector) {
    std::uint32_t sum = 0;
    for (int i = 0; i < Detail::Count(self); ++i)
        sum += static_cast<std::uint32_t>(Detail::CheckedCall(selector, self[i]));
    // The cast restores the selector's own type: signed keys 2147483647 and 1 add up to 2147483648
    // unsigned, which comes back as -2147483648.
    return static_cast<std::invoke_result_t<F&, const Detail::ElementOf<L>&>>(sum);
}

// Takes part only for unsigned keys; a signed selector fails the constraint and gets the overload
// in IListExt.hpp. An empty list gives the seed, 0.
template <Detail::IndexableList L, class F>
requires UnsignedKey<F, Detail::ElementOf<L>> std::uint32_t Max(const L& self, F&& selector) {
    std::uint32_t result = 0;
    for (int i = 0; i < Detail::Count(self); ++i) {
        const std::uint32_t key = Detail::CheckedCall(selector, self[i]);
        if (result < key) result = key;
    }
    return result;
}

template <Detail::IndexableList L, class F>
requires UnsignedKey<F, Detail::ElementOf<L>> std::uint32_t Min(const L& self, F&& selector) {
    // The largest 32-bit unsigned value, so no key can lie above the seed; an empty list returns
    // it unchanged.
    std::uint32_t result = 4294967295u;
    for (int i = 0; i < Detail::Count(self); ++i) {
        const std::uint32_t key = Detail::CheckedCall(selector, self[i]);
        if (key < result) result = key;
    }
    return result;
}

// The extreme is computed afresh for every element tested, so the first element carrying it wins a tie.
template <Vantor::Detail::IndexableList L, class F>
requires SignedKey<F, Vantor::Detail::ElementOf<L>> || UnsignedKey<F, Vantor::Detail::ElementOf<L>>
    Vantor::Detail::ElementOf<L> FindMax(const L& self, F&& selector) {
    // With keys 3, 7, 7 the element at index 1 is returned after two full Max walks, so the cost
    // grows with the square of the length. The selector must give the same key for the same
    // element each time, or nothing may match. An empty list gives a value-initialized element.
    return Find(self, [&](const auto& c) { return Detail::CheckedCall(selector, c) == Max(self, selector); });
}

template <Vantor::Detail::IndexableList L, class F>
requires SignedKey<F, Vantor::Detail::ElementOf<L>> || UnsignedKey<F, Vantor::Detail::ElementOf<L>>
    Vantor::Detail::ElementOf<L> FindMin(const L& self, F&& selector) {
    return Find(self, [&](const auto& c) { return Detail::CheckedCall(selector, c) == Min(self, selector); });
}

// Gives -1 for an empty list; the stepping members pass that on to At or compare against it.
template <Vantor::Detail::IndexableList L>
int LastIndex(const L& self) noexcept {
    return Vantor::Detail::Count(self) - 1;
}

template <Vantor::Detail::IndexableList L>
bool IsDefinedAt(const L& self, int index) noexcept {
    return 0 <= index && index < Vantor::Detail::Count(self);
}

namespace Impl {
template <class L>
int IndexOfValue(const L& self, const Vantor::Detail::ElementOf<L>& value) {
    return FindIndex(self, [&](const auto& e) { return e == value; });
}
} // namespace Impl

// The stepping members start from the first occurrence of the value; an empty list raises std::out_of_range.
template <Vantor::Detail::IndexableList L>
Vantor::Detail::ElementOf<L> Next(const L& self, const Vantor::Detail::ElementOf<L>& value) {
    const int i = Impl::IndexOfValue(self, value), last = LastIndex(self);
    // Stays on the last element instead of running past it. A value that is not in the list has i
    // = -1 and so leads to the first element.
    return Vantor::Detail::At(self, i + 1 < last ? i + 1 : last);
}

template <Vantor::Detail::IndexableList L>
Vantor::Detail::ElementOf<L> NextLoop(const L& self, const Vantor::Detail::ElementOf<L>& value) {
    const int i = Impl::IndexOfValue(self, value);
    // After the last element comes index 0; an absent value (i = -1) also gives index 0.
    return Vantor::Detail::At(self, i + 1 > LastIndex(self) ? 0 : i + 1);
}

template <Vantor::Detail::IndexableList L>
Vantor::Detail::ElementOf<L> Prev(const L& self, const Vantor::Detail::ElementOf<L>& value) {
    const int i = Impl::IndexOfValue(self, value);
    // The first element is its own predecessor, and an absent value gives the first element too.
    return Vantor::Detail::At(self, i - 1 >= 0 ? i - 1 : 0);
}

template <Vantor::Detail::IndexableList L>
Vantor::Detail::ElementOf<L> PrevLoop(const L& self, const Vantor::Detail::ElementOf<L>& value) {
    const int i = Impl::IndexOfValue(self, value);
    // Both the first element (i - 1 = -1) and an absent value (i - 1 = -2) lead to the last
    // element.
    return Vantor::Detail::At(self, i - 1 < 0 ? LastIndex(self) : i - 1);
}

// An action on the element alone, or on the element and its index.
template <Vantor::Detail::IndexableList L, class A>
L& ForEach(L& self, A&& act) {
    for (int i = 0; i < Vantor::Detail::Count(self); ++i) {
        // The two-argument form is tried first, so a callable accepting both forms receives the
        // index.
        if constexpr (std::invocable<A&, decltype(self[i]), int>)
            Detail::CheckedCall(act, self[i], i);
        else
            Detail::CheckedCall(act, self[i]);
    }
    return self;
}

template <Vantor::Detail::IndexableList L, class A>
L& ForEachReverse(L& self, A&& act) {
    // The count is read once, so elements appended by the action are not visited. Removing the
    // current element leaves the lower indexes valid.
    for (int i = Vantor::Detail::Count(self) - 1; i >= 0; --i) {
        if constexpr (std::invocable<A&, decltype(self[i]), int>)
            Detail::CheckedCall(act, self[i], i);
        else
            Detail::CheckedCall(act, self[i]);
    }
    return self;
}

// Each result is stored before the next call, so a function that also reads the list sees the
// earlier slots already replaced.
template <Vantor::Detail::IndexableList L, class F>
L& Apply(L& list, F&& func) {
    for (int i = 0; i < Vantor::Detail::Count(list); ++i) {
        if constexpr (std::invocable<F&, const Vantor::Detail::ElementOf<L>&, int>)
            list[i] = Detail::CheckedCall(func, std::as_const(list[i]), i);
        else
            list[i] = Detail::CheckedCall(func, std::as_const(list[i]));
    }
    return list;
}

// Overwrites the first `count` slots and appends past the end; never shortens. `fill` is a value or a
// function of the step index.
template <Vantor::Detail::IndexableList L, class V>
L& FillBy(L& list, V&& fill, int count) {
    using T = Vantor::Detail::ElementOf<L>;
    // Fixed before the first write, it splits overwriting from appending: with 2 elements and a
    // count of 4, steps 0 and 1 overwrite, 2 and 3 append.
    const int n = Vantor::Detail::Count(list);
    const auto put = [&](int i, T value) {
        if (i < n)
            list[i] = std::move(value);
        else
            list.push_back(std::move(value));
    };
    // A callable that itself converts to the element type is stored as a value, not called, as in
    // a list of std::function.
    if constexpr (std::invocable<V&, int> && !std::convertible_to<V, T>) {
        for (int i = 0; i < count; ++i)
            put(i, Detail::CheckedCall(fill, i));
    } else {
        // Copied once: the value may be an element of the list, which growing moves.
        const T value = fill;
        for (int i = 0; i < count; ++i)
            put(i, value);
    }
    return list;
}

// Only the upper bound is checked; a negative index raises std::out_of_range at the read.
template <Vantor::Detail::IndexableList L>
L& Replace(L& self, int index1, int index2) {
    const int n = Vantor::Detail::Count(self);
    if (index1 >= n || index2 >= n) return self;
    // Both elements are read before either slot is written, so a read that throws leaves the list
    // unchanged.
    auto a = Vantor::Detail::At(self, index1);
    auto b = Vantor::Detail::At(self, index2);
    self[index1] = std::move(b);
    self[index2] = std::move(a);
    return self;
}

template <Vantor::Detail::IndexableList L>
Vantor::Detail::ElementOf<L> ElementAtOrDefault(const L& self, int index,
                                                const Vantor::Detail::ElementOf<L>& defaultValue = {}) {
    return IsDefinedAt(self, index) ? self[index] : defaultValue;
}

template <class L>
requires Vantor::Detail::IndexableList<L> && requires(L& l) {
    l.erase(l.begin());
}
Vantor::Detail::ElementOf<L> Dequeue(L& self) {
    // Read before the erase, which destroys the slot. At also raises on an empty list here, before
    // erase is reached with an invalid position.
    auto first = std::move(Vantor::Detail::At(self, 0));
    self.erase(self.begin());
    return first;
}

} // namespace Vantor::IListExt
