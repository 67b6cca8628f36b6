#include "Scripts/Custom/Utility/LongPressGestureUtility.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/input/GestureManager.hpp"
#include "engine/input/LongPressGestureRecognizer.hpp"

namespace Vantor {

namespace {

void Raise(const Engine::Delegate<void(Engine::Vector2)>& callback, const Engine::Vector2& position) {
    if (callback) callback.Invoke(position);
}

} // namespace

LongPressGestureUtility::LongPressGestureUtility(float minimumDurationSeconds)
    : _longPressGesture(std::make_shared<Engine::LongPressGestureRecognizer>()) {
    _longPressGesture->minimumDurationSeconds = minimumDurationSeconds;
    _stateUpdatedHandler =
        _longPressGesture->StateUpdated.Add([this](Engine::GestureRecognizer& gesture) { OnStateUpdated(gesture); });
    Engine::GestureManager::Instance().AddGesture(_longPressGesture);
    _isSubscribed = true;
}

LongPressGestureUtility::~LongPressGestureUtility() {
    if (!_isSubscribed) return;
    // The handler holds this adapter: it goes first, whatever else is already torn down.
    _longPressGesture->StateUpdated.Remove(_stateUpdatedHandler);
    if (!Engine::Runtime::HasCurrent()) return;
    if (auto* manager = Engine::Runtime::Current().GetSystem<Engine::GestureManager>())
        manager->RemoveGesture(*_longPressGesture);
}

void LongPressGestureUtility::Unsubscribe() {
    if (!_isSubscribed) return;
    // The handler goes before the data, so no update can find the data gone.
    _longPressGesture->StateUpdated.Remove(_stateUpdatedHandler);
    _isSubscribed = false;
    _eventData.reset();
    Engine::GestureManager::Instance().RemoveGesture(*_longPressGesture);
}

void LongPressGestureUtility::OnStateUpdated(Engine::GestureRecognizer& gesture) {
    // Held here: a callback may unsubscribe, and this update still goes out with the object it was mapped into.
    const std::shared_ptr<EventData> data = _eventData;
    if (!data) return;
    // A callback may also destroy the adapter; then the update ends with it.
    const std::weak_ptr<const bool> alive = _alive;
    switch (gesture.state()) {
    case Engine::GestureRecognizerState::Began:
        data->SetData(LongPressGestureStatus::Began, gesture.startFocus());
        Raise(CallbackGestureBegan, gesture.startFocus());
        break;
    case Engine::GestureRecognizerState::Executing:
        data->SetData(LongPressGestureStatus::Executing, gesture.focus());
        Raise(CallbackGestureExecuting, gesture.focus());
        break;
    case Engine::GestureRecognizerState::Ended:
        data->SetData(LongPressGestureStatus::Ended, gesture.focus());
        Raise(CallbackGestureEnded, gesture.focus());
        break;
    default:
        break;
    }
    if (alive.expired()) return;
    _onGestureEvent.OnNext(data);
}

} // namespace Vantor
