#pragma once
// The one search behind every nearest-value member: candidate set, minimum distance, first match, result form.
// Distances are taken in 64-bit arithmetic, so keys anywhere in the 32-bit range compare exactly.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "engine/core/Errors.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

namespace Vantor::Detail {

enum class NearestFilter { Any, MoreThan, OrLess, OrMore, MoreLess };

// How the candidate set is formed and what an empty minimum or a missing match does.
enum class NearestPlan {
    ListFailing,    // list members: copy (or the list itself), no minimum failure, a missing match raises
    ListOrDefault,  // their OrDefault twins: a missing match gives the default element
    SequenceViewed, // sequence members over a lazy view: an empty minimum raises, a missing match defaults
    SequenceCopied, // sequence members over a copy: nothing raises
};

inline constexpr const char* NoElements = "Sequence contains no elements";
inline constexpr const char* NoMatch = "Sequence contains no matching element";

constexpr bool PassesNearestFilter(NearestFilter filter, std::int32_t key, std::int32_t target) noexcept {
    switch (filter) {
    case NearestFilter::MoreThan:
        return key > target;
    case NearestFilter::OrLess:
        return key <= target;
    case NearestFilter::OrMore:
        return key >= target;
    case NearestFilter::MoreLess:
        return key < target;
    default:
        return true;
    }
}

constexpr std::int64_t NearestDistance(std::int32_t key, std::int32_t target) noexcept {
    const std::int64_t d = std::int64_t{key} - target;
    return d < 0 ? -d : d;
}

// The chosen element, or none when the plan lets a missing match fall back to the default element.
template <NearestFilter Filter, NearestPlan Plan, std::ranges::input_range R, class F>
auto NearestElement(const R& self, std::int32_t target, F& selector) -> std::optional<std::ranges::range_value_t<R>> {
    using T = std::ranges::range_value_t<R>;
    auto distance = [&](const T& e) { return NearestDistance(CheckedCall(selector, e), target); };
    auto passes = [&](const T& e) { return PassesNearestFilter(Filter, CheckedCall(selector, e), target); };

    // Both passes walk `candidates` afresh; with `filtered` they test the filter again on every element.
    auto search = [&](const auto& candidates, bool filtered) -> std::optional<T> {
        std::int64_t min = std::numeric_limits<std::int64_t>::max();
        bool any = false;
        for (const T& c : candidates) {
            if (filtered && !passes(c)) continue;
            any = true;
            min = std::min(min, distance(c));
        }
        if (!any && Plan == NearestPlan::SequenceViewed) throw Engine::InvalidOperationError(NoElements);
        for (const T& c : candidates)
            if ((!filtered || passes(c)) && distance(c) == min) return c;
        if (Plan == NearestPlan::ListFailing) throw Engine::InvalidOperationError(NoMatch);
        return std::nullopt;
    };

    if (Filter == NearestFilter::Any) return search(self, false);
    if (Plan == NearestPlan::SequenceViewed) return search(self, true);
    std::vector<T> candidates;
    for (const T& e : self)
        if (passes(e)) candidates.push_back(e);
    return search(candidates, false);
}

struct IdentityKey {
    constexpr std::int32_t operator()(std::int32_t v) const noexcept { return v; }
};

// Key form: the chosen element's key, or the key of the default element.
template <NearestFilter Filter, NearestPlan Plan, std::ranges::input_range R, class F>
std::int32_t NearestKey(const R& self, std::int32_t target, F& selector) {
    return CheckedCall(selector,
                       NearestElement<Filter, Plan>(self, target, selector).value_or(std::ranges::range_value_t<R>{}));
}

template <NearestFilter Filter, NearestPlan Plan, std::ranges::input_range R, class F>
std::ranges::range_value_t<R> NearestFound(const R& self, std::int32_t target, F& selector) {
    return NearestElement<Filter, Plan>(self, target, selector).value_or(std::ranges::range_value_t<R>{});
}

} // namespace Vantor::Detail

// Declares the int, key and element forms of one nearest-value member in the enclosing namespace.
#define VANTOR_NEAREST_MEMBER(Name, Filter, Plan, Receiver)                                                            \
    template <Receiver R>                                                                                              \
    requires std::same_as<std::ranges::range_value_t<R>, std::int32_t> std::int32_t Name(const R& self,                \
                                                                                         std::int32_t target) {        \
        ::Vantor::Detail::IdentityKey key;                                                                             \
        return ::Vantor::Detail::NearestKey<Filter, Plan>(self, target, key);                                          \
    }                                                                                                                  \
    template <Receiver R, class F>                                                                                     \
    requires std::convertible_to < std::invoke_result_t < F&, const std::ranges::range_value_t<R>                      \
    & >, std::int32_t > std::int32_t Name(const R& self, std::int32_t target, F&& selector) {                          \
        return ::Vantor::Detail::NearestKey<Filter, Plan>(self, target, selector);                                     \
    }                                                                                                                  \
    template <Receiver R, class F>                                                                                     \
    requires std::convertible_to < std::invoke_result_t < F&, const std::ranges::range_value_t<R>                      \
    & >, std::int32_t > std::ranges::range_value_t<R> Find##Name(const R& self, std::int32_t target, F&& selector) {   \
        return ::Vantor::Detail::NearestFound<Filter, Plan>(self, target, selector);                                   \
    }
