/*
 * Builds the array operations from a few shared cores. The index searches, and the value searches
 * and Find forms on top of them, end in Impl::FindForward or Impl::FindBackward, which check the
 * range and then scan until the first match. The sorts by key turn their selectors into a
 * three-way comparison and pass it to the comparison form of Sort, while the ranged Reverse and
 * Clear use the same forward range check as the searches. Indexes and counts are int throughout,
 * and -1 means not found.
 */
#pragma once
// Array operations with the array first (std::array, std::vector, std::span): searches over the whole array or a
// range of it, reversal, sorting, clearing, first and last, and walks. Members that change nothing else return
// the array for chaining; ranges that leave the array raise std::out_of_range.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Detail/ListAccess.hpp"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace Vantor::ArrayExt {

namespace Impl {
// A forward range [start, start + count) that must lie inside the array.
inline void CheckForward(int length, int start, int count) {
    // Comparing with length - count avoids the overflow that start + count could cause. With
    // length 5 and start 3, a count of 2 passes (3 > 3 is false) and 3 throws (3 > 2); start 5
    // with count 0 is allowed.
    if (start < 0 || count < 0 || start > length - count) throw std::out_of_range("Index was out of range.");
}
// A backward range of `count` indexes ending at `start`; an empty array takes only start -1 and count 0.
inline void CheckBackward(int length, int start, int count) {
    // From start there are start + 1 indexes down to 0, so with length 5 and start 4 a count of 5
    // is the largest that passes. An empty array has no last index, hence the -1 that Count - 1
    // gives the callers.
    const bool startOk = length == 0 ? start == -1 : start >= 0 && start < length;
    if (!startOk || count < 0 || count > start + 1) throw std::out_of_range("Index was out of range.");
}
// The range is checked before the first call of match, so a bad range throws without running the
// callback. The predicate comes by reference, so any state it keeps lasts through the scan.
template <class A, class P>
int FindForward(const A& array, int start, int count, P& match) {
    CheckForward(Detail::Count(array), start, count);
    for (int i = start; i < start + count; ++i)
        if (Detail::CheckedCall(match, array[i])) return i;
    return -1;
}
template <class A, class P>
int FindBackward(const A& array, int start, int count, P& match) {
    CheckBackward(Detail::Count(array), start, count);
    for (int i = start; i > start - count; --i)
        if (Detail::CheckedCall(match, array[i])) return i;
    return -1;
}
// The array parameter only supplies the element type. The lambda holds a reference to value, so it
// must not outlive the search call it is made for.
template <class A>
auto Equals(const A&, const Detail::ElementOf<A>& value) {
    return [&value](const Detail::ElementOf<A>& e) { return e == value; };
}
} // namespace Impl

// A view, not a copy: later writes to the array show through it, and it dangles once the array is
// gone or a vector moves its storage.
template <Detail::IndexableList A>
auto AsReadOnly(const A& array) noexcept {
    return std::span<const Detail::ElementOf<A>>(array.data(), array.size());
}

// std::ref keeps the algorithm from copying the predicate. An empty array gives false here and
// true in TrueForAll.
template <Detail::IndexableList A, class P>
bool Exists(const A& array, P&& match) {
    return std::ranges::any_of(array, std::ref(match));
}

template <Detail::IndexableList A, class P>
bool TrueForAll(const A& array, P&& match) {
    return std::ranges::all_of(array, std::ref(match));
}

template <Detail::IndexableList A, class P>
int FindIndex(const A& array, P&& match) {
    return Impl::FindForward(array, 0, Detail::Count(array), match);
}
template <Detail::IndexableList A, class P>
requires std::predicate < P&, const Detail::ElementOf<A>
& > int FindIndex(const A& array, int startIndex, P&& match) {
    // A startIndex equal to the length leaves a count of 0 and gives -1; one past it makes the
    // count negative, which CheckForward rejects.
    return Impl::FindForward(array, startIndex, Detail::Count(array) - startIndex, match);
}
template <Detail::IndexableList A, class P>
int FindIndex(const A& array, int startIndex, int count, P&& match) {
    return Impl::FindForward(array, startIndex, count, match);
}

