#pragma once
// GestureManager: the scene-wide set of gesture recognisers. Every frame, in the input phase after the UI has
// routed the pointer, it hands each recogniser the touches the UI did not take.

#include "engine/core/Runtime.hpp"
#include "engine/input/GestureRecognizer.hpp"

#include <memory>
#include <vector>

namespace Engine {

class GestureManager final : public RuntimeSystem {
public:
    // The current runtime's manager.
    static GestureManager& Instance();

    // Adding a recogniser twice keeps one entry; removing one that is not there does nothing.
    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    void RemoveGesture(const GestureRecognizer& gesture);
    bool Contains(const GestureRecognizer& gesture) const noexcept;
    std::size_t gestureCount() const noexcept { return _gestures.size(); }

    void OnPhase(FramePhase phase) override;

private:
    std::vector<std::shared_ptr<GestureRecognizer>> _gestures;
};

} // namespace Engine
