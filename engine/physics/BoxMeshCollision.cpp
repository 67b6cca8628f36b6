#include "engine/physics/BoxMeshCollision.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// A face axis wins over an edge axis unless the edge is clearly shallower, so resting contacts keep their faces.
constexpr btScalar EdgeRelativeTolerance = btScalar(0.95);
constexpr btScalar EdgeAbsoluteTolerance = btScalar(0.005);
// Well above the rounding of a projection in the box's space, well below any threshold.
constexpr btScalar RoundingSlack = btScalar(1e-4);
constexpr int MaxPolygon = 8;
constexpr int MaxContacts = 4;

enum class AxisKind { TriangleFace, BoxFace, Edge };

// The axis of least penetration; `normal` points from the triangle towards the box, in the box's space.
struct Axis {
    AxisKind kind = AxisKind::TriangleFace;
    btVector3 normal;
    btScalar depth = BT_LARGE_FLOAT; // overlap along the axis; negative is a gap
    int boxAxis = 0;
    int triangleEdge = 0;
};

struct Polygon {
    std::array<btVector3, MaxPolygon> points;
    int count = 0;
};

// Keeps the part of the polygon on the side of the plane where dot(normal, p) <= offset.
Polygon Clip(const Polygon& in, const btVector3& normal, btScalar offset) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const btVector3& a = in.points[static_cast<std::size_t>(i)];
        const btVector3& b = in.points[static_cast<std::size_t>((i + 1) % in.count)];
        const btScalar da = normal.dot(a) - offset, db = normal.dot(b) - offset;
        if (da <= 0 && out.count < MaxPolygon) out.points[static_cast<std::size_t>(out.count++)] = a;
        if ((da < 0) != (db < 0) && out.count < MaxPolygon)
            out.points[static_cast<std::size_t>(out.count++)] = a + (b - a) * (da / (da - db));
    }
    return out;
}

// Closest points of segments p0-p1 and q0-q1.
void ClosestOnSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1,
                       btVector3& onP, btVector3& onQ) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) {
    } else if (a <= SIMD_EPSILON) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denominator = a * e - b * b;
            s = denominator > SIMD_EPSILON ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

struct Contact {
    btVector3 onTriangle; // in the box's space
    btScalar depth;       // negative when they overlap
};

class Detector {
public:
    Detector(const btVector3& halfExtents, const std::array<btVector3, 3>& triangle, btScalar threshold)
        : _h(halfExtents), _v(triangle), _threshold(threshold) {}

    // False when the two are further apart than the threshold on some axis.
    bool FindAxis() {
        // Most triangles near a box miss it along one of its own axes; that costs no cross product.
        for (int i = 0; i < 3; ++i) {
            const btScalar lowest = std::min({_v[0][i], _v[1][i], _v[2][i]});
            const btScalar highest = std::max({_v[0][i], _v[1][i], _v[2][i]});
            if (lowest > _h[i] + _threshold || highest < -_h[i] - _threshold) return false;
        }
        const btVector3 faceNormal = (_v[1] - _v[0]).cross(_v[2] - _v[0]);
        if (faceNormal.length2() <= SIMD_EPSILON * SIMD_EPSILON) return false;
        if (!Test(faceNormal.normalized(), AxisKind::TriangleFace, 0, 0)) return false;
        for (int i = 0; i < 3; ++i) {
            btVector3 axis(0, 0, 0);
            axis[i] = 1;
            if (!Test(axis, AxisKind::BoxFace, i, 0)) return false;
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                btVector3 boxEdge(0, 0, 0);
                boxEdge[i] = 1;
                const btVector3 axis =
                    boxEdge.cross(_v[static_cast<std::size_t>((j + 1) % 3)] - _v[static_cast<std::size_t>(j)]);
                const btScalar length2 = axis.length2();
                if (length2 <= SIMD_EPSILON) continue;
                if (!TestEdge(axis, length2, i, j)) return false;
            }
        return true;
    }

    const Axis& axis() const noexcept { return _best; }

    int Contacts(std::array<Contact, MaxContacts>& out) const {
        switch (_best.kind) {
        case AxisKind::TriangleFace:
            return TriangleFaceContacts(out);
        case AxisKind::BoxFace:
            return BoxFaceContacts(out);
        case AxisKind::Edge:
            return EdgeContact(out);
        }
        return 0;
    }

private:
    static btScalar Ranked(AxisKind kind, btScalar depth) noexcept {
        return kind == AxisKind::Edge ? depth * EdgeRelativeTolerance + EdgeAbsoluteTolerance : depth;
    }

    bool Test(const btVector3& axis, AxisKind kind, int boxAxis, int triangleEdge) {
        const btScalar radius = _h.x() * btFabs(axis.x()) + _h.y() * btFabs(axis.y()) + _h.z() * btFabs(axis.z());
        const btScalar p0 = axis.dot(_v[0]), p1 = axis.dot(_v[1]), p2 = axis.dot(_v[2]);
        const btScalar lowest = std::min({p0, p1, p2}), highest = std::max({p0, p1, p2});
        // Pushing the box along +axis clears the triangle after highest + radius; along -axis after radius - lowest.
        const btScalar plus = highest + radius, minus = radius - lowest;
        const btScalar depth = std::min(plus, minus);
        if (depth < -_threshold) return false;
        if (Ranked(kind, depth) < Ranked(_best.kind, _best.depth))
            _best = {kind, plus <= minus ? axis : -axis, depth, boxAxis, triangleEdge};
        return true;
    }

