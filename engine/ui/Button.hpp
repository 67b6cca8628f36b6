#pragma once
// Button: a widget that clicks when the pointer is released over it after pressing it; pointer down and up are
// reported too (hold-to-repeat controls). A click runs onClick, then the calls bound in scene data.

#include "engine/core/Delegate.hpp"
#include "engine/ui/PersistentCall.hpp"
#include "engine/ui/Selectable.hpp"

#include <vector>

namespace Engine {

class Button final : public Selectable {
public:
    Delegate<void()> onClick;
    Delegate<void()> onPointerDown;
    Delegate<void()> onPointerUp;
    std::vector<PersistentCall> onClickCalls;
    ENGINE_FIELDS(Selectable, onClickCalls)

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace Engine
