#include "Scripts/Runtime/Core/BaseGameStage.hpp"

#include "engine/core/Errors.hpp"

namespace Vantor {

Engine::Task<void> BaseGameStage<>::MainTask(Engine::CancellationToken ct) {
    // The stage may be destroyed while an entry runs; it is only touched again while it lives.
    const Engine::Ref<BaseGameStage<>> self(this);
    try {
        for (std::size_t index = 0; self && index < _gameDatas.size(); ++index) {
            const GameData entry = _gameDatas[index];
            BaseGameSystem<>* game = entry.game();
            const Engine::Ref<BaseGameSystem<>> gameRef(game);
            ct.ThrowIfCancellationRequested();
            if (const auto& pre = entry.InitializeTask()) co_await pre->PlayTask(ct);
            ct.ThrowIfCancellationRequested();
            // The entry's pre-step runs even when the entry names no game system (or lost it meanwhile).
            if (!gameRef) throw Engine::NullReferenceError("A stage entry has no game system.");
            co_await gameRef->MainTask(ct);
            ct.ThrowIfCancellationRequested();
            if (gameRef->isCleared())
                co_await gameRef->ClearedTask(ct);
            else
                co_await gameRef->FailedTask(ct);
        }
    } catch (...) {
        // Any failure of an entry ends the stage quietly; the controller goes on with its own steps.
    }
}

} // namespace Vantor
