#pragma once
// RectLayoutExt: chaining helpers over UI rectangles, receiver first: per-axis and pair setters of the layout
// values, edge getters, pivot and anchor changes that keep the element where it is, and the preset tables.

#include "Scripts/Custom/Extension/UI/RectAnchorPresets.hpp"
#include "Scripts/Custom/Extension/UI/RectPivotPresets.hpp"

#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vantor::RectLayoutExt {

// X, Y and pair forms of one layout value: Set<Name>X, Set<Name>Y, Set<Name>(Vector2) and Set<Name>(x, y).
#define VANTOR_RECT_SETTERS(Name)                                                                                      \
    Engine::RectTransform& Set##Name##X(Engine::RectTransform& self, float x);                                         \
    Engine::RectTransform& Set##Name##Y(Engine::RectTransform& self, float y);                                         \
    Engine::RectTransform& Set##Name(Engine::RectTransform& self, const Engine::Vector2& value);                       \
    Engine::RectTransform& Set##Name(Engine::RectTransform& self, float x, float y);

#define VANTOR_RECT_ADDERS(Name)                                                                                       \
    Engine::RectTransform& Add##Name##X(Engine::RectTransform& self, float x);                                         \
    Engine::RectTransform& Add##Name##Y(Engine::RectTransform& self, float y);                                         \
    Engine::RectTransform& Add##Name(Engine::RectTransform& self, const Engine::Vector2& value);                       \
    Engine::RectTransform& Add##Name(Engine::RectTransform& self, float x, float y);

VANTOR_RECT_SETTERS(AnchoredPosition)
VANTOR_RECT_ADDERS(AnchoredPosition)
VANTOR_RECT_SETTERS(OffsetMax)
VANTOR_RECT_SETTERS(OffsetMin)
VANTOR_RECT_SETTERS(AnchorMin)
VANTOR_RECT_SETTERS(AnchorMax)
VANTOR_RECT_SETTERS(Pivot)
VANTOR_RECT_SETTERS(SizeDelta)
VANTOR_RECT_ADDERS(SizeDelta)

#undef VANTOR_RECT_SETTERS
#undef VANTOR_RECT_ADDERS

// Anchored position := (0, 0).
Engine::RectTransform& ResetAnchoredPosition(Engine::RectTransform& self);

// Edges of the element around its anchored position, scaled by the local scale.
float GetAnchoredPositionLeft(const Engine::RectTransform& self) noexcept;
float GetAnchoredPositionRight(const Engine::RectTransform& self) noexcept;
float GetAnchoredPositionBottom(const Engine::RectTransform& self) noexcept;
float GetAnchoredPositionTop(const Engine::RectTransform& self) noexcept;
// x = left, y = bottom, width = right - left, height = top - bottom.
Engine::Rect GetAnchoredEdge(const Engine::RectTransform& self) noexcept;

// Moves the pivot and shifts the anchored position so the rectangle stays put.
Engine::RectTransform& SetPivotWithKeepingPosition(Engine::RectTransform& self, const Engine::Vector2& pivot);
Engine::RectTransform& SetPivotWithKeepingPosition(Engine::RectTransform& self, float x, float y);
// Moves the anchors and corrects size delta and anchored position so the corners stay where they were in the
// parent. Without a UI-rectangle parent, logs "Parent cannot find." as an error and changes nothing.
Engine::RectTransform& SetAnchorWithKeepingPosition(Engine::RectTransform& self, const Engine::Vector2& anchor);
Engine::RectTransform& SetAnchorWithKeepingPosition(Engine::RectTransform& self, float x, float y);
Engine::RectTransform& SetAnchorWithKeepingPosition(Engine::RectTransform& self, const Engine::Vector2& anchorMin,
                                                    const Engine::Vector2& anchorMax);
Engine::RectTransform& SetAnchorWithKeepingPosition(Engine::RectTransform& self, float minX, float minY, float maxX,
                                                    float maxY);

// A value outside the table changes nothing.
Engine::RectTransform& SetPivot(Engine::RectTransform& self, RectPivotPresets preset);
// Always sets the anchored position to the offsets first; the anchors then follow the table (BottomStretch and
// values outside it leave them).
Engine::RectTransform& SetAnchor(Engine::RectTransform& self, RectAnchorPresets preset, int offsetX = 0,
                                 int offsetY = 0);

} // namespace Vantor::RectLayoutExt
