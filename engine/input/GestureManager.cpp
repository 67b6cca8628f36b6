/*
 * Hooks input and gestures into the runtime's frame and passes unclaimed touches on to the
 * recognisers. Both systems are registered during static initialisation and act only in the Input
 * phase. The manager shares ownership of its recognisers and tells them apart by address.
 */
#include "engine/input/GestureManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Input state first, then the UI (order 20), then the gestures.
class InputUpdater final : public RuntimeSystem {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) Input::Update();
    }
};

// The bool exists only so that its initialiser runs both registrations through the comma operator.
const bool registered = (Runtime::RegisterSystemFactory(10, [] { return std::make_unique<InputUpdater>(); }),
                         Runtime::RegisterSystemFactory(30, [] { return std::make_unique<GestureManager>(); }), true);

} // namespace

GestureManager& GestureManager::Instance() {
    return Runtime::Current().System<GestureManager>();
}

void GestureManager::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    // Null must be refused here, since the entries are dereferenced on every input phase.
    if (!gesture) throw ArgumentNullError("gesture");
    if (!Contains(*gesture)) _gestures.push_back(std::move(gesture));
}

void GestureManager::RemoveGesture(const GestureRecognizer& gesture) {
    // Dropping the entry may release the last owner, so the caller's reference can dangle
    // afterwards.
    std::erase_if(_gestures, [&](const auto& entry) { return entry.get() == &gesture; });
}

bool GestureManager::Contains(const GestureRecognizer& gesture) const noexcept {
    return std::any_of(_gestures.begin(), _gestures.end(), [&](const auto& entry) { return entry.get() == &gesture; });
}

void GestureManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::vector<Touch> free;
    for (const Touch& touch : Input::touches())
        if (!Input::IsTouchClaimed(touch.fingerId)) free.push_back(touch);
    // A snapshot: handlers may add or remove recognisers; one removed meanwhile gets no more touches.
    const auto snapshot = _gestures;
    // The snapshot's shared pointers also keep a recogniser alive if its own handler removes it.
    // One added meanwhile starts next frame.
    for (const auto& gesture : snapshot) {
        if (!Contains(*gesture)) continue;
        try {
            gesture->ProcessTouches(free);
        } catch (const std::exception& error) {
            // One failing recogniser must not cost the others their touches.
            Log::Error(std::string("A gesture recogniser failed: ") + error.what());
        }
    }
}

} // namespace Engine
