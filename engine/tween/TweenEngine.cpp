/*
 * Advances tweens once per tween phase, turning elapsed time into a loop number and a position
 * that Render eases and hands to the record's apply function. Top-level records go from Update
 * through Advance to Finish, while a sequence derives its children's state from its own timeline
 * position in RenderChild. Callbacks may kill tweens, so alive is tested again before a record is
 * advanced further. Killing only marks records dead; Collect frees them once _busy is back to 0,
 * which keeps references on the call stack valid.
 */
#include "engine/tween/TweenEngine.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Engine {
namespace {

// Ids are unique for the whole process, so a handle kept from an earlier runtime never finds a newer tween.
std::atomic<std::uint64_t> nextTweenId{1};

// Past this many dead records, a creation outside any update frees them instead of waiting for the tween phase.
constexpr std::size_t CollectThreshold = 256;

// NaN fails this test too and gives 0.
double Seconds(float value) noexcept {
    return value > 0.f ? static_cast<double>(value) : 0.0;
}

// A count rather than a flag, so an inner scope that ends leaves the outer one's protection in
// place, also when a callback throws.
class BusyScope {
public:
    explicit BusyScope(int& busy) noexcept : _busy(busy) { ++_busy; }
    ~BusyScope() { --_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& _busy;
};

const bool registered = (Runtime::RegisterSystemFactory(200, [] { return std::make_unique<TweenEngine>(); }), true);

} // namespace

TweenEngine::~TweenEngine() = default;

TweenEngine* TweenEngine::Current() noexcept {
    return Runtime::HasCurrent() ? Runtime::Current().GetSystem<TweenEngine>() : nullptr;
}

TweenEngine& TweenEngine::Require() {
    TweenEngine* engine = Current();
    if (!engine) throw InvalidOperationError("Tweens need a running runtime.");
    return *engine;
}

void TweenEngine::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tween) return;
    {
        // This scope must end before Collect is called, as Collect does nothing while _busy is
        // above 0.
        BusyScope busy(_busy);
        // Tweens made by callbacks of this pass start in the next frame.
        const std::size_t count = _topLevel.size();
        // Goes by index, since a callback that creates a tween may reallocate _topLevel; the
        // records themselves stay in place behind unique_ptr.
        for (std::size_t i = 0; i < count; ++i) {
            TweenRecord* record = _topLevel[i];
            if (!record->alive || record->parent) continue;
            const double dt = record->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            Guarded(*record, [&] { Update(*record, dt); });
        }
    }
    Collect();
}

TweenRecord& TweenEngine::Create(TweenLibrary library, float duration, EaseCurve ease, TweenRecord::Callback capture,
                                 TweenRecord::Apply apply) {
    // A creation made from a callback must not collect, since a record up the call stack may be
    // dead but still in use.
    if (_busy == 0 && _deadCount >= CollectThreshold) Collect();
    auto record = std::make_unique<TweenRecord>();
    // Ids start at 1, so the 0 of a default-constructed handle matches no record.
    record->id = nextTweenId.fetch_add(1, std::memory_order_relaxed);
    record->library = library;
    record->duration = Seconds(duration);
    record->ease = ease;
    record->capture = std::move(capture);
    record->apply = std::move(apply);
    TweenRecord& created = *record;
    _records.emplace(created.id, std::move(record));
    _topLevel.push_back(&created);
    return created;
}

TweenRecord& TweenEngine::CreateSequence(TweenLibrary library) {
    TweenRecord& sequence = Create(library, 0.f, EaseCurve::Linear, {}, {});
    sequence.isSequence = true;
    return sequence;
}

TweenRecord* TweenEngine::Find(std::uint64_t id) const noexcept {
    const auto found = _records.find(id);
    return found != _records.end() && found->second->alive ? found->second.get() : nullptr;
}

// Entries are frozen once a sequence starts, which lets RenderSequence hold references into them
// while callbacks run.
bool TweenEngine::CanEdit(const TweenRecord& sequence) const {
    if (sequence.alive && !sequence.started && !sequence.parent) return true;
    Log::Warning("A sequence that is killed, has started or is nested cannot be changed.");
    return false;
}

