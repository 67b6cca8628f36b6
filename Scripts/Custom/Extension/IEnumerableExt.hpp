#pragma once
// Operations over sequences: anything walkable from the start (std containers, views, Sequence<T>); no member uses
// a count or an index. Lazy members return a Sequence<T> that walks its source again on every walk, so a source
// must allow a second walk; an lvalue source is kept by reference and must outlive the result.

#include "Scripts/Custom/Core/CheckedCall.hpp"
#include "Scripts/Custom/Extension/Detail/ListAccess.hpp"
#include "Scripts/Custom/Extension/Sequence.hpp"
#include "engine/core/Errors.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Vantor::IEnumerableExt {

template <class R>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<R>>;

// An action on the element, or on the element and its index; returns the very sequence it was given.
template <std::ranges::input_range R, class A>
R& ForEach(R& self, A&& action) {
    int index = 0;
    for (auto&& e : self) {
        if constexpr (std::invocable<A&, decltype(e), int>)
            Detail::CheckedCall(action, e, index++);
        else
            Detail::CheckedCall(action, e);
    }
    return self;
}

template <std::ranges::input_range R>
bool IsEmpty(const R& self) {
    return std::ranges::begin(self) == std::ranges::end(self);
}

template <std::ranges::input_range R>
bool IsNullOrEmpty(const R* self) {
    return self == nullptr || IsEmpty(*self);
}

template <std::ranges::input_range R>
bool IsNotNullOrEmpty(const R* self) {
    return !IsNullOrEmpty(self);
}

// The sequence itself, or a shared empty one of its type when it is null.
template <std::ranges::input_range R>
requires std::default_initializable<R>
const R& DefaultIfNull(const R* self) {
    static const R empty{};
    return self ? *self : empty;
}

namespace Impl {
// A lazy sequence whose every walk runs `step` over a fresh walk of the kept source. `step(next)` gets the
// source's cursor and returns the next element it hands out.
template <class T, class R, class MakeStep>
Sequence<T> Lazy(R&& source, MakeStep makeStep) {
    auto kept = Detail::KeepSource(std::forward<R>(source));
    using Source = ElementOf<R>;
    return Sequence<T>([kept, makeStep]() ->
                       typename Sequence<T>::Cursor { return makeStep(Detail::WalkOf<Source>(kept)); });
}

template <class R, class P>
Sequence<ElementOf<R>> Where(R&& source, P predicate) {
    using T = ElementOf<R>;
    return Lazy<T>(std::forward<R>(source), [predicate](auto next) {
        return [next, predicate]() mutable -> std::optional<T> {
            for (auto e = next(); e; e = next())
                if (Detail::CheckedCall(predicate, *e)) return e;
            return std::nullopt;
        };
    });
}

template <class R, class F, bool Largest>
auto ExtremeKey(const R& self, F& selector) {
    using Key = std::remove_cvref_t<std::invoke_result_t<F&, const ElementOf<R>&>>;
    std::optional<Key> best;
    for (const auto& e : self) {
        Key key = Detail::CheckedCall(selector, e);
        if (!best || (Largest ? Detail::CompareKeys(*best, key) < 0 : Detail::CompareKeys(key, *best) < 0))
            best = std::move(key);
    }
    if (!best) throw Engine::InvalidOperationError("Sequence contains no elements");
    return *best;
}

template <bool Largest, class R, class F>
ElementOf<R> ElementBy(const R& self, F& selector) {
    const auto extreme = ExtremeKey<R, F, Largest>(self, selector);
    for (const auto& e : self)
        if (Detail::CompareKeys<decltype(extreme)>(Detail::CheckedCall(selector, e), extreme) == 0) return e;
    return ElementOf<R>{};
}

template <bool Largest, class R, class F>
Sequence<ElementOf<R>> ElementsBy(R&& self, F selector) {
    auto extreme = ExtremeKey<std::remove_cvref_t<R>, F, Largest>(self, selector);
    return Where(std::forward<R>(self), [selector, extreme](const auto& e) {
        return Detail::CompareKeys<decltype(extreme)>(Detail::CheckedCall(selector, e), extreme) == 0;
    });
}
} // namespace Impl

