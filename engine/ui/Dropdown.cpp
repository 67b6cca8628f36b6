/*
 * Keeps a chosen index and an open flag, and works out the rows of the open list from the
 * dropdown's own screen rectangle. The first click opens the list; the next one is tested against
 * the rows, closes the list and may set the value. While the list is open holdsPointer() answers
 * true, which lets the event system send presses outside the rectangle here too. Changes of the
 * index through the setters go through one clamp and then refresh the caption.
 */
#include "engine/ui/Dropdown.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

int Dropdown::Constrained(int index) const noexcept {
    // The empty case comes first because std::clamp needs an upper bound that is not below the
    // lower one, and here it would be -1.
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::value(int index) {
    const int constrained = Constrained(index);
    if (constrained == _value) return;
    // The value is stored and the caption refreshed before the delegate runs, so a handler reads
    // the new state.
    _value = constrained;
    RefreshShownValue();
    if (onValueChanged) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Constrained(index);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options.push_back({text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    _expanded = false;
    RefreshShownValue();
}

void Dropdown::Show() {
    _expanded = !options.empty();
}

const Camera* Dropdown::eventCamera() const {
    const Canvas* canvas = sceneObject().GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas().eventCamera() : nullptr;
}

std::array<Vector2, 4> Dropdown::ScreenCorners() const {
    std::array<Vector2, 4> screen{};
    // Without a RectTransform the four corners stay equal; the rows then have no height and ItemAt
    // finds no point in them.
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) return screen;
    const auto world = rect->GetWorldCorners();
    const Camera* camera = eventCamera();
    for (int i = 0; i < 4; ++i)
        screen[i] = Vector2(ScreenProjection::WorldToScreen(camera, world[i]));
    return screen;
}

std::array<Vector2, 4> Dropdown::ItemCorners(int index) const {
    std::array<Vector2, 4> corners = ScreenCorners();
    // The left edge from bottom to top: one row's height and direction on the screen.
    const Vector2 rowUp = corners[1] - corners[0];
    const float below = std::min(corners[0].y, corners[3].y);
    // Downwards unless the rows would leave the screen there and fit better above.
    const float listHeight = rowUp.y * static_cast<float>(options.size());
    // Compares the room below with the room above the dropdown's top edge. With a 40 pixel row, 5
    // options, 100 pixels below and a screen 800 high, the list needs 200, and 660 above beats
    // 100, so it opens upwards.
    const bool upwards = below - listHeight < 0.f && below < static_cast<float>(Screen::height()) - below - rowUp.y;
    // The +1 puts option 0 next to the dropdown instead of on top of it; later options lie further
    // away in either direction.
    const Vector2 shift = upwards ? rowUp * static_cast<float>(index + 1) : rowUp * -static_cast<float>(index + 1);
    for (Vector2& corner : corners)
        corner = corner + shift;
    return corners;
}

int Dropdown::ItemAt(const Vector2& point) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const auto c = ItemCorners(i);
        const float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
        const float bottom = std::min(c[0].y, c[2].y), top = std::max(c[0].y, c[2].y);
        // The top edge is excluded, so a point on the border between two rows belongs to just one
        // of them.
        if (point.x >= left && point.x <= right && point.y >= bottom && point.y < top) return i;
    }
    return -1;
}

void Dropdown::OnPointerClick(const PointerEventData& data) {
    if (!_expanded) {
        Show();
        return;
    }
    // The list closes before the choice is announced, so a handler sees it closed.
    const int chosen = ItemAt(data.position);
    Hide();
    if (chosen >= 0) value(chosen);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(Constrained(_value))].text;
}

void Dropdown::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    // Read into a local because the index can be clamped only once the options are loaded; loading
    // does not run onValueChanged.
    int current = _value;
    visitor.Fields("options, captionText, value", options, captionText, current);
    if (visitor.reading()) _value = Constrained(current);
}

} // namespace Engine
