#pragma once
// Button: a widget that clicks when the pointer is released over it after pressing it; pointer down and up are
// reported too (hold-to-repeat controls).

#include "engine/core/Delegate.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Button final : public Selectable {
public:
    Delegate<void()> onClick;
    Delegate<void()> onPointerDown;
    Delegate<void()> onPointerUp;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace Engine
