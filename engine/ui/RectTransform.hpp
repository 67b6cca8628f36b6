#pragma once
// RectTransform: the transform of a UI element: a rectangle placed by anchors in its parent's rectangle, a pivot,
// an anchored position and a size delta. Its local position follows the anchored position under the parent.

#include "engine/core/Rect.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"

#include <array>

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const noexcept { return _anchorMin; }
    void anchorMin(const Vector2& value);
    Vector2 anchorMax() const noexcept { return _anchorMax; }
    void anchorMax(const Vector2& value);
    Vector2 pivot() const noexcept { return _pivot; }
    void pivot(const Vector2& value);
    // The pivot's offset from the anchor reference point (the anchors' rectangle interpolated by the pivot).
    Vector2 anchoredPosition() const noexcept;
    void anchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const noexcept;
    void anchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const noexcept { return _sizeDelta; }
    void sizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const noexcept;
    void offsetMin(const Vector2& value);
    Vector2 offsetMax() const noexcept;
    void offsetMax(const Vector2& value);

    // The rectangle in local space, around the pivot.
    Rect rect() const noexcept;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const noexcept;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnComponentCreated() override;

private:
    friend class Canvas;

    RectTransform* parentRect() const noexcept;
    Vector2 parentSize() const noexcept;
    // Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference() const noexcept;
    // Takes over a local position someone wrote directly (or a re-parenting changed) as the anchored position.
    void Sync() noexcept;
    // Writes the local position from the anchored position, then lets the children follow this rectangle.
    void Apply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.f, 100.f};
    Vector2 _appliedLocal;
    const Transform* _appliedParent = nullptr;
    bool _applied = false;
};

} // namespace Engine
