/*
 * Turns chained timeline calls into edits that the engine makes on the sequence's record. The
 * methods that take a tween share Combine, which looks up both records on each call, and every
 * call returns *this even when nothing was changed.
 */
#include "engine/tween/Sequence.hpp"

#include "engine/core/Log.hpp"

namespace Engine {

// A sequence handle that finds no record makes the call do nothing, silently; the warning is for a
// live sequence given a dead tween.
template <class F>
Sequence& Sequence::Combine(const Tween& tween, F&& combine) {
    TweenRecord* sequence = Resolve();
    TweenRecord* child = tween.Resolve();
    if (sequence && child)
        combine(TweenEngine::Require(), *sequence, *child);
    else if (sequence)
        Log::Warning("A killed tween cannot be added to a sequence.");
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Combine(tween, [](TweenEngine& e, TweenRecord& s, TweenRecord& c) { e.Append(s, c); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Combine(tween, [](TweenEngine& e, TweenRecord& s, TweenRecord& c) { e.Join(s, c); });
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Combine(tween, [atSeconds](TweenEngine& e, TweenRecord& s, TweenRecord& c) { e.Insert(s, atSeconds, c); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* sequence = Resolve()) TweenEngine::Require().AppendInterval(*sequence, seconds);
    return *this;
}

// The callback lands at the current end, so whatever is appended next starts with it.
Sequence& Sequence::AppendCallback(Callback callback) {
    if (TweenRecord* sequence = Resolve())
        TweenEngine::Require().InsertCallback(*sequence, sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (TweenRecord* sequence = Resolve())
        TweenEngine::Require().InsertCallback(*sequence, atSeconds, std::move(callback));
    return *this;
}

} // namespace Engine
