/*
 * Reads and changes the layout values of UI rectangles. Two macros generate the setters and adders
 * from getter and setter member pointers, and these all store through Write. The edge getters
 * compute from anchored position, size delta, pivot and local scale. The keep-position functions
 * change the pivot or the anchors and then make up for it in the anchored position, and for
 * anchors in the size delta too. Presets are looked up by number, with one table serving both the
 * pivots and the nine point anchors.
 */
#include "Scripts/Custom/Extension/UI/RectLayoutExt.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace Vantor::RectLayoutExt {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Getter = Vector2 (RectTransform::*)() const noexcept;
using Setter = void (RectTransform::*)(const Vector2&);

// The parameter type picks the overload: a name such as RectTransform::pivot is both getter and
// setter, and its address is ambiguous until it meets Getter or Setter.
RectTransform& Write(RectTransform& self, Setter set, const Vector2& value) {
    (self.*set)(value);
    return self;
}
// Axis 0 is x and 1 is y. The value is set as a whole vector, so the other axis is read and
// written back: (10, 20) with axis 1 and value 5 becomes (10, 5).
RectTransform& WriteAxis(RectTransform& self, Getter get, Setter set, int axis, float value) {
    Vector2 current = (self.*get)();
    current[axis] = value;
    return Write(self, set, current);
}
RectTransform& AddAxis(RectTransform& self, Getter get, Setter set, int axis, float value) {
    Vector2 current = (self.*get)();
    current[axis] += value;
    return Write(self, set, current);
}

// Indexed by preset number, top row first and left to right: 0 is the top left (0, 1), 5 the
// middle right (1, 0.5). Reordering it would change both SetPivot and the point presets of
// SetAnchor.
constexpr std::array<Vector2, 9> pivots{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

// Minimum and maximum anchors of each preset; BottomStretch (9) has none.
std::optional<std::pair<Vector2, Vector2>> AnchorsOf(RectAnchorPresets preset) noexcept {
    const auto index = static_cast<std::int32_t>(preset);
    if (index >= 0 && index <= 8) {
        const Vector2 point = pivots[static_cast<std::size_t>(index)];
        return std::pair{point, point};
    }
    // A stretch runs from 0 to 1 along its axis and has equal minimum and maximum on the other;
    // StretchAll runs along both.
    switch (preset) {
    case RectAnchorPresets::VertStretchLeft:
        return std::pair{Vector2(0, 0), Vector2(0, 1)};
    case RectAnchorPresets::VertStretchRight:
        return std::pair{Vector2(1, 0), Vector2(1, 1)};
    case RectAnchorPresets::VertStretchCenter:
        return std::pair{Vector2(0.5f, 0), Vector2(0.5f, 1)};
    case RectAnchorPresets::HorStretchTop:
        return std::pair{Vector2(0, 1), Vector2(1, 1)};
    case RectAnchorPresets::HorStretchMiddle:
        return std::pair{Vector2(0, 0.5f), Vector2(1, 0.5f)};
    case RectAnchorPresets::HorStretchBottom:
        return std::pair{Vector2(0, 0), Vector2(1, 0)};
    case RectAnchorPresets::StretchAll:
        return std::pair{Vector2(0, 0), Vector2(1, 1)};
    default:
        return std::nullopt;
    }
}

} // namespace

#define VANTOR_RECT_SETTERS(Name, GET, PUT)                                                                            \
    RectTransform& Set##Name##X(RectTransform& self, float x) {                                                        \
        return WriteAxis(self, GET, PUT, 0, x);                                                                        \
    }                                                                                                                  \
    RectTransform& Set##Name##Y(RectTransform& self, float y) {                                                        \
        return WriteAxis(self, GET, PUT, 1, y);                                                                        \
    }                                                                                                                  \
    RectTransform& Set##Name(RectTransform& self, const Vector2& value) {                                              \
        return Write(self, PUT, value);                                                                                \
    }                                                                                                                  \
    RectTransform& Set##Name(RectTransform& self, float x, float y) {                                                  \
        return Write(self, PUT, Vector2(x, y));                                                                        \
    }

