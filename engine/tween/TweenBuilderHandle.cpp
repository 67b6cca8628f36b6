/*
 * Forwards each call on a builder tween to a temporary Tween with the same id, so both facades
 * share one lookup and one listener list; the static calls go to the engine directly, limited to
 * TweenLibrary::Builders.
 */
#include "engine/tween/TweenBuilderHandle.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace Engine {

// Listener bookkeeping is the same as the other facade's; one shared handle does it.
TweenRecord* TweenBuilderHandle::Resolve() const noexcept {
    return Tween(_id).Resolve();
}

bool TweenBuilderHandle::IsPlaying() const noexcept {
    return Tween(_id).IsPlaying();
}

// A cancel callback set on the builder is one of the finished listeners and runs when they are
// told false.
void TweenBuilderHandle::Cancel() {
    Tween(_id).Kill();
}

void TweenBuilderHandle::Complete() {
    Tween(_id).Complete();
}

std::uint64_t TweenBuilderHandle::AddFinishedListener(std::function<void(bool completed)> listener) {
    return Tween(_id).AddFinishedListener(std::move(listener));
}

void TweenBuilderHandle::RemoveFinishedListener(std::uint64_t listenerId) noexcept {
    Tween(_id).RemoveFinishedListener(listenerId);
}

int TweenBuilderHandle::CancelAll() {
    TweenEngine* engine = TweenEngine::Current();
    return engine ? engine->KillAll(TweenLibrary::Builders) : 0;
}

int TweenBuilderHandle::ActiveCount() noexcept {
    TweenEngine* engine = TweenEngine::Current();
    return engine ? static_cast<int>(engine->ActiveCount(TweenLibrary::Builders)) : 0;
}

} // namespace Engine
