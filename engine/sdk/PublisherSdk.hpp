#pragma once
// The publisher SDK layer: initialise, a ready listener that fires a few frames later, and level events.
// Events are kept in memory and appended as JSON lines to "sdk-events.jsonl" in the data folder; nothing goes out.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LevelType { Regular, Bonus, Tutorial };

enum class SdkEventKind { LevelStarted, LevelCompleted, LevelFailed };

struct SdkEvent {
    SdkEventKind kind = SdkEventKind::LevelStarted;
    LevelType type = LevelType::Regular;
    std::int64_t levelNumber = 0;
    std::string customText;
    std::int64_t frame = 0;    // Tick calls before the event
    std::int64_t sequence = 0; // 1 for the first event since the last reset
};

// Main thread only: the frame loop calls Tick once a frame, game code calls the rest.
class PublisherSdk {
public:
    static constexpr std::string_view EventFileName = "sdk-events.jsonl";

    // The process-wide SDK.
    static PublisherSdk& Instance();
    // Gives the process-wide SDK a fresh state (listeners, events, readiness); the event file is left as it is.
    static void Reset();

    PublisherSdk() = default;

    // Starts the SDK; it turns ready on the readyDelayTicks-th Tick after this call. A second call does nothing.
    void Initialize();
    // Listeners run once each, in the order added, on the Tick that makes the SDK ready. One added once the SDK is
    // ready runs on the next Tick, never inside this call, so callers see the same order of events either way.
    void AddReadyListener(std::function<void()> listener);
    bool IsReady() const noexcept { return _ready; }
    bool IsInitialized() const noexcept { return _initialized; }
    // Must be called before Initialize; at least 1.
    void SetReadyDelayTicks(int ticks);
    void Tick();

    // Each records the event, appends it to the event file, then runs the callback if one is given.
    void LevelStarted(LevelType type, std::int64_t levelNumber, std::function<void()> callback = {},
                      std::string customText = {});
    void LevelCompleted(LevelType type, std::int64_t levelNumber, std::function<void()> callback = {},
                        std::string customText = {});
    void LevelFailed(LevelType type, std::int64_t levelNumber, std::function<void()> callback = {},
                     std::string customText = {});

    const std::vector<SdkEvent>& Events() const noexcept { return _events; }

    static std::string_view KindName(SdkEventKind kind) noexcept;
    static std::string_view TypeName(LevelType type) noexcept;

private:
    void Record(SdkEventKind kind, LevelType type, std::int64_t levelNumber, std::function<void()> callback,
                std::string customText);
    void Append(const SdkEvent& event) const;

    int _readyDelayTicks = 1;
    int _ticksUntilReady = 0;
    bool _initialized = false;
    bool _ready = false;
    std::int64_t _frame = 0;
    std::vector<std::function<void()>> _pendingListeners;
    std::vector<SdkEvent> _events;
};

} // namespace Engine
