#pragma once
// Awaitable waits on the frame loop, each bound to a cancellation token: a time delay (scaled game time unless
// asked, timed in the update phase by default), frame counts, the next frame, a yield to a phase, and condition
// waits. A condition is first tested at the next run of its phase, then once per frame. A cancelled token ends a
// wait with OperationCanceledError at its first test after the cancellation (at once when cancelled beforehand).
// Outside a running runtime these tasks fail with InvalidOperationError.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Runtime.hpp"

#include <functional>

namespace Engine::Async {

// Completes once `seconds` of frame time have passed, counted from the frame after the call.
Task<void> Delay(float seconds, CancellationToken token = {}, bool ignoreTimeScale = false,
                 FramePhase phase = FramePhase::Update);
// Completes at the `frames`-th run of the phase in the frames after the call (at once for 0).
Task<void> DelayFrame(int frames, CancellationToken token = {}, FramePhase phase = FramePhase::Update);
// Completes at the first run of the phase in a later frame.
Task<void> NextFrame(CancellationToken token = {}, FramePhase phase = FramePhase::Update);
// Completes at the next run of the phase, which may still be in this frame.
Task<void> Yield(CancellationToken token = {}, FramePhase phase = FramePhase::Update);
// Completes at the first test that answers true (or false for WaitWhile); an error of the predicate ends the wait.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                     FramePhase phase = FramePhase::Update);
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                     FramePhase phase = FramePhase::Update);

} // namespace Engine::Async