    // Most edge axes overlap too deeply to win; those are told apart on the unnormalised axis, which spares the
    // square root. Only an axis within rounding of winning or separating goes through the exact test.
    bool TestEdge(const btVector3& axis, btScalar length2, int boxAxis, int triangleEdge) {
        // The edge's two ends project alike on an axis across it, so its start and the apex span the triangle.
        const btScalar radius = _h.x() * btFabs(axis.x()) + _h.y() * btFabs(axis.y()) + _h.z() * btFabs(axis.z());
        const btScalar start = axis.dot(_v[static_cast<std::size_t>(triangleEdge)]);
        const btScalar apex = axis.dot(_v[static_cast<std::size_t>((triangleEdge + 2) % 3)]);
        const btScalar scaledDepth = radius + std::min(std::max(start, apex), -std::min(start, apex));
        const btScalar needed =
            (Ranked(_best.kind, _best.depth) - EdgeAbsoluteTolerance) / EdgeRelativeTolerance + RoundingSlack;
        const bool losesClearly =
            scaledDepth > 0 && (needed <= 0 || scaledDepth * scaledDepth > needed * needed * length2);
        return losesClearly || Test(axis / btSqrt(length2), AxisKind::Edge, boxAxis, triangleEdge);
    }

    // The deepest points within the threshold, deepest first.
    int Keep(const Polygon& points, const btVector3& normal, bool pointsOnBox, btScalar faceOffset,
             std::array<Contact, MaxContacts>& out) const {
        int kept = 0;
        for (int i = 0; i < points.count; ++i) {
            const btVector3& p = points.points[static_cast<std::size_t>(i)];
            // Box points are measured above the triangle's plane, triangle points below the box's face.
            const btScalar depth = pointsOnBox ? normal.dot(p) - faceOffset : faceOffset - normal.dot(p);
            if (depth > _threshold) continue;
            int at = std::min(kept, MaxContacts - 1);
            if (kept == MaxContacts && depth >= out[static_cast<std::size_t>(at)].depth) continue;
            for (; at > 0 && out[static_cast<std::size_t>(at - 1)].depth > depth; --at)
                out[static_cast<std::size_t>(at)] = out[static_cast<std::size_t>(at - 1)];
            out[static_cast<std::size_t>(at)] = {pointsOnBox ? p - normal * depth : p, depth};
            kept = std::min(kept + 1, MaxContacts);
        }
        return kept;
    }

    // The box face turned most against the triangle, clipped to the triangle's edges.
    int TriangleFaceContacts(std::array<Contact, MaxContacts>& out) const {
        const btVector3& n = _best.normal;
        int face = 0;
        for (int i = 1; i < 3; ++i)
            if (btFabs(n[i]) > btFabs(n[face])) face = i;
        const btScalar side = n[face] > 0 ? -_h[face] : _h[face];
        const int u = (face + 1) % 3, w = (face + 2) % 3;
        Polygon quad;
        quad.count = 4;
        const btScalar corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int c = 0; c < 4; ++c) {
            btVector3 p;
            p[face] = side;
            p[u] = corners[c][0] * _h[u];
            p[w] = corners[c][1] * _h[w];
            quad.points[static_cast<std::size_t>(c)] = p;
        }
        const btVector3 faceNormal = (_v[1] - _v[0]).cross(_v[2] - _v[0]);
        for (int e = 0; e < 3 && quad.count > 0; ++e) {
            const btVector3& a = _v[static_cast<std::size_t>(e)];
            const btVector3& b = _v[static_cast<std::size_t>((e + 1) % 3)];
            const btVector3 outward = (b - a).cross(faceNormal).normalized();
            quad = Clip(quad, outward, outward.dot(a));
        }
        return Keep(quad, n, true, n.dot(_v[0]), out);
    }

    // The triangle clipped to the sides of the box face turned towards it.
    int BoxFaceContacts(std::array<Contact, MaxContacts>& out) const {
        const btVector3& n = _best.normal;
        const int face = _best.boxAxis;
        Polygon triangle;
        triangle.count = 3;
        std::copy(_v.begin(), _v.end(), triangle.points.begin());
        for (int i = 1; i < 3 && triangle.count > 0; ++i) {
            const int side = (face + i) % 3;
            btVector3 axis(0, 0, 0);
            axis[side] = 1;
            triangle = Clip(triangle, axis, _h[side]);
            if (triangle.count > 0) triangle = Clip(triangle, -axis, _h[side]);
        }
        return Keep(triangle, n, false, -_h[face], out);
    }

    // The box edge nearest the triangle against the triangle's edge (or its vertex beyond it) along the axis.
    int EdgeContact(std::array<Contact, MaxContacts>& out) const {
        const btVector3& n = _best.normal;
        btVector3 corner;
        for (int i = 0; i < 3; ++i)
            corner[i] = n[i] > 0 ? -_h[i] : _h[i];
        btVector3 from = corner, to = corner;
        from[_best.boxAxis] = -_h[_best.boxAxis];
        to[_best.boxAxis] = _h[_best.boxAxis];
        const int j = _best.triangleEdge;
        btVector3 a = _v[static_cast<std::size_t>(j)], b = _v[static_cast<std::size_t>((j + 1) % 3)];
        const btVector3& apex = _v[static_cast<std::size_t>((j + 2) % 3)];
        if (n.dot(apex) > n.dot(a) + SIMD_EPSILON) a = b = apex;
        btVector3 onBox, onTriangle;
        ClosestOnSegments(from, to, a, b, onBox, onTriangle);
        const btScalar depth = n.dot(onBox - onTriangle);
        if (depth > _threshold) return 0;
        out[0] = {onTriangle, depth};
        return 1;
    }

    btVector3 _h;
    std::array<btVector3, 3> _v;
    btScalar _threshold;
    Axis _best;
};

