#pragma once
// BaseStageGameController<T>: the scene's level controller base. Each enabling starts one sequence: its own
// InitializeTask, a wait for a stage, the stage's InitializeTask and MainTask, then FinishedTask.

#include "Scripts/Custom/Core/SingletonSerializedComponent.hpp"
#include "Scripts/Runtime/Core/BaseGameStage.hpp"
#include "Scripts/Runtime/Core/SequenceCancellation.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/FrameWaits.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vantor {

template <class T>
class BaseStageGameController : public SingletonSerializedComponent<T> {
public:
    BaseGameStage<>* stage() const noexcept { return _stage.Get(); }

    // Requests cancellation of the running sequence.
    void Cancel() { _cancellation.Cancel(); }

protected:
    BaseStageGameController() = default;

    // Must set stage, now or later: the sequence waits for it.
    virtual Engine::Task<void> InitializeTask(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<void> FinishedTask(Engine::CancellationToken ct) = 0;

    void stage(BaseGameStage<>* value) noexcept { _stage = Engine::Ref<BaseGameStage<>>(value); }

    void OnComponentEnabled() override { RunSequence(_cancellation.Renew()).Forget(); }
    void OnComponentStarted() override {}
    void OnComponentDestroyed() override {
        SingletonSerializedComponent<T>::OnComponentDestroyed();
        _cancellation.Cancel();
        // Every tween goes, not only this controller's: the level they animated is being torn down.
        Engine::Tweens::KillAll(false);
        this->Destroy();
    }

private:
    // Every member access follows a token test: the token is cancelled before this component can be freed.
    Engine::Task<void> RunSequence(Engine::CancellationToken ct) {
        try {
            ct.ThrowIfCancellationRequested();
            co_await InitializeTask(ct);
            ct.ThrowIfCancellationRequested();
            co_await Engine::Async::WaitUntil([this] { return static_cast<bool>(_stage); }, ct);
            ct.ThrowIfCancellationRequested();
            co_await _stage->InitializeTask(ct);
            ct.ThrowIfCancellationRequested();
            co_await _stage->MainTask(ct);
            ct.ThrowIfCancellationRequested();
            co_await FinishedTask(ct);
        } catch (...) {
            // A failed or cancelled sequence ends quietly and leaves the controller idle.
        }
    }

    Engine::Ref<BaseGameStage<>> _stage;
    SequenceCancellation _cancellation;
};

} // namespace Vantor
