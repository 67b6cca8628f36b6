#pragma once
// TweenRecord: the engine's state of one tween or sequence: timing, ease, value application, callbacks, lifetime
// links and, for a sequence, its timeline. Owned by the TweenEngine; the facades' handles reach it by id only.

#include "engine/core/Object.hpp"
#include "engine/tween/Easing.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

enum class LoopType {
    Restart,     // every loop plays from the start value
    Yoyo,        // every second loop plays backwards
    Incremental, // every loop continues from where the previous one ended
};

enum class LinkBehaviour {
    KillOnDestroy,      // killed when the linked object is destroyed
    PauseWhileInactive, // as above, and not advanced while the object is inactive in the hierarchy
};

// Which facade made a tween, so that one facade's kill-all leaves the other's tweens alone.
enum class TweenLibrary : std::uint8_t { Tweens, Builders };

struct TweenRecord {
    using Callback = std::function<void()>;
    // Writes the value for an eased progress; `increments` counts the whole changes an incremental loop adds.
    using Apply = std::function<void(float eased, int increments)>;

    struct Entry {
        TweenRecord* child = nullptr; // null for a callback entry
        double start = 0.0;
        Callback callback;
        bool fired = false;
    };

    std::uint64_t id = 0;
    TweenLibrary library = TweenLibrary::Tweens;
    bool alive = true;
    bool isSequence = false;
    TweenRecord* parent = nullptr; // the sequence that drives this tween

    // Settings.
    double duration = 0.0; // one loop
    double delay = 0.0;
    int loops = 1; // -1: without end
    LoopType loopType = LoopType::Restart;
    EaseCurve ease = EaseCurve::Linear;
    EaseParameters easeParameters;
    bool unscaled = false;
    bool playing = true;

    // Progress.
    double delayLeft = 0.0;
    double position = 0.0; // inside the current loop
    int loop = 0;
    bool started = false;
    bool captured = false;
    bool completed = false;
    bool rendered = false; // a nested tween has written its value since its sequence last rewound

    // Values: `capture` reads start values once, at the first start.
    Callback capture;
    Apply apply;

    Callback onStart, onUpdate, onComplete, onKill, onStepComplete;
    std::vector<std::pair<std::uint64_t, std::function<void(bool completed)>>> finishedListeners;

    // Lifetime: the tween dies with its target (the object it animates) and with its link.
    std::shared_ptr<ObjectLife> targetLife;
    std::shared_ptr<ObjectLife> linkLife;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;

    // Sequence timeline, in insertion order.
    std::vector<Entry> entries;
    double lastAppendStart = 0.0;

    bool isInfinite() const noexcept { return loops < 0; }
    // Loops counted inside a sequence, where a loop without end plays once.
    int finiteLoops() const noexcept { return loops < 0 ? 1 : loops; }
};

} // namespace Engine
