#pragma once
// TweenBuilder<T>: the builder facade: a value describing a from-to tween (ease, delay, loops, time source,
// callbacks) that Bind starts on the one engine. TweenBuilderEase is its own ease numbering, Linear 0.

#include "engine/tween/TweenBuilderHandle.hpp"
#include "engine/tween/TweenFactory.hpp"

#include "engine/tween/EaseNames.hpp"

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

enum class TweenBuilderEase : std::int32_t { ENGINE_EASE_NAMES(ENGINE_EASE_ENUMERATOR) };

template <Tweenable T>
class TweenBuilder {
public:
    static TweenBuilder Create(T from, T to, float duration) noexcept {
        TweenBuilder builder;
        builder._from = from;
        builder._to = to;
        builder._duration = duration;
        return builder;
    }

    // A value outside the set eases linearly.
    TweenBuilder WithEase(TweenBuilderEase ease) const {
        return With([&](TweenBuilder& b) { b._ease = ease; });
    }
    TweenBuilder WithDelay(float seconds) const {
        return With([&](TweenBuilder& b) { b._delay = seconds; });
    }
    // -1 loops without end; 0 and other negative counts play once.
    TweenBuilder WithLoops(int loops, LoopType loopType = LoopType::Restart) const {
        return With([&](TweenBuilder& b) {
            b._loops = loops;
            b._loopType = loopType;
        });
    }
    TweenBuilder WithIgnoreTimeScale(bool ignore = true) const {
        return With([&](TweenBuilder& b) { b._unscaled = ignore; });
    }
    TweenBuilder WithOnComplete(std::function<void()> callback) const {
        return With([&](TweenBuilder& b) { b._onComplete = std::move(callback); });
    }
    // Called when the tween is cancelled before it completes.
    TweenBuilder WithOnCancel(std::function<void()> callback) const {
        return With([&](TweenBuilder& b) { b._onCancel = std::move(callback); });
    }

    T from() const noexcept { return _from; }
    T to() const noexcept { return _to; }
    float duration() const noexcept { return _duration; }
    TweenBuilderEase ease() const noexcept { return _ease; }

    // Starts the tween, writing every value through the setter.
    TweenBuilderHandle Bind(std::function<void(T)> setter) const {
        if (!setter) throw ArgumentNullError("setter");
        return Start(std::move(setter));
    }
    // Starts the tween for its timing and callbacks alone.
    TweenBuilderHandle RunWithoutBinding() const { return Start({}); }

private:
    template <class F>
    TweenBuilder With(F&& change) const {
        TweenBuilder copy = *this;
        change(copy);
        return copy;
    }

    TweenBuilderHandle Start(std::function<void(T)> setter) const {
        TweenRecord& record = TweenFactory::FromTo<T>(TweenLibrary::Builders, static_cast<EaseCurve>(_ease), _from, _to,
                                                      std::move(setter), _duration);
        TweenEngine::SetDelay(record, _delay);
        TweenEngine::SetLoops(record, _loops, _loopType);
        record.unscaled = _unscaled;
        record.onComplete = _onComplete;
        if (_onCancel)
            record.finishedListeners.emplace_back(0, [cancelled = _onCancel](bool completed) {
                if (!completed) cancelled();
            });
        return TweenBuilderHandle(record.id);
    }

    T _from{};
    T _to{};
    float _duration = 0.f;
    float _delay = 0.f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    TweenBuilderEase _ease = TweenBuilderEase::Linear;
    std::function<void()> _onComplete;
    std::function<void()> _onCancel;
};

} // namespace Engine