// Calls `act` with the first passing index, when there is one.
template <Detail::IndexableList A, class P, class Act>
requires std::predicate < P&, const Detail::ElementOf<A>
& > &&std::invocable<Act&, int> A& FindIndex(A& array, P&& match, Act&& act) {
    // act gets the index, not the element, and is not called when nothing matches; the caller gets
    // the array back in both cases.
    if (const int i = FindIndex(array, match); i != -1) Detail::CheckedCall(act, i);
    return array;
}

template <Detail::IndexableList A, class P>
int FindLastIndex(const A& array, P&& match) {
    // For an empty array this passes start -1 and count 0, the one pair that CheckBackward accepts
    // there.
    return Impl::FindBackward(array, Detail::Count(array) - 1, Detail::Count(array), match);
}
template <Detail::IndexableList A, class P>
requires std::predicate < P&, const Detail::ElementOf<A>
& > int FindLastIndex(const A& array, int startIndex, P&& match) {
    // A count of startIndex + 1 reaches down to index 0: startIndex 2 tests 2, 1 and 0.
    return Impl::FindBackward(array, startIndex, startIndex + 1, match);
}
template <Detail::IndexableList A, class P>
int FindLastIndex(const A& array, int startIndex, int count, P&& match) {
    return Impl::FindBackward(array, startIndex, count, match);
}

// Returns a copy, or a value-initialised element when nothing matches. For numbers that is 0,
// which looks the same as a found 0; use FindIndex where the difference matters.
template <Detail::IndexableList A, class P>
Detail::ElementOf<A> Find(const A& array, P&& match) {
    const int i = FindIndex(array, match);
    return i < 0 ? Detail::ElementOf<A>{} : array[i];
}

template <Detail::IndexableList A, class P>
Detail::ElementOf<A> FindLast(const A& array, P&& match) {
    const int i = FindLastIndex(array, match);
    return i < 0 ? Detail::ElementOf<A>{} : array[i];
}

template <Detail::IndexableList A, class P>
std::vector<Detail::ElementOf<A>> FindAll(const A& array, P&& match) {
    std::vector<Detail::ElementOf<A>> found;
    // Matches are copied in array order, and no match gives an empty vector.
    for (const auto& e : array)
        if (Detail::CheckedCall(match, e)) found.push_back(e);
    return found;
}

// Equality is the element's own ==, so a floating-point NaN is never found.
template <Detail::IndexableList A>
int IndexOf(const A& array, const Detail::ElementOf<A>& value) {
    return FindIndex(array, Impl::Equals(array, value));
}
template <Detail::IndexableList A>
int IndexOf(const A& array, const Detail::ElementOf<A>& value, int startIndex) {
    return FindIndex(array, startIndex, Impl::Equals(array, value));
}
template <Detail::IndexableList A>
int IndexOf(const A& array, const Detail::ElementOf<A>& value, int startIndex, int count) {
    return FindIndex(array, startIndex, count, Impl::Equals(array, value));
}

template <Detail::IndexableList A>
int LastIndexOf(const A& array, const Detail::ElementOf<A>& value) {
    return FindLastIndex(array, Impl::Equals(array, value));
}
template <Detail::IndexableList A>
int LastIndexOf(const A& array, const Detail::ElementOf<A>& value, int startIndex) {
    return FindLastIndex(array, startIndex, Impl::Equals(array, value));
}
// The range runs downward from startIndex: startIndex 4 with count 2 tests indexes 4 and 3 only.
template <Detail::IndexableList A>
int LastIndexOf(const A& array, const Detail::ElementOf<A>& value, int startIndex, int count) {
    return FindLastIndex(array, startIndex, count, Impl::Equals(array, value));
}

template <Detail::IndexableList A>
A& Reverse(A& array) {
    std::reverse(array.begin(), array.end());
    return array;
}
template <Detail::IndexableList A>
A& Reverse(A& array, int index, int length) {
    Impl::CheckForward(Detail::Count(array), index, length);
    // The range ends before index + length: {1, 2, 3, 4, 5} with index 1 and length 3 becomes {1,
    // 4, 3, 2, 5}.
    std::reverse(array.begin() + index, array.begin() + index + length);
    return array;
}

