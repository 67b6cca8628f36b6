#pragma once
// TweenHandle<Self>: the chainable handle that the tween-and-sequence facade hands out, shared by Tween and
// Sequence. It holds an id only: every call on a killed tween (or without a runtime) does nothing.

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/tween/TweenSettings.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

template <class Self>
class TweenHandle {
public:
    using Callback = std::function<void()>;

    std::uint64_t id() const noexcept { return _id; }
    // The engine's record while the tween lives, else null.
    TweenRecord* Resolve() const noexcept {
        TweenEngine* engine = TweenEngine::Current();
        return engine && _id ? engine->Find(_id) : nullptr;
    }

    // Alive: not yet completed or killed.
    bool IsActive() const noexcept { return Resolve() != nullptr; }
    // Alive and not paused (a nested tween follows its outermost sequence).
    bool IsPlaying() const noexcept {
        const TweenRecord* record = Resolve();
        while (record && record->parent)
            record = record->parent;
        return record && record->playing;
    }
    // Seconds of one loop, or of all loops (infinity without end); 0 once killed.
    double Duration(bool includeLoops = true) const noexcept {
        const TweenRecord* record = Resolve();
        return record ? TweenEngine::Duration(*record, includeLoops) : 0.0;
    }
    Ease ease() const noexcept {
        const TweenRecord* record = Resolve();
        return record ? static_cast<Ease>(static_cast<std::int32_t>(record->ease) + 1) : Ease::Unset;
    }
    const EaseParameters* easeParameters() const noexcept {
        const TweenRecord* record = Resolve();
        return record ? &record->easeParameters : nullptr;
    }

    Self& SetEase(Ease ease) {
        return Edit([&](TweenRecord& r) { r.ease = TweenSettings::CurveOf(ease); });
    }
    Self& SetEase(Ease ease, float overshoot) {
        return Edit([&](TweenRecord& r) {
            r.ease = TweenSettings::CurveOf(ease);
            r.easeParameters.overshoot = overshoot;
        });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Edit([&](TweenRecord& r) {
            r.ease = TweenSettings::CurveOf(ease);
            r.easeParameters.amplitude = amplitude;
            r.easeParameters.period = period;
        });
    }
    // -1 loops without end; 0 and other negative counts play once.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        return Edit([&](TweenRecord& r) { TweenEngine::SetLoops(r, loops, loopType); });
    }
    // Set before the tween joins a sequence; a delay inside a sequence shifts it on the timeline.
    Self& SetDelay(float seconds) {
        return Edit([&](TweenRecord& r) { TweenEngine::SetDelay(r, seconds); });
    }
    // True: advanced by unscaled time, so it runs on while the time scale is 0.
    Self& SetUpdate(bool isIndependentUpdate) {
        return Edit([&](TweenRecord& r) { r.unscaled = isIndependentUpdate; });
    }
    Self& SetLink(const SceneObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        return Edit([&](TweenRecord& r) { TweenEngine::SetLink(r, object, behaviour); });
    }

    Self& OnStart(Callback callback) { return SetCallback(&TweenRecord::onStart, std::move(callback)); }
    Self& OnUpdate(Callback callback) { return SetCallback(&TweenRecord::onUpdate, std::move(callback)); }
    Self& OnStepComplete(Callback callback) { return SetCallback(&TweenRecord::onStepComplete, std::move(callback)); }
    Self& OnComplete(Callback callback) { return SetCallback(&TweenRecord::onComplete, std::move(callback)); }
    Self& OnKill(Callback callback) { return SetCallback(&TweenRecord::onKill, std::move(callback)); }

    Self& Pause() {
        return Edit([](TweenRecord& r) { r.playing = false; });
    }
    Self& Play() {
        return Edit([](TweenRecord& r) { r.playing = true; });
    }
    // Ends the tween; with `complete` it first jumps to its end value and runs its completion callbacks.
    void Kill(bool complete = false) {
        if (TweenRecord* record = Resolve()) TweenEngine::Require().Kill(*record, complete);
    }
    // Ends the tween where it is and runs its completion callback.
    void KillWithCompleteCallback() {
        if (TweenRecord* record = Resolve()) TweenEngine::Require().KillWithCompleteCallback(*record);
    }
    // Jumps to the end, runs the completion callbacks and ends the tween (one without end: at its loop's end);
    // without `sequenceCallbacks`, a sequence's timeline callbacks that the jump passes are skipped.
    void Complete(bool sequenceCallbacks = true) {
        if (TweenRecord* record = Resolve()) TweenEngine::Require().Complete(*record, sequenceCallbacks);
    }

    // Awaiters: called once when the tween ends, with whether it completed; not called after removal. Returns 0
    // (and never calls) when the tween is already over.
    std::uint64_t AddFinishedListener(std::function<void(bool completed)> listener) {
        TweenRecord* record = Resolve();
        if (!record || !listener) return 0;
        static std::atomic<std::uint64_t> nextListener{1};
        const std::uint64_t listenerId = nextListener.fetch_add(1, std::memory_order_relaxed);
        record->finishedListeners.emplace_back(listenerId, std::move(listener));
        return listenerId;
    }
    void RemoveFinishedListener(std::uint64_t listenerId) noexcept {
        TweenRecord* record = Resolve();
        if (record && listenerId != 0)
            std::erase_if(record->finishedListeners, [&](const auto& entry) { return entry.first == listenerId; });
    }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) noexcept { return a._id == b._id; }

protected:
    TweenHandle() noexcept = default;
    explicit TweenHandle(std::uint64_t id) noexcept : _id(id) {}

private:
    template <class F>
    Self& Edit(F&& edit) {
        if (TweenRecord* record = Resolve()) edit(*record);
        return static_cast<Self&>(*this);
    }
    Self& SetCallback(Callback TweenRecord::*slot, Callback callback) {
        return Edit([&](TweenRecord& r) { r.*slot = std::move(callback); });
    }

    std::uint64_t _id = 0;
};

} // namespace Engine
