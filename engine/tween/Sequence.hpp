#pragma once
// Sequence: handle to a timeline of tweens, intervals and callbacks that plays as one tween. Build it before it
// starts (before the next tween update); tweens added to it are driven by it from then on.

#include "engine/tween/Tween.hpp"

namespace Engine {

class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() noexcept = default;
    explicit Sequence(std::uint64_t id) noexcept : TweenHandle(id) {}

    // Plays the tween after everything already in the sequence.
    Sequence& Append(const Tween& tween);
    // Plays the tween together with the last appended one (from the start when nothing was appended).
    Sequence& Join(const Tween& tween);
    // Plays the tween at a time on the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    template <class F>
    Sequence& Combine(const Tween& tween, F&& combine);
};

} // namespace Engine
