#pragma once
// RxTickSystem: the runtime system behind the tick streams: it pushes one tick per physics step (after the fixed
// update steps), per frame in the update phase, in the late-update phase and at the end of the frame. A subscriber
// that throws is logged and the others still get the tick.

#include "engine/core/Runtime.hpp"
#include "engine/rx/Subject.hpp"
#include "engine/rx/Unit.hpp"

namespace Engine {

class RxTickSystem final : public RuntimeSystem {
public:
    void OnPhase(FramePhase phase) override;

    // The tick stream of one of the four tick phases; throws InvalidOperationError outside a runtime or for a phase
    // that has no ticks.
    static Observable<Unit> Ticks(FramePhase phase);

private:
    Subject<Unit>* SubjectOf(FramePhase phase) noexcept;

    Subject<Unit> _fixedStep;
    Subject<Unit> _update;
    Subject<Unit> _lateUpdate;
    Subject<Unit> _endOfFrame;
};

} // namespace Engine
