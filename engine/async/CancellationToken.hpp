#pragma once
// CancellationToken: the read side of a cancellation source, passed to every awaitable operation. A default token
// (None) is never cancelled; tokens are cheap to copy and stay valid after their source is gone.

#include "engine/async/CancellationState.hpp"
#include "engine/async/CancellationTokenRegistration.hpp"

#include <functional>
#include <memory>

namespace Engine {

class CancellationToken {
public:
    CancellationToken() noexcept = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) noexcept : _state(std::move(state)) {}

    static CancellationToken None() noexcept { return {}; }
    // A token that is cancelled already (what a destroyed object's destroy token is).
    static CancellationToken Cancelled();

    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancelled(); }
    bool CanBeCanceled() const noexcept { return static_cast<bool>(_state); }
    // Throws OperationCanceledError when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs once when the token is cancelled, or at once when it already is.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    const std::shared_ptr<Detail::CancellationState>& state() const noexcept { return _state; }
    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Engine