// The pair form calls the getter directly, with no parameter type to choose the overload, hence
// the cast to Getter.
#define VANTOR_RECT_ADDERS(Name, GET, PUT)                                                                             \
    RectTransform& Add##Name##X(RectTransform& self, float x) {                                                        \
        return AddAxis(self, GET, PUT, 0, x);                                                                          \
    }                                                                                                                  \
    RectTransform& Add##Name##Y(RectTransform& self, float y) {                                                        \
        return AddAxis(self, GET, PUT, 1, y);                                                                          \
    }                                                                                                                  \
    RectTransform& Add##Name(RectTransform& self, const Vector2& value) {                                              \
        return Write(self, PUT, (self.*static_cast<Getter>(GET))() + value);                                           \
    }                                                                                                                  \
    RectTransform& Add##Name(RectTransform& self, float x, float y) {                                                  \
        return Add##Name(self, Vector2(x, y));                                                                         \
    }

// The header declares these functions through its own macros of the same names, so a line added
// here needs its partner there.
VANTOR_RECT_SETTERS(AnchoredPosition, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition)
VANTOR_RECT_ADDERS(AnchoredPosition, &RectTransform::anchoredPosition, &RectTransform::anchoredPosition)
VANTOR_RECT_SETTERS(OffsetMax, &RectTransform::offsetMax, &RectTransform::offsetMax)
VANTOR_RECT_SETTERS(OffsetMin, &RectTransform::offsetMin, &RectTransform::offsetMin)
VANTOR_RECT_SETTERS(AnchorMin, &RectTransform::anchorMin, &RectTransform::anchorMin)
VANTOR_RECT_SETTERS(AnchorMax, &RectTransform::anchorMax, &RectTransform::anchorMax)
VANTOR_RECT_SETTERS(Pivot, &RectTransform::pivot, &RectTransform::pivot)
VANTOR_RECT_SETTERS(SizeDelta, &RectTransform::sizeDelta, &RectTransform::sizeDelta)
VANTOR_RECT_ADDERS(SizeDelta, &RectTransform::sizeDelta, &RectTransform::sizeDelta)

#undef VANTOR_RECT_SETTERS
#undef VANTOR_RECT_ADDERS

RectTransform& ResetAnchoredPosition(RectTransform& self) {
    return Write(self, &RectTransform::anchoredPosition, Vector2(0, 0));
}

float GetAnchoredPositionLeft(const RectTransform& self) noexcept {
    // With position 100, size delta 40, pivot 0.25 and scale 2, the left edge is 100 - 40 * 0.25 *
    // 2 = 80 and the right edge 100 + 2 * (40 * 0.75) = 160. Rotation plays no part.
    return self.anchoredPosition().x - self.sizeDelta().x * self.pivot().x * self.localScale().x;
}
float GetAnchoredPositionRight(const RectTransform& self) noexcept {
    return self.anchoredPosition().x + self.localScale().x * (self.sizeDelta().x * (1.f - self.pivot().x));
}
float GetAnchoredPositionBottom(const RectTransform& self) noexcept {
    return self.anchoredPosition().y - self.sizeDelta().y * self.pivot().y * self.localScale().y;
}
float GetAnchoredPositionTop(const RectTransform& self) noexcept {
    return self.anchoredPosition().y + self.localScale().y * (self.sizeDelta().y * (1.f - self.pivot().y));
}
Engine::Rect GetAnchoredEdge(const RectTransform& self) noexcept {
    const float left = GetAnchoredPositionLeft(self);
    const float bottom = GetAnchoredPositionBottom(self);
    // A negative local scale swaps the edges, so the width or height comes out negative.
    return Engine::Rect(left, bottom, GetAnchoredPositionRight(self) - left, GetAnchoredPositionTop(self) - bottom);
}

RectTransform& SetPivotWithKeepingPosition(RectTransform& self, const Vector2& pivot) {
    // The old pivot must be read before the new one is set; otherwise the difference, and with it
    // the shift, would be zero.
    const Vector2 old = self.pivot();
    const Engine::Rect area = self.rect();
    const Engine::Vector3 scale = self.localScale();
    // The pivot moves across the element's drawn rectangle: its own size, scaled and turned as the element is.
    const Engine::Vector3 shift =
        self.localRotation() *
        Engine::Vector3((pivot.x - old.x) * area.width * scale.x, (pivot.y - old.y) * area.height * scale.y, 0.f);
    self.pivot(pivot);
    // For a width of 200, scale 1 and no rotation, moving the pivot from x 0 to 0.5 adds 100 to
    // the anchored x.
    self.anchoredPosition(self.anchoredPosition() + Vector2(shift.x, shift.y));
    return self;
}
RectTransform& SetPivotWithKeepingPosition(RectTransform& self, float x, float y) {
    return SetPivotWithKeepingPosition(self, Vector2(x, y));
}

