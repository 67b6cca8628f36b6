#pragma once
// GameManager: fixes the frame rate and the portrait orientation and starts the publisher SDK. Its nested Api
// reports level start, completion and failure, each held back until the SDK is ready.

#include "Scripts/Custom/Core/SingletonComponent.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

#include <cstdint>

namespace Vantor::Manager {

class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr int TargetFrameRate = 60;

    class Api {
    public:
        // Adds the shared ready listener and starts the SDK.
        void Initialize();

        // Each waits, on the frame loop, until the SDK is ready, then sends its event; a token cancelled first
        // drops the event and ends the task with the cancellation error. Callers start and forget them.
        static Engine::Task<void> NotifyGameStartTask(std::int32_t levelNo, Engine::CancellationToken ct);
        static Engine::Task<void> NotifyGameClearedTask(std::int32_t levelNo, Engine::CancellationToken ct);
        static Engine::Task<void> NotifyGameFailedTask(std::int32_t levelNo, Engine::CancellationToken ct);

        static bool isInitialized() noexcept { return _isInitialized; }

    private:
        static void RegisterReset();

        // Set by the ready listener; cleared only when a new runtime starts.
        static inline bool _isInitialized = false;
    };

    bool isKeepAcrossScenes() const override { return true; }

protected:
    void OnComponentCreated() override;

private:
    Api _api;
};

} // namespace Vantor::Manager
