#pragma once
// TweenFactory: builds the engine records behind both facades: value tweens over a getter and a setter (float,
// int, Vector2, Vector3, Color), from-to tweens, punches and alpha fades. The facades only choose defaults.

#include "engine/core/Color.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/tween/TweenEngine.hpp"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

class TweenFactory {
public:
    // Tweens from the getter's value at the start (after any delay) to `end`.
    template <Tweenable T>
    static TweenRecord& To(TweenLibrary library, EaseCurve ease, std::function<T()> getter,
                           std::function<void(T)> setter, T end, float duration) {
        if (!getter) throw ArgumentNullError("getter");
        if (!setter) throw ArgumentNullError("setter");
        auto state = std::make_shared<Span<T>>(Span<T>{T{}, end, std::move(setter)});
        auto capture = [state, getter = std::move(getter)] { state->from = getter(); };
        return TweenEngine::Require().Create(library, duration, ease, std::move(capture), Writer(state));
    }

    // Tweens from `from` to `to`; a missing setter runs the timing and callbacks alone.
    template <Tweenable T>
    static TweenRecord& FromTo(TweenLibrary library, EaseCurve ease, T from, T to, std::function<void(T)> setter,
                               float duration) {
        if (!setter) return TweenEngine::Require().Create(library, duration, ease, {}, {});
        auto state = std::make_shared<Span<T>>(Span<T>{from, to, std::move(setter)});
        return TweenEngine::Require().Create(library, duration, ease, {}, Writer(state));
    }

    // A decaying oscillation around the start value that ends exactly on it: `vibrato` swings per second (at least
    // one out and back), each backswing `elasticity` (0..1) times the swing before it.
    static TweenRecord& Punch(TweenLibrary library, EaseCurve ease, std::function<Vector3()> getter,
                              std::function<void(Vector3)> setter, const Vector3& punch, float duration, int vibrato,
                              float elasticity);

    // Tweens only the alpha of a colour; the other channels stay as the getter reads them at each update.
    static TweenRecord& Alpha(TweenLibrary library, EaseCurve ease, std::function<Color()> getter,
                              std::function<void(Color)> setter, float endAlpha, float duration);

    // Offset of a punch at eased progress t over `swings` segments.
    static Vector3 PunchOffset(const Vector3& punch, int swings, float elasticity, float t) noexcept;

private:
    template <class T>
    struct Span {
        T from;
        T end;
        std::function<void(T)> setter;
    };

    template <class T>
    static T At(const Span<T>& span, float eased, int increments) {
        const T change = span.end - span.from;
        T value;
        // The ends are written as given; eases that swing past them (back, elastic) pass through.
        if (eased == 1.f)
            value = span.end;
        else if (eased == 0.f)
            value = span.from;
        else if constexpr (std::same_as<T, int>)
            value = span.from + static_cast<int>(std::lround(static_cast<double>(change) * eased));
        else
            value = span.from + change * eased;
        if (increments == 0) return value;
        if constexpr (std::same_as<T, int>)
            return value + change * increments;
        else
            return value + change * static_cast<float>(increments);
    }

    template <class T>
    static TweenRecord::Apply Writer(const std::shared_ptr<Span<T>>& state) {
        return [state](float eased, int increments) { state->setter(At(*state, eased, increments)); };
    }
};

} // namespace Engine
