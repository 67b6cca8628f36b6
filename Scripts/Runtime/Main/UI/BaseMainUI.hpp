#pragma once
// BaseMainUI: what every interface panel of the level scene shares: its "root" rectangle, whose active flag shows and
// hides the panel, its canvas, and the list position the interface manager hands it.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vantor::Main {

class BaseMainUI : public Engine::Component {
public:
    // The child named "root"; null when the panel has none.
    Engine::RectTransform* root();
    // The first canvas over the panel (its own object included); null outside a canvas.
    Engine::Canvas* canvas();

    virtual void SetIndex(int) {}

protected:
    BaseMainUI() = default;

    // Completes at the button's next click.
    static Engine::Task<void> NextClickTask(Engine::Button& button, Engine::CancellationToken ct);

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::Canvas> _canvas;
};

} // namespace Vantor::Main
