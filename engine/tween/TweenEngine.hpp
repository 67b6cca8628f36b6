#pragma once
// TweenEngine: the one tween engine of a runtime, advanced in the frame loop's tween phase. It owns every tween and
// sequence record; both facades create, drive and kill records through it. Main thread only.

#include "engine/core/Runtime.hpp"
#include "engine/tween/TweenRecord.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class TweenEngine final : public RuntimeSystem {
public:
    TweenEngine() = default;
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The current runtime's engine, or null without a runtime.
    static TweenEngine* Current() noexcept;
    // The same, failing with InvalidOperationError without a runtime.
    static TweenEngine& Require();

    void OnPhase(FramePhase phase) override;

    // A new tween of one loop of `duration` seconds (negative or NaN counts as 0), playing from the next update.
    TweenRecord& Create(TweenLibrary library, float duration, EaseCurve ease, TweenRecord::Callback capture,
                        TweenRecord::Apply apply);
    // A sequence eases its timeline linearly until told otherwise.
    TweenRecord& CreateSequence(TweenLibrary library);

    // The live record of an id; null once killed or when the id is unknown.
    TweenRecord* Find(std::uint64_t id) const noexcept;

    // Timeline building; a tween already started, nested or dead is refused with a warning.
    void Insert(TweenRecord& sequence, double at, TweenRecord& child);
    void Append(TweenRecord& sequence, TweenRecord& child);
    void Join(TweenRecord& sequence, TweenRecord& child);
    void AppendInterval(TweenRecord& sequence, float seconds);
    void InsertCallback(TweenRecord& sequence, double at, TweenRecord::Callback callback);

    // Ends a tween: with `complete`, first jumps to its end and runs its completion. A nested tween is ended
    // through its sequence only.
    void Kill(TweenRecord& record, bool complete = false);
    // Ends a tween where it is, then runs its completion callback (the value is not moved to its end).
    void KillWithCompleteCallback(TweenRecord& record);
    // Jumps to the end and completes; without `sequenceCallbacks`, callbacks on a sequence's timeline that the jump
    // passes are skipped.
    void Complete(TweenRecord& record, bool sequenceCallbacks = true);
    // Kills every top-level tween of one facade; returns how many were killed.
    int KillAll(TweenLibrary library, bool complete = false);

    static void SetLoops(TweenRecord& record, int loops, LoopType loopType) noexcept;
    static void SetDelay(TweenRecord& record, float seconds) noexcept;
    static void SetLink(TweenRecord& record, const Object& object, LinkBehaviour behaviour) noexcept;
    // Seconds of one loop, or of all loops (infinity without end), delays excluded.
    static double Duration(const TweenRecord& record, bool includeLoops) noexcept;

    // Live top-level tweens and sequences of one facade.
    std::size_t ActiveCount(TweenLibrary library) const noexcept;

private:
    void Update(TweenRecord& record, double dt);
    void Begin(TweenRecord& record);
    void Advance(TweenRecord& record, double dt);
    void Finish(TweenRecord& record);
    void Render(TweenRecord& record, int loop, double position);
    void RenderSequence(TweenRecord& sequence, int loop, double position);
    void RenderChild(TweenRecord& child, double local);
    void Rewind(TweenRecord& sequence);
    void StepComplete(TweenRecord& record);
    void MarkDead(TweenRecord& record);
    bool IsDetached(const TweenRecord& record) const noexcept;
    bool IsHeld(const TweenRecord& record) const noexcept;
    bool CanEdit(const TweenRecord& sequence) const;
    bool CanNest(const TweenRecord& sequence, const TweenRecord& child) const;
    void Guarded(TweenRecord& record, const std::function<void()>& step);
    void Collect();
    void Invoke(const TweenRecord::Callback& callback);

    std::unordered_map<std::uint64_t, std::unique_ptr<TweenRecord>> _records;
    std::vector<TweenRecord*> _topLevel; // update order
    std::size_t _deadCount = 0;
    int _busy = 0; // inside an update or a callback: records must not be freed
    bool _muteSequenceCallbacks = false;
};

} // namespace Engine