bool TweenEngine::CanNest(const TweenRecord& sequence, const TweenRecord& child) const {
    if (!CanEdit(sequence)) return false;
    if (child.alive && &sequence != &child && !child.parent && !child.started) return true;
    Log::Warning("A tween that is killed, has started or already belongs to a sequence cannot be added to one.");
    return false;
}

void TweenEngine::Insert(TweenRecord& sequence, double at, TweenRecord& child) {
    if (!CanNest(sequence, child)) return;
    at = at > 0.0 ? at : 0.0;
    // The child keeps its place in _topLevel; from here on OnPhase skips it because it has a
    // parent.
    child.parent = &sequence;
    sequence.entries.push_back({&child, at, {}, false});
    // The child's end includes its delay and loops: at 2, with delay 0.5, duration 1 and a
    // finiteLoops() of 3, it ends at 5.5.
    sequence.duration = std::max(sequence.duration, at + child.delay + child.duration * child.finiteLoops());
}

// CanNest is checked here as well as in Insert, so a refused tween leaves lastAppendStart alone.
// The start is stored before Insert lengthens the sequence: with a duration of 2, a 1-second tween
// runs from 2 to 3, and a following Join starts at 2.
void TweenEngine::Append(TweenRecord& sequence, TweenRecord& child) {
    if (!CanNest(sequence, child)) return;
    sequence.lastAppendStart = sequence.duration;
    Insert(sequence, sequence.duration, child);
}

void TweenEngine::Join(TweenRecord& sequence, TweenRecord& child) {
    Insert(sequence, sequence.lastAppendStart, child);
}

void TweenEngine::AppendInterval(TweenRecord& sequence, float seconds) {
    if (!CanEdit(sequence)) return;
    sequence.duration += Seconds(seconds);
}

void TweenEngine::InsertCallback(TweenRecord& sequence, double at, TweenRecord::Callback callback) {
    if (!CanEdit(sequence)) return;
    at = at > 0.0 ? at : 0.0;
    sequence.entries.push_back({nullptr, at, std::move(callback), false});
    sequence.duration = std::max(sequence.duration, at);
}

// Keeps loops at -1 or at least 1: 0 and -5 both become 1.
void TweenEngine::SetLoops(TweenRecord& record, int loops, LoopType loopType) noexcept {
    record.loops = loops == -1 ? -1 : std::max(loops, 1);
    record.loopType = loopType;
}

void TweenEngine::SetDelay(TweenRecord& record, float seconds) noexcept {
    record.delay = Seconds(seconds);
    if (!record.started) record.delayLeft = record.delay;
}

void TweenEngine::SetLink(TweenRecord& record, const Object& object, LinkBehaviour behaviour) noexcept {
    record.linkLife = object.life();
    record.linkBehaviour = behaviour;
}

double TweenEngine::Duration(const TweenRecord& record, bool includeLoops) noexcept {
    if (!includeLoops) return record.duration;
    if (record.isInfinite()) return record.duration > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return record.duration * record.loops;
}

std::size_t TweenEngine::ActiveCount(TweenLibrary library) const noexcept {
    return static_cast<std::size_t>(std::count_if(_topLevel.begin(), _topLevel.end(), [library](const TweenRecord* r) {
        return r->alive && !r->parent && r->library == library;
    }));
}

// With complete set, the path is Complete, then Finish, then back here without it. The completed
// flag stops a completion callback that kills with complete from completing the tween a second
// time.
void TweenEngine::Kill(TweenRecord& record, bool complete) {
    if (!record.alive) return;
    if (record.parent) {
        Log::Warning("A tween inside a sequence is killed or completed through its sequence.");
        return;
    }
    BusyScope busy(_busy);
    if (complete && !record.completed) {
        Complete(record);
        return;
    }
    // The record is dead before any callback runs, so killing it again from one returns at once.
    // The listeners are moved out so that changes to the record's list cannot disturb the loop.
    MarkDead(record);
    auto listeners = std::move(record.finishedListeners);
    for (auto& [id, listener] : listeners)
        listener(record.completed);
    Invoke(record.onKill);
}

