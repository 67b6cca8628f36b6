#pragma once
// CancellationTokenSource: the owner side of cancellation. Cancel runs the tokens' callbacks once; a linked source
// is cancelled with any of its parents. Destroying or disposing a source unlinks it without cancelling it.

#include "engine/async/CancellationToken.hpp"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource() { Dispose(); }
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source cancelled as soon as any of the given tokens is (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancelled(); }
    // Throws InvalidOperationError after Dispose.
    void Cancel();
    // Unlinks from the parents; the tokens keep their state. Idempotent.
    void Dispose() noexcept;
    bool IsDisposed() const noexcept { return _disposed; }

private:
    std::shared_ptr<Detail::CancellationState> _state;
    std::vector<CancellationTokenRegistration> _links;
    bool _disposed = false;
};

} // namespace Engine
