#pragma once
// BaseSingleGameController<T>: a controller that plays a level by itself, without a stage: Initialize, MainTask and
// FinishedTask, then ClearedTask or FailedTask by isCleared unless isOnlyFinishTask.

#include "Scripts/Custom/Core/SingletonSerializedComponent.hpp"
#include "Scripts/Runtime/Core/SequenceCancellation.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vantor {

template <class T>
class BaseSingleGameController : public SingletonSerializedComponent<T> {
public:
    bool isCleared() const noexcept { return _isCleared; }

    virtual Engine::Task<void> FinishedTask(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<void> ClearedTask(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<void> FailedTask(Engine::CancellationToken ct) = 0;

protected:
    BaseSingleGameController() = default;

    // True ends the sequence after FinishedTask.
    virtual bool isOnlyFinishTask() const = 0;
    virtual void Initialize() = 0;
    virtual Engine::Task<void> MainTask(Engine::CancellationToken ct) = 0;

    void isCleared(bool value) noexcept { _isCleared = value; }

    void OnComponentEnabled() override { RunSequence(_cancellation.Renew()).Forget(); }
    void OnComponentStarted() override {}
    // Requests cancellation of the running sequence.
    virtual void Cancel() { _cancellation.Cancel(); }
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
            Initialize();
            ct.ThrowIfCancellationRequested();
            co_await MainTask(ct);
            ct.ThrowIfCancellationRequested();
            co_await FinishedTask(ct);
            ct.ThrowIfCancellationRequested();
            if (isOnlyFinishTask()) co_return;
            if (_isCleared)
                co_await ClearedTask(ct);
            else
                co_await FailedTask(ct);
        } catch (...) {
            // A failed or cancelled sequence ends quietly and leaves the controller idle.
        }
    }

    bool _isCleared = false;
    SequenceCancellation _cancellation;
};

} // namespace Vantor