// onComplete is copied first because Kill runs callbacks that may change it on the record; it runs
// last, after the listeners and onKill.
void TweenEngine::KillWithCompleteCallback(TweenRecord& record) {
    if (!record.alive || record.parent) {
        Kill(record);
        return;
    }
    BusyScope busy(_busy);
    const TweenRecord::Callback onComplete = record.onComplete;
    Kill(record);
    Invoke(onComplete);
}

void TweenEngine::Complete(TweenRecord& record, bool sequenceCallbacks) {
    if (!record.alive) return;
    if (record.parent) {
        Log::Warning("A tween inside a sequence is killed or completed through its sequence.");
        return;
    }
    BusyScope busy(_busy);
    if (IsDetached(record)) {
        Kill(record);
        return;
    }
    if (!record.started) {
        record.delayLeft = 0.0;
        Begin(record);
        if (!record.alive) return;
    }
    // A tween without end completes at the end of the loop it is in.
    if (!record.isInfinite()) record.loop = record.loops - 1;
    record.position = record.duration;
    {
        // An outer mute stays in force for Complete calls made during the jump, and Restore resets
        // the flag even if a callback throws.
        const bool muted = _muteSequenceCallbacks;
        _muteSequenceCallbacks = muted || !sequenceCallbacks;
        struct Restore {
            bool& flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{_muteSequenceCallbacks, muted};
        Render(record, record.loop, record.duration);
    }
    if (record.alive) Finish(record);
}

int TweenEngine::KillAll(TweenLibrary library, bool complete) {
    BusyScope busy(_busy);
    int killed = 0;
    // The size is read on each turn, so tweens created by the callbacks are reached as well.
    for (std::size_t i = 0; i < _topLevel.size(); ++i) {
        TweenRecord* record = _topLevel[i];
        if (!record->alive || record->parent || record->library != library) continue;
        ++killed;
        Guarded(*record, [&] { Kill(*record, complete); });
    }
    return killed;
}

void TweenEngine::Update(TweenRecord& record, double dt) {
    // A tween whose target or link is gone dies without touching it.
    if (IsDetached(record)) {
        Kill(record);
        return;
    }
    if (!record.playing || IsHeld(record)) return;
    // Time left over from the delay goes into the tween: with 0.1 left and a dt of 0.25, it
    // advances by 0.15 in this same update.
    if (record.delayLeft > 0.0) {
        record.delayLeft -= dt;
        if (record.delayLeft > 0.0) return;
        dt = -record.delayLeft;
        record.delayLeft = 0.0;
    }
    if (!record.started) {
        Begin(record);
        if (!record.alive) return;
    }
    Advance(record, dt);
}

// A start that was already captured is not captured again. Capture runs before onStart, so it sees
// the state from before that callback.
void TweenEngine::Begin(TweenRecord& record) {
    record.started = true;
    if (!record.captured) {
        record.captured = true;
        if (record.capture) record.capture();
    }
    Invoke(record.onStart);
}

void TweenEngine::Advance(TweenRecord& record, double dt) {
    if (record.duration <= 0.0) {
        // A zero-length tween plays out all its loops at once; one without end plays one loop per update.
        const int plays = record.isInfinite() ? 1 : record.loops - record.loop;
        for (int i = 0; i < plays && record.alive; ++i) {
            Render(record, record.loop, 0.0);
            if (record.alive) Invoke(record.onUpdate);
            if (!record.alive) return;
            if (!record.isInfinite() && record.loop + 1 >= record.loops) {
                Finish(record);
                return;
            }
            StepComplete(record);
        }
        return;
    }
    record.position += dt;
    // A long frame may cross several loops, and each renders its end and steps: with duration 1,
    // an endless tween at position 2.5 steps twice and keeps 0.5. On the last loop the excess time
    // is dropped.
    while (record.alive && record.position >= record.duration) {
        const bool last = !record.isInfinite() && record.loop + 1 >= record.loops;
        Render(record, record.loop, record.duration);
        if (last) {
            record.position = record.duration;
            if (record.alive) Invoke(record.onUpdate);
            if (record.alive) Finish(record);
            return;
        }
        record.position -= record.duration;
        if (record.alive) StepComplete(record);
    }
    if (!record.alive) return;
    Render(record, record.loop, record.position);
    if (record.alive) Invoke(record.onUpdate);
}

// The last loop does not pass through StepComplete, so its onStepComplete runs here. completed is
// set before onComplete, so the listeners are told true even when that callback kills the tween
// itself.
void TweenEngine::Finish(TweenRecord& record) {
    Invoke(record.onStepComplete);
    if (!record.alive) return;
    record.completed = true;
    Invoke(record.onComplete);
    if (record.alive) Kill(record);
}

// The callback still sees the number of the loop just ended; a sequence is rewound before its next
// loop renders so that its callbacks can fire again.
void TweenEngine::StepComplete(TweenRecord& record) {
    Invoke(record.onStepComplete);
    ++record.loop;
    if (record.isSequence && record.alive) Rewind(record);
}

void TweenEngine::Render(TweenRecord& record, int loop, double position) {
    record.rendered = true;
    if (record.isSequence) {
        RenderSequence(record, loop, position);
        return;
    }
    double t = record.duration > 0.0 ? position / record.duration : 1.0;
    // Odd yoyo loops run back: 0.25 becomes 0.75 before easing, so the curve is retraced.
    if (record.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    const float eased = Easing::Evaluate(record.ease, static_cast<float>(t), record.easeParameters);
    if (record.apply) record.apply(eased, record.loopType == LoopType::Incremental ? loop : 0);
}

// Maps the position to one local time from which each entry derives its state. In a 3-second yoyo
// sequence with linear ease, position 1 of loop 1 is local time 2.
void TweenEngine::RenderSequence(TweenRecord& sequence, int loop, double position) {
    const bool backwards = sequence.loopType == LoopType::Yoyo && loop % 2 == 1;
    double local = backwards ? sequence.duration - position : position;
    // A sequence's ease warps its timeline.
    if (sequence.duration > 0.0 && sequence.ease != EaseCurve::Linear)
        local = sequence.duration *
                Easing::Evaluate(sequence.ease, static_cast<float>(local / sequence.duration), sequence.easeParameters);
    const std::size_t count = sequence.entries.size();
    for (std::size_t n = 0; n < count && sequence.alive; ++n) {
        // Backwards, the earliest entry renders last, so it is the one that leaves its value.
        TweenRecord::Entry& entry = sequence.entries[backwards ? count - 1 - n : n];
        if (entry.child) {
            RenderChild(*entry.child, local - entry.start);
        } else if (!entry.fired && (backwards ? local <= entry.start : local >= entry.start)) {
            // Set before the call and even when muted, so an entry fires at most once until Rewind
            // clears it.
            entry.fired = true;
            if (!_muteSequenceCallbacks) Invoke(entry.callback);
        }
    }
}

void TweenEngine::RenderChild(TweenRecord& child, double local) {
    if (local < child.delay) {
        // Not reached (or played back past its start): it shows its start once, if it has shown anything.
        if (child.rendered) {
            Render(child, 0, 0.0);
            child.rendered = false;
        }
        child.loop = 0;
        child.completed = false;
        return;
    }
    if (!child.started) {
        Begin(child);
        if (!child.alive) return;
    }
    const double t = local - child.delay;
    const int loops = child.finiteLoops();
    if (child.duration <= 0.0 || t >= child.duration * loops) {
        // Once finished, the child is left alone, so it does not keep overwriting a later tween on
        // the same property.
        if (child.completed) return;
        child.loop = loops - 1;
        Render(child, child.loop, child.duration);
        if (child.alive) Invoke(child.onUpdate);
        if (!child.alive) return;
        child.completed = true;
        Invoke(child.onStepComplete);
        if (child.alive) Invoke(child.onComplete);
        return;
    }
    // With duration 1 and t 1.5, loop is 1 and the position within it 0.5; min keeps a rounded-up
    // quotient from giving one loop too many.
    const int loop = std::min(static_cast<int>(t / child.duration), loops - 1);
    if (child.loop > loop) {
        child.loop = loop;
        child.completed = false;
    }
    // Loops passed over in one jump still render their end and step, so their callbacks are not
    // lost.
    while (child.alive && child.loop < loop) {
        Render(child, child.loop, child.duration);
        if (child.alive) StepComplete(child);
    }
    if (!child.alive) return;
    Render(child, loop, t - loop * child.duration);
    if (child.alive) Invoke(child.onUpdate);
}

// started stays set, so a child's capture and onStart are not repeated in later loops. A yoyo
// sequence turns round where it stands, so no start values are shown and rendered is kept for the
// way back.
void TweenEngine::Rewind(TweenRecord& sequence) {
    // Latest entries first, so that the earliest start value is the one left on a shared property.
    for (auto entry = sequence.entries.rbegin(); entry != sequence.entries.rend() && sequence.alive; ++entry) {
        entry->fired = false;
        TweenRecord* child = entry->child;
        if (!child) continue;
        if (child->rendered && sequence.loopType != LoopType::Yoyo) {
            if (child->isSequence)
                Rewind(*child);
            else
                Render(*child, 0, 0.0);
        }
        child->rendered = sequence.loopType == LoopType::Yoyo && child->rendered;
        child->loop = 0;
        child->position = 0.0;
        child->completed = false;
    }
}

// Children die together with their sequence, so no live sequence points at a record that Collect
// has freed. Their own callbacks are not run.
void TweenEngine::MarkDead(TweenRecord& record) {
    record.alive = false;
    ++_deadCount;
    for (auto& entry : record.entries)
        if (entry.child && entry.child->alive) MarkDead(*entry.child);
}

bool TweenEngine::IsDetached(const TweenRecord& record) const noexcept {
    return (record.targetLife && !record.targetLife->object) || (record.linkLife && !record.linkLife->object);
}

// Update tests IsDetached first, so the linked object still exists here; a link to anything but a
// SceneObject never holds the tween.
bool TweenEngine::IsHeld(const TweenRecord& record) const noexcept {
    if (!record.linkLife || record.linkBehaviour != LinkBehaviour::PauseWhileInactive) return false;
    const auto* object = dynamic_cast<const SceneObject*>(record.linkLife->object);
    return object && !object->activeInHierarchy();
}

// Keeps one failing tween from stopping the pass over the others. Kill runs callbacks that may
// throw in their turn, so it has its own try.
void TweenEngine::Guarded(TweenRecord& record, const std::function<void()>& step) {
    auto report = [&](const char* what) {
        const ObjectLife* life = record.linkLife ? record.linkLife.get() : record.targetLife.get();
        Log::Error(std::string("Tween failed and was killed: ") + what, life ? life->object : nullptr);
        try {
            Kill(record);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween kill callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Tween kill callback failed.");
        }
    };
    try {
        step();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown error");
    }
}

void TweenEngine::Collect() {
    if (_busy > 0 || _deadCount == 0) return;
    // _topLevel is filtered first, since its pointers are read here and the next line frees the
    // records.
    std::erase_if(_topLevel, [](const TweenRecord* r) { return !r->alive; });
    std::erase_if(_records, [](const auto& entry) { return !entry.second->alive; });
    _deadCount = 0;
}

// The busy scope keeps a Create call inside the callback from freeing records, even when no update
// is running.
void TweenEngine::Invoke(const TweenRecord::Callback& callback) {
    if (!callback) return;
    BusyScope busy(_busy);
    const TweenRecord::Callback call = callback; // the callback may replace itself
    call();
}

} // namespace Engine