// Contacts of one box with the triangles of the mesh near it, in world space, into the pair's manifold.
class TriangleContacts final : public btTriangleCallback {
public:
    // A mesh margin thickens every triangle; the box's is already inside its half extents.
    TriangleContacts(const btVector3& halfExtents, const btTransform& boxPose, const btTransform& meshToBox,
                     btScalar threshold, btScalar margin, bool swapped, btManifoldResult& result)
        : _halfExtents(halfExtents), _boxPose(boxPose), _meshToBox(meshToBox), _threshold(threshold), _margin(margin),
          _swapped(swapped), _result(result) {}

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        Detector detector(_halfExtents, {_meshToBox(triangle[0]), _meshToBox(triangle[1]), _meshToBox(triangle[2])},
                          _threshold + _margin);
        if (!detector.FindAxis()) return;
        std::array<Contact, MaxContacts> contacts{};
        const int count = detector.Contacts(contacts);
        if (count == 0) return;
        if (_swapped)
            _result.setShapeIdentifiersA(partId, triangleIndex);
        else
            _result.setShapeIdentifiersB(partId, triangleIndex);
        const btVector3 normal = _boxPose.getBasis() * detector.axis().normal;
        for (int i = 0; i < count; ++i) {
            const Contact& contact = contacts[static_cast<std::size_t>(i)];
            const btScalar depth = contact.depth - _margin;
            const btVector3 onTriangle = _boxPose(contact.onTriangle) + normal * _margin;
            // Bullet's normal points from the second object towards the first; its point lies on the second.
            if (_swapped)
                _result.addContactPoint(-normal, onTriangle + normal * depth, depth);
            else
                _result.addContactPoint(normal, onTriangle, depth);
        }
    }

private:
    btVector3 _halfExtents;
    btTransform _boxPose;
    btTransform _meshToBox;
    btScalar _threshold;
    btScalar _margin;
    bool _swapped;
    btManifoldResult& _result;
};

} // namespace

BoxMeshCollision::BoxMeshCollision(const btCollisionAlgorithmConstructionInfo& info,
                                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                   bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      _manifold(m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject())),
      _swapped(swapped) {}

BoxMeshCollision::~BoxMeshCollision() {
    m_dispatcher->releaseManifold(_manifold);
}

void BoxMeshCollision::Register(btCollisionDispatcher& dispatcher) {
    static CreateFunc boxFirst;
    static CreateFunc meshFirst;
    meshFirst.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, &boxFirst);
    dispatcher.registerCollisionCreateFunc(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &meshFirst);
}

btCollisionAlgorithm* BoxMeshCollision::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* body0,
                                                                             const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxMeshCollision));
    return new (memory) BoxMeshCollision(info, body0, body1, m_swapped);
}

void BoxMeshCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    manifolds.push_back(_manifold);
}

void BoxMeshCollision::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo&, btManifoldResult* result) {
    const btCollisionObjectWrapper* boxWrap = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* meshWrap = _swapped ? body0 : body1;
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const auto* mesh = static_cast<const btScaledBvhTriangleMeshShape*>(meshWrap->getCollisionShape());
    result->setPersistentManifold(_manifold);

    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& meshPose = meshWrap->getWorldTransform();
    const btScalar threshold = _manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    btVector3 lo, hi;
    box->getAabb(meshPose.inverseTimes(boxPose), lo, hi);
    const btScalar margin = mesh->getMargin();
    const btVector3 reach(threshold + margin, threshold + margin, threshold + margin);
    TriangleContacts contacts(box->getHalfExtentsWithMargin(), boxPose, boxPose.inverseTimes(meshPose), threshold,
                              margin, _swapped, *result);
    mesh->processAllTriangles(&contacts, lo - reach, hi + reach);
    result->refreshContactPoints();
}

} // namespace Engine
