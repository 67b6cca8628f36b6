#pragma once
// LongPressGestureUtility: owns a long-press recogniser in the scene-wide gesture manager and turns its updates into
// one stream of a single reused EventData (status and screen position) plus three position callbacks.

#include "Scripts/Custom/Utility/LongPressGestureStatus.hpp"
#include "engine/core/Delegate.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

#include <memory>

namespace Engine {
class GestureRecognizer;
class LongPressGestureRecognizer;
} // namespace Engine

namespace Vantor {

class LongPressGestureUtility {
public:
    // The last mapped update. One object serves every update, so subscribers read it when notified.
    class EventData {
    public:
        LongPressGestureStatus status() const noexcept { return _status; }
        // Pixels from the bottom left of the screen.
        const Engine::Vector2& tapPosition() const noexcept { return _tapPosition; }
        void SetData(LongPressGestureStatus status, const Engine::Vector2& tapPosition) noexcept {
            _status = status;
            _tapPosition = tapPosition;
        }

    private:
        LongPressGestureStatus _status = LongPressGestureStatus::Ended;
        Engine::Vector2 _tapPosition;
    };

    // Adds a recogniser with this minimum hold to the current runtime's gesture manager, which must exist.
    explicit LongPressGestureUtility(float minimumDurationSeconds);
    // Unsubscribes when that has not happened yet, so the recogniser never calls into a destroyed adapter.
    ~LongPressGestureUtility();
    LongPressGestureUtility(const LongPressGestureUtility&) = delete;
    LongPressGestureUtility& operator=(const LongPressGestureUtility&) = delete;

    // Every recogniser update, also those of other states, which repeat the previous data. The stream is not
    // completed by Unsubscribe; subscriptions end with their own handles.
    Engine::Observable<std::shared_ptr<EventData>> OnGestureEvent() const { return _onGestureEvent.AsObservable(); }

    // Stops the recogniser for good (a new adapter is built to listen again) and drops the event data.
    void Unsubscribe();

    // Empty after Unsubscribe.
    const std::shared_ptr<EventData>& eventData() const noexcept { return _eventData; }

    Engine::Delegate<void(Engine::Vector2)> CallbackGestureBegan;
    Engine::Delegate<void(Engine::Vector2)> CallbackGestureExecuting;
    Engine::Delegate<void(Engine::Vector2)> CallbackGestureEnded;

private:
    void OnStateUpdated(Engine::GestureRecognizer& gesture);

    Engine::Subject<std::shared_ptr<EventData>> _onGestureEvent;
    std::shared_ptr<EventData> _eventData = std::make_shared<EventData>();
    std::shared_ptr<Engine::LongPressGestureRecognizer> _longPressGesture;
    Engine::Delegate<void(Engine::GestureRecognizer&)>::Id _stateUpdatedHandler = 0;
    bool _isSubscribed = false;
    // Expires with the adapter, so an update can tell that a callback destroyed it.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Vantor
