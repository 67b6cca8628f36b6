/*
 * Keeps one process-wide object that counts ticks until it is ready and records level events.
 * Initialize starts the countdown, and Tick advances it and runs the queued listeners. Level
 * events do not wait for readiness: Record stores each in memory, Append writes it to the event
 * file as one JSON line, and the caller's callback runs last.
 */
#include "engine/sdk/PublisherSdk.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/DataFolder.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// One listener or callback that throws must not keep the others from running.
void RunGuarded(const std::function<void()>& callback, std::string_view what) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Publisher SDK " + std::string(what) + " threw: " + error.what());
    } catch (...) {
        Log::Error("Publisher SDK " + std::string(what) + " threw an unknown exception");
    }
}

} // namespace

PublisherSdk& PublisherSdk::Instance() {
    static PublisherSdk instance;
    return instance;
}

void PublisherSdk::Reset() {
    // Assigning into the existing object keeps references obtained from Instance valid. Listeners
    // still pending are dropped without being run, and frame and sequence numbers start over.
    Instance() = PublisherSdk();
}

void PublisherSdk::Initialize() {
    if (_initialized) {
        Log::Warning("Publisher SDK is already initialised");
        return;
    }
    // A repeated call has to stop above this point, since it would otherwise restart a countdown
    // already under way.
    _initialized = true;
    _ticksUntilReady = _readyDelayTicks;
}

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
    if (!listener) throw ArgumentNullError("listener");
    _pendingListeners.push_back(std::move(listener));
}

void PublisherSdk::SetReadyDelayTicks(int ticks) {
    // Tick decrements before it compares with 0, so a delay of 0 would step straight to -1 and
    // miss the match.
    if (ticks < 1) throw std::invalid_argument("The ready delay is at least one tick, not " + std::to_string(ticks));
    if (_initialized) throw InvalidOperationError("The ready delay is set before the SDK is initialised");
    _readyDelayTicks = ticks;
}

void PublisherSdk::Tick() {
    ++_frame;
    // With a delay of 3 the counter goes 2, 1, 0 and the third Tick sets _ready, so the listeners
    // below run within that same Tick. Testing _ready first stops the counter afterwards.
    if (_initialized && !_ready && --_ticksUntilReady == 0) _ready = true;
    if (!_ready || _pendingListeners.empty()) return;
    // Listeners added while these run wait for the next tick.
    const auto listeners = std::exchange(_pendingListeners, {});
    for (const auto& listener : listeners) {
        RunGuarded(listener, "ready listener");
    }
}

void PublisherSdk::LevelStarted(LevelType type, std::int64_t levelNumber, std::function<void()> callback,
                                std::string customText) {
    Record(SdkEventKind::LevelStarted, type, levelNumber, std::move(callback), std::move(customText));
}

void PublisherSdk::LevelCompleted(LevelType type, std::int64_t levelNumber, std::function<void()> callback,
                                  std::string customText) {
    Record(SdkEventKind::LevelCompleted, type, levelNumber, std::move(callback), std::move(customText));
}

void PublisherSdk::LevelFailed(LevelType type, std::int64_t levelNumber, std::function<void()> callback,
                               std::string customText) {
    Record(SdkEventKind::LevelFailed, type, levelNumber, std::move(callback), std::move(customText));
}

void PublisherSdk::Record(SdkEventKind kind, LevelType type, std::int64_t levelNumber, std::function<void()> callback,
                          std::string customText) {
    if (!_ready)
        Log::Warning("Publisher SDK event " + std::string(KindName(kind)) + " of level " + std::to_string(levelNumber) +
                     " is sent before the SDK is ready");
    // This reference is valid only until the vector grows, so it must not be used after the
    // callback, which may record further events.
    SdkEvent& event = _events.emplace_back();
    event.kind = kind;
    event.type = type;
    event.levelNumber = levelNumber;
    event.customText = std::move(customText);
    event.frame = _frame;
    event.sequence = static_cast<std::int64_t>(_events.size());
    Append(event);
    // Running last gives an event recorded by the callback a higher sequence number and a later
    // line in the file.
    if (callback) RunGuarded(callback, "event callback");
}

void PublisherSdk::Append(const SdkEvent& event) const {
    const nlohmann::json line = {
        {"sequence", event.sequence},   {"frame", event.frame},       {"event", KindName(event.kind)},
        {"type", TypeName(event.type)}, {"level", event.levelNumber}, {"text", event.customText},
    };
    // Replacing invalid UTF-8 keeps an event with odd custom text from being lost.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto file = DataFolder::Path() / EventFileName;
    // Append mode creates a missing file and keeps earlier lines; binary mode stops Windows from
    // turning the newline into two characters.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // A failed open also sets the stream's error state, and the flush brings out buffered write
    // errors, so one test covers both. The event stays in _events either way.
    if (!out) Log::Error("Publisher SDK event cannot be appended to " + file.string());
}

std::string_view PublisherSdk::KindName(SdkEventKind kind) noexcept {
    switch (kind) {
    case SdkEventKind::LevelStarted:
        return "level_started";
    case SdkEventKind::LevelCompleted:
        return "level_completed";
    case SdkEventKind::LevelFailed:
        return "level_failed";
    }
    return "unknown";
}

std::string_view PublisherSdk::TypeName(LevelType type) noexcept {
    switch (type) {
    case LevelType::Regular:
        return "Regular";
    case LevelType::Bonus:
        return "Bonus";
    case LevelType::Tutorial:
        return "Tutorial";
    }
    return "Unknown";
}

} // namespace Engine