RectTransform& SetAnchorWithKeepingPosition(RectTransform& self, const Vector2& anchor) {
    // One anchor serves as both minimum and maximum, so a stretched element ends up anchored to a
    // point.
    return SetAnchorWithKeepingPosition(self, anchor, anchor);
}
RectTransform& SetAnchorWithKeepingPosition(RectTransform& self, float x, float y) {
    return SetAnchorWithKeepingPosition(self, Vector2(x, y));
}
RectTransform& SetAnchorWithKeepingPosition(RectTransform& self, const Vector2& anchorMin, const Vector2& anchorMax) {
    // Anchors are fractions of the parent's rectangle, so its size is needed to turn their
    // movement into distances. The cast also gives null when there is no parent at all.
    const auto* parent = dynamic_cast<const RectTransform*>(self.parent());
    if (!parent) {
        Engine::Log::Error("Parent cannot find.", &self);
        return self;
    }
    // The old anchors are kept because the corrections below depend on how far each one moves.
    const Vector2 oldMin = self.anchorMin();
    const Vector2 oldMax = self.anchorMax();
    const Vector2 pivot = self.pivot();
    // Read before the anchors move: the anchored position is measured from them.
    const Vector2 position = self.anchoredPosition();
    const Vector2 size = self.sizeDelta();
    self.anchorMin(anchorMin);
    self.anchorMax(anchorMax);
    const Engine::Rect area = parent->rect();
    const Vector2 dMin((anchorMin.x - oldMin.x) * area.width, (anchorMin.y - oldMin.y) * area.height);
    const Vector2 dMax((anchorMax.x - oldMax.x) * area.width, (anchorMax.y - oldMax.y) * area.height);
    // Going from a 0 to 1 stretch to 0.5 in a parent 400 wide gives dMin 200 and dMax -200, so a
    // size delta of -20 becomes 380.
    self.sizeDelta(size + dMin - dMax);
    // The anchored position is measured from a point between the anchors, weighted by the pivot,
    // so that point's movement is subtracted. Moving a point anchor from x 0 to 1 in a parent 400
    // wide turns position 50 into -350 and leaves the size delta as it was.
    self.anchoredPosition(
        position - Vector2(dMax.x * pivot.x + dMin.x * (1.f - pivot.x), dMax.y * pivot.y + dMin.y * (1.f - pivot.y)));
    return self;
}
RectTransform& SetAnchorWithKeepingPosition(RectTransform& self, float minX, float minY, float maxX, float maxY) {
    return SetAnchorWithKeepingPosition(self, Vector2(minX, minY), Vector2(maxX, maxY));
}

// Writes the pivot alone, without the balancing shift that SetPivotWithKeepingPosition makes.
RectTransform& SetPivot(RectTransform& self, RectPivotPresets preset) {
    const auto index = static_cast<std::int32_t>(preset);
    // The lower bound is tested before the cast to size_t, where a negative number would wrap to a
    // huge index.
    if (index >= 0 && index < static_cast<std::int32_t>(pivots.size()))
        self.pivot(pivots[static_cast<std::size_t>(index)]);
    return self;
}

RectTransform& SetAnchor(RectTransform& self, RectAnchorPresets preset, int offsetX, int offsetY) {
    // TopRight with offsets -10 and -20 gives position (-10, -20) and both anchors at (1, 1).
    self.anchoredPosition(Vector2(static_cast<float>(offsetX), static_cast<float>(offsetY)));
    // The size delta is not corrected here, unlike in SetAnchorWithKeepingPosition, so a new
    // preset can move or resize the element.
    if (const auto anchors = AnchorsOf(preset)) {
        self.anchorMin(anchors->first);
        self.anchorMax(anchors->second);
    }
    return self;
}

} // namespace Vantor::RectLayoutExt
