#pragma once
// The runtime's record of one started frame routine: its owner, its outermost coroutine, the innermost suspension
// point to resume and what it waits for.

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

#include <functional>
#include <memory>

namespace Engine {

class Component;

struct RoutineRecord {
    Component* owner = nullptr;
    std::weak_ptr<ObjectLife> ownerLife;
    Routine::Handle top;
    std::coroutine_handle<> resumePoint;
    RoutineWait wait = RoutineWait::NextFrame;
    float untilTime = 0.f;
    std::function<bool()> predicate;
    int suspendedFrame = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    // Resumes the innermost suspension point with this record as the running routine.
    void Resume(RoutineRecord*& running);
    // Ends the routine now, or right after its current step when it is the one running.
    void Stop();

    ~RoutineRecord() { Finish(); }

private:
    void Finish();
};

} // namespace Engine
