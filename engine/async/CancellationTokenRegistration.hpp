#pragma once
// CancellationTokenRegistration: the handle Register returns; Dispose takes the callback off the token again.
// Dropping the handle keeps the callback registered, as cancellation callbacks usually must.

#include "engine/async/CancellationState.hpp"

#include <memory>

namespace Engine {

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() noexcept = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, Detail::CancellationState::Id id)
        : _state(std::move(state)), _id(id) {}

    // Idempotent; safe after the token was cancelled or its source is gone.
    void Dispose() noexcept {
        if (auto state = _state.lock(); state && _id) state->Unregister(_id);
        _state.reset();
        _id = 0;
    }

private:
    std::weak_ptr<Detail::CancellationState> _state;
    Detail::CancellationState::Id _id = 0;
};

} // namespace Engine
