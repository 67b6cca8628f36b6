/*
 * Stores a new state before notifying, so handlers already read it through state(); Reset keeps
 * the last focus points.
 */
#include "engine/input/GestureRecognizer.hpp"

namespace Engine {

void GestureRecognizer::Reset() {
    _state = GestureRecognizerState::Possible;
    _touchCount = 0;
}

void GestureRecognizer::SetState(GestureRecognizerState state) {
    _state = state;
    if (StateUpdated) StateUpdated.Invoke(*this);
}

} // namespace Engine
