/*
 * Turns the runtime's phase callbacks into hot streams, with one subject for each phase that has
 * ticks. OnPhase pushes into the subject that SubjectOf picks, and Ticks hands out the read-only
 * side of the same subject. A null from SubjectOf marks a phase without ticks, which OnPhase skips
 * and Ticks refuses.
 */
#include "engine/rx/RxTickSystem.hpp"

#include "engine/core/Log.hpp"

namespace Engine {
namespace {

// The comma expression runs the registration during static initialisation and then yields true.
const bool registered = (Runtime::RegisterSystemFactory(200, [] { return std::make_unique<RxTickSystem>(); }), true);

} // namespace

Subject<Unit>* RxTickSystem::SubjectOf(FramePhase phase) noexcept {
    switch (phase) {
    case FramePhase::BeforeFixedStep:
        return &_fixedStep;
    case FramePhase::Update:
        return &_update;
    case FramePhase::LateUpdate:
        return &_lateUpdate;
    case FramePhase::EndOfFrame:
        return &_endOfFrame;
    default:
        return nullptr;
    }
}

void RxTickSystem::OnPhase(FramePhase phase) {
    Subject<Unit>* subject = SubjectOf(phase);
    if (!subject) return;
    // The subject rethrows only after reaching its subscribers, and only the first error, so one
    // push logs at most one line.
    try {
        subject->OnNext(Unit{});
    } catch (const std::exception& error) {
        Log::Error(std::string("Tick subscriber: ") + error.what());
    } catch (...) {
        Log::Error("Tick subscriber: unknown exception");
    }
}

Observable<Unit> RxTickSystem::Ticks(FramePhase phase) {
    if (!Runtime::HasCurrent()) throw InvalidOperationError("Tick streams need a running runtime; none is running.");
    Subject<Unit>* subject = Runtime::Current().System<RxTickSystem>().SubjectOf(phase);
    if (!subject) throw std::invalid_argument("There are no ticks in this frame phase.");
    return subject->AsObservable();
}

} // namespace Engine
