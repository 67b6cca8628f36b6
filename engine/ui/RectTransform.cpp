/*
 * Derives a local position and a rectangle from anchors, pivot, anchored position and size delta.
 * Apply writes the position and remembers it together with the parent, so a later read can tell
 * that the transform was moved or reparented directly. Setters that change the anchors, pivot or
 * size first call Sync to take in such a move, then change their field and call Apply. Apply
 * continues down through the child rectangles, whose positions depend on the parent's size.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::parentRect() const noexcept {
    return dynamic_cast<RectTransform*>(parent());
}

Vector2 RectTransform::parentSize() const noexcept {
    const RectTransform* p = parentRect();
    // With no parent rectangle the anchors add nothing, and the size is simply the size delta.
    return p ? p->rect().size() : Vector2::zero;
}

Vector2 RectTransform::AnchorReference() const noexcept {
    const RectTransform* p = parentRect();
    if (!p) return Vector2::zero;
    const Rect parentRect = p->rect();
    // The point between the anchors at the pivot's fraction: anchors 0 and 1 with pivot 0.5 give
    // 0.5. In a parent 200 wide whose own pivot is 0.5, that is -100 + 200 * 0.5 = 0.
    const Vector2 reference{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                            _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return parentRect.position() + Vector2::Scale(parentRect.size(), reference);
}

Vector2 RectTransform::anchoredPosition() const noexcept {
    const Vector3 local = localPosition();
    // Until laid out once, the declared anchored position wins over the pose the object was built with.
    const bool stale =
        _applied && (parent() != _appliedParent || local.x != _appliedLocal.x || local.y != _appliedLocal.y);
    // After a direct move the value is worked back from the pose: a local x of 30 against a
    // reference of 20 reads as 10.
    return stale ? Vector2(local.x, local.y) - AnchorReference() : _anchoredPosition;
}

void RectTransform::Sync() noexcept {
    // Must run before the anchors or pivot change, since the conversion back from a moved pose
    // uses their old values.
    _anchoredPosition = anchoredPosition();
}

void RectTransform::Apply() {
    const Vector2 local = AnchorReference() + _anchoredPosition;
    localPosition({local.x, local.y, localPosition().z});
    // This record is what anchoredPosition() compares with to notice a direct move.
    _appliedLocal = local;
    _appliedParent = parent();
    _applied = true;
    for (Transform* child : children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) {
            // Without this, Apply would put a directly moved child back at its stored anchored
            // position.
            rectChild->Sync();
            rectChild->Apply();
        }
    }
}

void RectTransform::OnComponentCreated() {
    // Loading or a setter may have applied the layout already.
    if (!_applied) Apply();
}

void RectTransform::anchorMin(const Vector2& value) {
    Sync();
    _anchorMin = value;
    Apply();
}

void RectTransform::anchorMax(const Vector2& value) {
    Sync();
    _anchorMax = value;
    Apply();
}

void RectTransform::pivot(const Vector2& value) {
    Sync();
    _pivot = value;
    Apply();
}

void RectTransform::anchoredPosition(const Vector2& value) {
    // No Sync is needed, as the stored position is replaced as a whole.
    _anchoredPosition = value;
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const noexcept {
    const Vector2 position = anchoredPosition();
    return {position.x, position.y, localPosition().z};
}

void RectTransform::anchoredPosition3D(const Vector3& value) {
    const Vector3 local = localPosition();
    // Depth is written first; Apply then replaces x and y and keeps this z.
    localPosition({local.x, local.y, value.z});
    anchoredPosition(Vector2(value.x, value.y));
}

void RectTransform::sizeDelta(const Vector2& value) {
    Sync();
    _sizeDelta = value;
    Apply();
}

Vector2 RectTransform::offsetMin() const noexcept {
    return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::offsetMin(const Vector2& value) {
    Sync();
    // Moves the lower-left corner and leaves the upper-right one in place. With size 100, pivot
    // 0.5 and position 0, going from -50 to -30 gives an offset of 20, size 80 and position 10, so
    // the far side stays at 50.
    const Vector2 offset = value - offsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one - _pivot);
    Apply();
}

Vector2 RectTransform::offsetMax() const noexcept {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one - _pivot);
}

void RectTransform::offsetMax(const Vector2& value) {
    Sync();
    // The mirror case: the size grows by the offset and the position moves by the pivot's share of
    // it, which holds the lower-left corner still.
    const Vector2 offset = value - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Apply();
}

Rect RectTransform::rect() const noexcept {
    // Stretched anchors add their share of the parent: anchors 0 and 1 in a parent 200 wide with a
    // delta of -20 give 180, and pivot 0.5 puts the left side at -90. The parent's size is
    // computed the same way, up the chain.
    const Vector2 size = _sizeDelta + Vector2::Scale(_anchorMax - _anchorMin, parentSize());
    return Rect(-Vector2::Scale(_pivot, size), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const noexcept {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.f), Vector3(r.xMin(), r.yMax(), 0.f), Vector3(r.xMax(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.yMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // Solves the size formula of rect() for the delta: a size of 50 in a parent 200 wide with
    // anchors 0 and 1 needs -150.
    delta[i] = size - parentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Sync();
    // Both anchors meet at the chosen edge, so the size no longer follows the parent on this axis;
    // the other axis is left alone.
    _anchorMin[i] = _anchorMax[i] = fromEnd ? 1.f : 0.f;
    _sizeDelta[i] = size;
    // The position is that of the pivot, measured from the edge: right edge, inset 10, size 100
    // and pivot 0.5 give -60, which puts the right side at -10.
    _anchoredPosition[i] = fromEnd ? -inset - size * (1.f - _pivot[i]) : inset + size * _pivot[i];
    Apply();
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Transform::VisitFields(visitor);
    // Takes the computed anchored position, so a direct move is saved too.
    Vector2 min = _anchorMin, max = _anchorMax, pivotValue = _pivot, position = anchoredPosition(), size = _sizeDelta;
    visitor.Field("anchorMin", min);
    visitor.Field("anchorMax", max);
    visitor.Field("pivot", pivotValue);
    visitor.Field("anchoredPosition", position);
    visitor.Field("sizeDelta", size);
    if (!visitor.reading()) return;
    // The whole set is stored before the single Apply, so the layout is never computed from a mix
    // of old and loaded values.
    _anchorMin = min;
    _anchorMax = max;
    _pivot = pivotValue;
    _anchoredPosition = position;
    _sizeDelta = size;
    Apply();
}

} // namespace Engine