// Skips page * count elements (wrapping in 32 bits), then yields at most count.
template <std::ranges::viewable_range R>
Sequence<ElementOf<R>> Pager(R&& self, std::int32_t page, std::int32_t count) {
    using T = ElementOf<R>;
    const auto skip = static_cast<std::int32_t>(static_cast<std::uint32_t>(page) * static_cast<std::uint32_t>(count));
    return Impl::Lazy<T>(std::forward<R>(self), [skip, count](auto next) {
        return [next, skip, count, index = std::int64_t{0}]() mutable -> std::optional<T> {
            for (; index < skip; ++index)
                if (!next()) return std::nullopt;
            if (index - std::max(skip, 0) >= count) return std::nullopt;
            ++index;
            return next();
        };
    });
}

// Drops absent elements (null pointers, empty optionals); plain values always pass. An optional is absent only when
// it is empty: what it holds is its value, a null pointer too.
template <std::ranges::viewable_range R>
Sequence<ElementOf<R>> NotNull(R&& self) {
    return Impl::Where(std::forward<R>(self), [](const auto& e) {
        if constexpr (requires { e.has_value(); })
            return e.has_value();
        else if constexpr (requires { e == nullptr; })
            return !(e == nullptr);
        else
            return true;
    });
}

template <std::ranges::viewable_range R, class P>
Sequence<ElementOf<R>> WhereNot(R&& self, P predicate) {
    return Impl::Where(std::forward<R>(self),
                       [predicate](const auto& e) { return !Detail::CheckedCall(predicate, e); });
}

namespace Impl {
// The keys seen so far: hashed where the key has a hash, else ordered, else compared one by one.
template <class Key>
class SeenKeys {
public:
    bool Insert(const Key& key) {
        if constexpr (requires { _keys.insert(key).second; }) {
            return _keys.insert(key).second;
        } else {
            if (std::ranges::find(_keys, key) != _keys.end()) return false;
            _keys.push_back(key);
            return true;
        }
    }

private:
    static auto Store() {
        if constexpr (requires(const Key& k) { std::hash<Key>{}(k); })
            return std::unordered_set<Key>{};
        else if constexpr (requires(const Key& k) { k < k; })
            return std::set<Key>{};
        else
            return std::vector<Key>{};
    }
    decltype(Store()) _keys;
};
} // namespace Impl

// The first element of each key, in sequence order; each walk starts with no key seen.
template <std::ranges::viewable_range R, class F>
Sequence<ElementOf<R>> Distinct(R&& self, F selector) {
    using T = ElementOf<R>;
    using Key = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    return Impl::Lazy<T>(std::forward<R>(self), [selector](auto next) {
        return [next, selector, seen = Impl::SeenKeys<Key>{}]() mutable -> std::optional<T> {
            for (auto e = next(); e; e = next())
                if (seen.Insert(Detail::CheckedCall(selector, *e))) return e;
            return std::nullopt;
        };
    });
}

template <std::ranges::input_range R, std::ranges::input_range S, class F>
bool SequenceEqual(const R& self, const S& second, F&& selector) {
    auto a = std::ranges::begin(self);
    auto b = std::ranges::begin(second);
    for (; a != std::ranges::end(self) && b != std::ranges::end(second); ++a, ++b)
        if (!(Detail::CheckedCall(selector, *a) == Detail::CheckedCall(selector, *b))) return false;
    return a == std::ranges::end(self) && b == std::ranges::end(second);
}

// The first element whose key equals the extreme key; two walks. An empty sequence raises InvalidOperationError.
template <std::ranges::input_range R, class F>
ElementOf<R> MaxBy(const R& self, F&& selector) {
    return Impl::ElementBy<true>(self, selector);
}
template <std::ranges::input_range R, class F>
ElementOf<R> MinBy(const R& self, F&& selector) {
    return Impl::ElementBy<false>(self, selector);
}

// Every element carrying the extreme key; the extreme is fixed at the call, the filtering is lazy.
template <std::ranges::viewable_range R, class F>
Sequence<ElementOf<R>> MaxElementsBy(R&& self, F selector) {
    return Impl::ElementsBy<true>(std::forward<R>(self), std::move(selector));
}
template <std::ranges::viewable_range R, class F>
Sequence<ElementOf<R>> MinElementsBy(R&& self, F selector) {
    return Impl::ElementsBy<false>(std::forward<R>(self), std::move(selector));
}