// Sorts by the element's own ordering, or by a comparison answering negative, zero or positive. Equal elements
// keep no promised order; a merge sort, so an inconsistent comparison or NaN never reads outside the array.
template <Detail::IndexableList A>
A& Sort(A& array) {
    std::stable_sort(array.begin(), array.end(),
                     [](const auto& x, const auto& y) { return Detail::CompareKeys(x, y) < 0; });
    return array;
}
template <Detail::IndexableList A, class C>
requires std::convertible_to < std::invoke_result_t < C&, const Detail::ElementOf<A>
&, const Detail::ElementOf<A>& >, int > A& Sort(A& array, C&& comparison) {
    // The comparison must be three-way. A less-than returning bool also meets the constraint, but
    // it is never negative, so no element would move.
    Detail::RequireCallback(comparison, "comparison");
    std::stable_sort(array.begin(), array.end(), [&](const auto& x, const auto& y) { return comparison(x, y) < 0; });
    return array;
}

// Key sorts: the selector runs anew on both sides of every comparison; keys are not cached.
template <Detail::IndexableList A, class F>
requires std::invocable < F&, const Detail::ElementOf<A>
& > &&(!std::invocable<F&, const Detail::ElementOf<A>&, const Detail::ElementOf<A>&>)A& Sort(A& array, F&& selector) {
    // This check comes before the sort, so it does not depend on how many elements there are,
    // unlike the per-call check in the searches.
    Detail::RequireCallback(selector, "selector");
    // The two-argument lambda returning int selects the comparison form of Sort above, not this
    // one again.
    return Sort(array, [&](const auto& x, const auto& y) { return Detail::CompareKeys(selector(x), selector(y)); });
}
template <Detail::IndexableList A, class F>
A& SortDescending(A& array, F&& selector) {
    Detail::RequireCallback(selector, "selector");
    // Swapping x and y reverses the order: for keys 3 and 7 it compares 7 with 3, gets a positive
    // answer, and so 3 does not go before 7.
    return Sort(array, [&](const auto& x, const auto& y) { return Detail::CompareKeys(selector(y), selector(x)); });
}
template <Detail::IndexableList A, class F1, class F2>
A& Sort(A& array, F1&& selector1, F2&& selector2) {
    Detail::RequireCallback(selector1, "selector1");
    Detail::RequireCallback(selector2, "selector2");
    return Sort(array, [&](const auto& x, const auto& y) {
        // The second selector runs only when the first keys tie, so it decides nothing but the
        // order within equal first keys.
        const int first = Detail::CompareKeys(selector1(x), selector1(y));
        return first != 0 ? first : Detail::CompareKeys(selector2(x), selector2(y));
    });
}

template <Detail::IndexableList A>
A& Clear(A& array, int index, int length) {
    Impl::CheckForward(Detail::Count(array), index, length);
    // Slots are overwritten with a value-initialised element; the array keeps its size even when
    // it is a vector.
    std::fill(array.begin() + index, array.begin() + index + length, Detail::ElementOf<A>{});
    return array;
}
template <Detail::IndexableList A>
A& Clear(A& array, int index) {
    // An index equal to the length clears nothing; a larger one makes the length negative and
    // throws.
    return Clear(array, index, Detail::Count(array) - index);
}
template <Detail::IndexableList A>
A& Clear(A& array) {
    return Clear(array, 0, Detail::Count(array));
}

template <Detail::IndexableList A>
decltype(auto) First(A& array) {
    // decltype(auto) passes on exactly what Detail::At returns, so a reference stays a reference
    // to the slot.
    return Detail::At(array, 0);
}
template <Detail::IndexableList A>
decltype(auto) Last(A& array) {
    return Detail::At(array, Detail::Count(array) - 1);
}

template <Detail::IndexableList A, class Act>
requires std::invocable < Act&, Detail::ElementOf<A>
&, int > A& ForEach(A& array, Act&& action) {
    // The count is read again on each turn, so elements that the action appends to a vector are
    // visited too.
    for (int i = 0; i < Detail::Count(array); ++i)
        Detail::CheckedCall(action, array[i], i);
    return array;
}

} // namespace Vantor::ArrayExt
