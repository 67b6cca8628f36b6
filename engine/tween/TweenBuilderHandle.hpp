#pragma once
// TweenBuilderHandle: handle to a tween started by the builder facade. It holds an id only: calls on a finished
// tween (or without a runtime) do nothing.

#include "engine/tween/TweenRecord.hpp"

#include <cstdint>
#include <functional>

namespace Engine {

class TweenBuilderHandle {
public:
    TweenBuilderHandle() noexcept = default;
    explicit TweenBuilderHandle(std::uint64_t id) noexcept : _id(id) {}

    std::uint64_t id() const noexcept { return _id; }
    TweenRecord* Resolve() const noexcept;
    bool IsActive() const noexcept { return Resolve() != nullptr; }
    bool IsPlaying() const noexcept;

    // Stops the tween where it is; its cancel callback runs.
    void Cancel();
    // Jumps to the end value and runs the completion callback.
    void Complete();

    // Awaiters: called once when the tween ends, with whether it completed. Returns 0 when it is already over.
    std::uint64_t AddFinishedListener(std::function<void(bool completed)> listener);
    void RemoveFinishedListener(std::uint64_t listenerId) noexcept;

    // Cancels every tween of this facade (not those of the tween-and-sequence facade); returns how many.
    static int CancelAll();
    static int ActiveCount() noexcept;

    friend bool operator==(const TweenBuilderHandle& a, const TweenBuilderHandle& b) noexcept { return a._id == b._id; }

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