// The given values first, then the sequence.
template <std::ranges::viewable_range R, class... V>
requires(std::convertible_to<V, ElementOf<R>>&&...) Sequence<ElementOf<R>> StartWith(R&& self, V&&... value) {
    using T = ElementOf<R>;
    auto head = std::make_shared<const std::vector<T>>(std::vector<T>{T(std::forward<V>(value))...});
    return Impl::Lazy<T>(std::forward<R>(self), [head](auto next) {
        return [next, head, index = std::size_t{0}]() mutable -> std::optional<T> {
            if (index < head->size()) return (*head)[index++];
            return next();
        };
    });
}

// Every element of sources[0], then of sources[1], and so on.
template <std::ranges::input_range S>
Sequence<ElementOf<S>> Concat(std::vector<S> sources) {
    using T = ElementOf<S>;
    auto kept = std::make_shared<const std::vector<S>>(std::move(sources));
    return Sequence<T>([kept]() -> typename Sequence<T>::Cursor {
        return [kept, index = std::size_t{0}, next = typename Sequence<T>::Cursor{}]() mutable -> std::optional<T> {
            while (index < kept->size()) {
                if (!next) next = Detail::WalkOf<T>(std::make_shared<std::views::all_t<const S&>>((*kept)[index]));
                if (auto e = next()) return e;
                next = nullptr;
                ++index;
            }
            return std::nullopt;
        };
    });
}

// The sequence followed by one more value.
template <std::ranges::viewable_range R>
Sequence<ElementOf<R>> Concat(R&& first, ElementOf<R> second) {
    using T = ElementOf<R>;
    return Impl::Lazy<T>(std::forward<R>(first), [second](auto next) {
        return [next, second, done = false]() mutable -> std::optional<T> {
            if (auto e = next()) return e;
            if (done) return std::nullopt;
            done = true;
            return second;
        };
    });
}

// Consecutive pieces of `size` elements, the last one shorter. Each piece is lazy and walks the source again
// up to its start. A size below 1 would never advance, so it is refused at the call.
template <std::ranges::viewable_range R>
Sequence<Sequence<ElementOf<R>>> Chunks(R&& self, std::int32_t size) {
    using T = ElementOf<R>;
    if (size < 1) throw std::invalid_argument("size must be at least 1");
    auto kept = Detail::KeepSource(std::forward<R>(self));
    auto piece = [kept, size](std::int64_t first) {
        return Sequence<T>([kept, size, first]() -> typename Sequence<T>::Cursor {
            return
                [next = Detail::WalkOf<T>(kept), size, first, index = std::int64_t{0}]() mutable -> std::optional<T> {
                    for (; index < first; ++index)
                        if (!next()) return std::nullopt;
                    if (index++ >= first + size) return std::nullopt;
                    return next();
                };
        });
    };
    return Sequence<Sequence<T>>([kept, piece, size]() -> typename Sequence<Sequence<T>>::Cursor {
        return [kept, piece, size, first = std::int64_t{0}]() mutable -> std::optional<Sequence<T>> {
            auto probe = std::ranges::begin(*kept);
            for (std::int64_t i = 0; i < first && probe != std::ranges::end(*kept); ++i)
                ++probe;
            if (probe == std::ranges::end(*kept)) return std::nullopt;
            auto chunk = piece(first);
            first += size;
            return chunk;
        };
    });
}

namespace Impl {
// Seeded from the system's random source once per process, so draws differ from run to run.
inline std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
} // namespace Impl

// One element drawn with probability proportional to its weight; the default value when all weights are 0.
// A total beyond 32 bits raises std::overflow_error, a negative one std::out_of_range.
template <std::ranges::input_range R, class F>
ElementOf<R> RandomAtWeight(const R& self, F&& selector) {
    std::int64_t total = 0;
    for (const auto& e : self) {
        total += Detail::CheckedCall(selector, e);
        if (total > std::numeric_limits<std::int32_t>::max() || total < std::numeric_limits<std::int32_t>::min())
            throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    }
    if (total < 0) throw std::out_of_range("The total weight must not be negative.");
    const std::int64_t draw =
        total == 0 ? 0 : std::uniform_int_distribution<std::int64_t>(0, total - 1)(Impl::Random());
    std::int64_t running = 0;
    for (const auto& e : self) {
        running += Detail::CheckedCall(selector, e);
        if (draw < running) return e;
    }
    return ElementOf<R>{};
}

} // namespace Vantor::IEnumerableExt
