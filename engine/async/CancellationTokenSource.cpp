#include "engine/async/CancellationTokenSource.hpp"

#include "engine/core/Errors.hpp"

#include <utility>

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)),
      _disposed(std::exchange(other._disposed, true)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _links = std::move(other._links);
        _disposed = other._disposed;
        other._disposed = true;
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b) {
    return CreateLinkedTokenSource({a, b});
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    // The parents hold the child weakly: a forgotten child must not be kept alive by a long-lived parent.
    std::weak_ptr<Detail::CancellationState> child = linked._state;
    for (const CancellationToken& token : tokens) {
        if (linked.IsCancellationRequested()) break;
        linked._links.push_back(token.Register([child] {
            if (auto state = child.lock()) state->Cancel();
        }));
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    if (_disposed || !_state) throw InvalidOperationError("The cancellation source has been disposed.");
    _state->Cancel();
}

void CancellationTokenSource::Dispose() noexcept {
    if (_disposed) return;
    _disposed = true;
    for (auto& link : _links)
        link.Dispose();
    _links.clear();
}

} // namespace Engine
