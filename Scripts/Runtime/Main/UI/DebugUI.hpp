#pragma once
// DebugUI: the finger-icon panel used when recording play: an image that can be put under the touch point, and the
// settings a level hands it when it starts.

#include "Scripts/Runtime/Main/UI/BaseMainUI.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Vantor::Main {

class DebugUI : public BaseMainUI<DebugUI> {
public:
    class Config {
    public:
        bool isShowFingerIcon() const noexcept { return _isShowFingerIcon; }
        // Only meaningful while the icon is shown at all.
        bool isAlwaysFingerIcon() const noexcept { return _isShowFingerIcon && _isAlwaysFingerIcon; }

        ENGINE_STRUCT_FIELDS(_isShowFingerIcon, _isAlwaysFingerIcon)

        bool _isShowFingerIcon = true;
        bool _isAlwaysFingerIcon = false;
    };

    // Screen offset from the touch point to where the icon is drawn, so the fingertip sits on the point.
    static inline const Engine::Vector2 TapFingerOffset = Engine::Vector2(10.f, -65.f);

    const Config& config() const noexcept { return _config; }
    Engine::Image* imageFinger() const noexcept { return _imageFinger.Get(); }

    // Takes the level's settings and hides the icon until a touch places it.
    void Initialize(const Config& config);
    void MoveImageFinger(const Engine::Vector2& screenPosition);

    // Hooks for a recording build to follow the finger; the shipped panel leaves them without effect.
    void TapStartFinger(const Engine::Vector2&) noexcept {}
    void TapUpdateFinger(const Engine::Vector2&) noexcept {}
    void TapFinishFinger(const Engine::Vector2&) noexcept {}
    void RegistButtonOnClickFingerVisibleEvent(Engine::Button&) noexcept {}

    ENGINE_FIELDS(BaseMainUI, _imageFinger, _config)

private:
    Engine::Ref<Engine::Image> _imageFinger;
    Config _config;
};

} // namespace Vantor::Main
