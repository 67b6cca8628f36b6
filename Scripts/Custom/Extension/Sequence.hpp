#pragma once
// Sequence<T>: the lazy sequence the sequence extensions hand back. It holds only how to start a walk; every walk
// (every begin()) starts afresh from the arguments it was made with and walks its sources again.

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>

namespace Vantor {

template <class T>
class Sequence {
public:
    // Hands out the next element of one walk, or nothing once the walk is over.
    using Cursor = std::function<std::optional<T>()>;
    using Start = std::function<Cursor()>;

    explicit Sequence(Start start) : _start(std::move(start)) {}

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Cursor cursor) : _cursor(std::make_shared<Cursor>(std::move(cursor))) { ++*this; }

        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        iterator& operator++() {
            _current = (*_cursor)();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return !it._current; }

    private:
        std::shared_ptr<Cursor> _cursor;
        std::optional<T> _current;
    };

    iterator begin() const { return iterator(_start()); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    Start _start;
};

namespace Detail {

// A cursor over any range kept alive by `source`; each call of the returned start function walks it anew.
template <class T, class V>
typename Sequence<T>::Cursor WalkOf(const std::shared_ptr<V>& source) {
    using It = decltype(std::ranges::begin(*source));
    struct State {
        std::shared_ptr<V> source;
        std::optional<It> it;
        bool done = false;
    };
    auto state = std::make_shared<State>(State{source, std::nullopt});
    return [state]() -> std::optional<T> {
        if (state->done) return std::nullopt;
        if (!state->it)
            state->it = std::ranges::begin(*state->source);
        else
            ++*state->it;
        if (*state->it == std::ranges::end(*state->source)) {
            state->done = true;
            return std::nullopt;
        }
        return T(**state->it);
    };
}

// Keeps an lvalue source by reference and an rvalue source by value, as a view.
template <std::ranges::viewable_range R>
auto KeepSource(R&& source) {
    using V = std::views::all_t<R>;
    return std::make_shared<V>(std::views::all(std::forward<R>(source)));
}

} // namespace Detail
} // namespace Vantor
