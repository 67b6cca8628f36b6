#pragma once
// The shared record behind a cancellation source and its tokens: the cancelled flag and the callbacks to run once.
// Main thread only, like everything that cancels or awaits.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Detail {

class CancellationState {
public:
    using Callback = std::function<void()>;
    using Id = std::uint64_t;

    bool IsCancelled() const noexcept { return _cancelled; }
    // Runs the callback at once (and answers 0) when already cancelled.
    Id Register(Callback callback);
    void Unregister(Id id) noexcept;
    // Sets the flag and runs every callback once in registration order; all run even when one throws, and the first
    // error is rethrown afterwards. Answers false when it was already cancelled.
    bool Cancel();

private:
    std::vector<std::pair<Id, Callback>> _callbacks;
    Id _nextId = 1;
    bool _cancelled = false;
};

} // namespace Engine::Detail
