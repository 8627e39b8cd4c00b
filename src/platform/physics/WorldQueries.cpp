// Ray casts, sphere sweeps and overlap tests. None of them sees a trigger volume.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Finite.h"
#include "platform/physics/ShapeRays.h"
#include "platform/physics/WorldState.h"

namespace platform {

namespace {

// What a query sees: every body and piece of geometry, or the static geometry alone.
enum class Sees { all, staticGeometry };

// Stands in for Bullet's own group and mask filter in the callbacks below. Objects without an
// entry are left out, and so are trigger volumes under either value of SEES.
bool visible(const btBroadphaseProxy* proxy, LayerMask mask, Sees sees = Sees::all) {
    const WorldEntry* entry = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!entry || !(mask & layerBit(entry->layer))) return false;
    return sees == Sees::staticGeometry ? entry->kind == WorldEntry::Kind::Static
                                        : entry->kind != WorldEntry::Kind::Trigger;
}

// Bullet names a compound's child by its index in the triangle slot.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    // For a triangle mesh the same slot holds a triangle number, but colliderAt ignores the index
    // for anything but a body. Without info the result is -1, which colliderAt answers with a
    // body's first child.
    return info ? info->m_triangleIndex : -1;
}

// A straight path of a query: from, to, and its length.
struct Path {
    Vec3 from;
    Vec3 to;
    // Above zero in any path that pathAlong returns; hitOn divides by it.
    float length;
};

std::optional<Path> pathAlong(const Vec3& origin, const Vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // The comparison is negated so that a length that is not a number fails as well.
    if (!isFinite(origin) || !isFinite(direction) || !(length > 1e-6f)) return std::nullopt;
    // The reach is a distance, whatever the length of DIRECTION: (0, 0, 2) with a reach of 10 ends
    // 10 along z, not 20. An infinite maxDistance is cut to farthestQuery; zero, a negative value
    // or not-a-number gives no path.
    const float reach = std::min(maxDistance, PhysicsWorld::farthestQuery);
    if (!(reach > 0.0f)) return std::nullopt;
    return Path{origin, origin + direction / length * reach, reach};
}

Vec3 unitOr(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f && isFinite(v) ? v / length : fallback;
}

// A hit whose normal is unusable gets one pointing back along the path. For a sweep, the distance
// is how far the sphere's centre travelled, not how far away the contact point lies.
RaycastHit hitOn(const WorldEntry& entry, int childIndex, const btVector3& point,
                 const btVector3& normal, float distance, const Path& path) {
    const Vec3 backward = (path.from - path.to) / path.length;
    return RaycastHit{fromBullet(point), unitOr(fromBullet(normal), backward), distance,
                      entry.colliderAt(childIndex), entry.object};
}

// The closest hit of a ray or a sweep (CLOSEST, fed LOCALRESULTs) among what MASK lets
// through, with the compound child it hit.
template <class Closest, class LocalResult>
struct FirstHit : Closest {
    FirstHit(const Path& path, LayerMask mask_, Sees sees_ = Sees::all)
        : Closest(toBullet(path.from), toBullet(path.to)), mask(mask_), sees(sees_) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return visible(proxy, mask, sees);
    }
    btScalar addSingleResult(LocalResult& result, bool inWorld) override {
        // Bullet and the exact walks report only hits nearer than the closest so far, so the index
        // stored last belongs to the hit the base class keeps.
        childIndex = childIndexOf(result.m_localShapeInfo);
        return Closest::addSingleResult(result, inWorld);
    }
    LayerMask mask;
    Sees sees;
    int childIndex = -1;
};
using FirstRayHit =
    FirstHit<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using FirstSweepHit =
    FirstHit<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// The base class leaves its closest fraction at 1, so a hit does not hide those behind it, and
// each result is recorded.
struct EveryRayHit : btCollisionWorld::AllHitsRayResultCallback {
    EveryRayHit(const Path& path, LayerMask mask_)
        : AllHitsRayResultCallback(toBullet(path.from), toBullet(path.to)), mask(mask_) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return visible(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        // One index per result, pushed in step with the base class's own arrays, so that
        // raycastAll can read them all at the same position.
        childIndices.push_back(childIndexOf(result.m_localShapeInfo));
        return AllHitsRayResultCallback::addSingleResult(result, inWorld);
    }
    LayerMask mask;
    std::vector<int> childIndices;
};

// A segment in the frame of an unscaled box, sphere or capsule: what the exact tests take.
struct PrimitiveSegment {
    const btCollisionShape& shape;
    Vec3 from;
    Vec3 to;
};

// FROM and TO (world) in OBJECT's own frame; none for a scaled shape or another kind, which
// Bullet's general test takes.
std::optional<PrimitiveSegment> primitiveSegment(const btCollisionObject& object,
                                                 const btVector3& from, const btVector3& to) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getLocalScaling() != btVector3(1.0f, 1.0f, 1.0f)) return std::nullopt;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE:
            break;
        default:
            return std::nullopt;
    }
    // The transform is only a rotation and a shift, so a fraction along the local segment is the
    // same fraction along the world one. Only the normal, and a sweep's point, need turning back.
    const btTransform toLocal = object.getWorldTransform().inverse();
    return PrimitiveSegment{shape, fromBullet(toLocal * from), fromBullet(toLocal * to)};
}

// Where the ray along SEGMENT first enters its shape.
std::optional<ShapeHit> primitiveRay(const PrimitiveSegment& segment) {
    const btCollisionShape& shape = segment.shape;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet stores a box's half extents reduced by its collision margin; this getter adds
            // the margin back to give the full size.
            return rayIntoBox(
                segment.from, segment.to,
                fromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return rayIntoSphere(segment.from, segment.to, Vec3(0.0f),
                                 static_cast<const btSphereShape&>(shape).getRadius());
        default: {  // a capsule, the one kind left: primitiveSegment lets no other through
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // The half height covers only the segment between the cap centres: radius 0.5 and half
            // height 1 reach 1.5 from the centre along the axis.
            return rayIntoCapsule(segment.from, segment.to, capsule.getUpAxis(),
                                  capsule.getRadius(), capsule.getHalfHeight());
        }
    }
}

// The broad phase's walk along one segment, as Bullet's own queries set it up.
struct SegmentWalk : btBroadphaseRayCallback {
    // Fills what the broad phase's box test reads. From (0, 0, 0) to (0, -4, 3) the direction is
    // (0, -0.8, 0.6), the inverse (BT_LARGE_FLOAT, -1.25, 1.67), the signs 0, 1, 0 and
    // m_lambda_max 5. FROM and TO must differ, or normalizing divides by zero; pathAlong refuses a
    // direction without length.
    void aimAlong(const btVector3& from, const btVector3& to) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i)
            m_rayDirectionInverse[i] =
                direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        for (int i = 0; i < 3; ++i) m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        m_lambda_max = direction.dot(to - from);
    }
};

// Bullet's own ray test, walking the broad phase the same way, but with exact tests for
// boxes, spheres and capsules instead of the general convex cast.
struct ExactRay : SegmentWalk {
    ExactRay(const btVector3& from_, const btVector3& to_,
             btCollisionWorld::RayResultCallback& result_)
        : from(from_), to(to_), result(result_) {
        aimAlong(from, to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than fraction 0, so further objects are passed over.
        if (result.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Asked before any shape test, so masked layers and trigger volumes cost no more than
        // this.
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const auto segment = primitiveSegment(*object, from, to);
        if (!segment) {
            // Compounds, meshes and scaled shapes go here; Bullet compares the fractions itself
            // and adds the child index for a compound.
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), object,
                                            object->getCollisionShape(),
                                            object->getWorldTransform(), result);
        } else if (const auto hit = primitiveRay(*segment);
                   hit && hit->fraction < result.m_closestHitFraction) {
            // No shape info is passed, so the child index becomes -1. That fits a body too: it
            // carries a bare primitive only when it has a single collider, which is the one
            // colliderAt(-1) returns. The normal is turned to world space, which the true below
            // tells the callback.
            btCollisionWorld::LocalRayResult found(
                object, nullptr, object->getWorldTransform().getBasis() * toBullet(hit->normal),
                hit->fraction);
            result.addSingleResult(found, true);
        }
        return true;
    }
    btVector3 from;
    btVector3 to;
    btCollisionWorld::RayResultCallback& result;
};

// FROM and TO must be the ends RAY was built with, as the callback interpolates its hit points
// between its own copies.
void castRay(btBroadphaseInterface& broadphase, btCollisionWorld::RayResultCallback& ray,
             const btVector3& from, const btVector3& to) {
    ExactRay walk(from, to, ray);
    broadphase.rayTest(from, to, walk);
}

// Where a sphere of RADIUS moved along SEGMENT first meets its shape.
std::optional<SweepHit> primitiveSweep(const PrimitiveSegment& segment, float radius) {
    const btCollisionShape& shape = segment.shape;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return sweepIntoBox(
                segment.from, segment.to, radius,
                fromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return sweepIntoSphere(segment.from, segment.to, radius,
                                   static_cast<const btSphereShape&>(shape).getRadius());
        default: {  // a capsule, the one kind left: primitiveSegment lets no other through
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return sweepIntoCapsule(segment.from, segment.to, radius, capsule.getUpAxis(),
                                    capsule.getRadius(), capsule.getHalfHeight());
        }
    }
}

// Bullet's own sphere sweep, walking the broad phase the same way, but with exact tests for
// boxes, spheres and capsules instead of the general convex cast.
struct ExactSweep : SegmentWalk {
    // The sphere is held by reference and must outlive the walk; the function sweep keeps both on
    // its stack.
    ExactSweep(const btSphereShape& sphere_, const btVector3& from_, const btVector3& to_,
               btCollisionWorld::ConvexResultCallback& result_)
        : sphere(sphere_), from(from_), to(to_), result(result_) {
        aimAlong(from, to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const auto segment = primitiveSegment(*object, from, to);
        if (!segment) {
            // The last argument is the allowed penetration: none.
            btCollisionWorld::objectQuerySingle(
                &sphere, btTransform(btQuaternion::getIdentity(), from),
                btTransform(btQuaternion::getIdentity(), to), object, object->getCollisionShape(),
                object->getWorldTransform(), result, 0.0f);
        } else if (const auto hit = primitiveSweep(*segment, sphere.getRadius());
                   hit && hit->fraction < result.m_closestHitFraction) {
            // Unlike a ray's hit, a sweep's carries its own contact point, which Bullet's callback
            // stores as the world one. The point therefore goes through the whole pose, while the
            // normal is only rotated.
            const btTransform& pose = object->getWorldTransform();
            btCollisionWorld::LocalConvexResult found(object, nullptr,
                                                      pose.getBasis() * toBullet(hit->normal),
                                                      pose * toBullet(hit->point), hit->fraction);
            result.addSingleResult(found, true);
        }
        return true;
    }
    const btSphereShape& sphere;
    btVector3 from;
    btVector3 to;
    btCollisionWorld::ConvexResultCallback& result;
};

// A sphere of RADIUS swept from FROM to TO (a radius above 0) against what SEES and MASK let
// through.
std::optional<RaycastHit> sweep(btBroadphaseInterface& broadphase, const Vec3& from, const Vec3& to,
                                float radius, LayerMask mask, Sees sees) {
    // A move that is too short or not finite finds nothing. The path may be cut at farthestQuery,
    // so the hit fraction is scaled by path->length, not by the distance asked for.
    const auto path = pathAlong(from, to - from, glm::length(to - from));
    if (!path) return std::nullopt;
    btSphereShape sphere(radius);
    FirstSweepHit sweep(*path, mask, sees);
    const btTransform start(btQuaternion::getIdentity(), toBullet(path->from));
    const btTransform end(btQuaternion::getIdentity(), toBullet(path->to));
    ExactSweep walk(sphere, start.getOrigin(), end.getOrigin(), sweep);
    // The sphere's box widens the walk: without it, an object that the centre line misses but the
    // sphere brushes would be left out.
    btVector3 low, high;
    sphere.getAabb(btTransform::getIdentity(), low, high);
    broadphase.rayTest(start.getOrigin(), end.getOrigin(), walk, low, high);
    const WorldEntry* entry = sweep.hasHit() ? entryOf(sweep.m_hitCollisionObject) : nullptr;
    if (!entry) return std::nullopt;
    return hitOn(*entry, sweep.childIndex, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
                 sweep.m_closestHitFraction * path->length, *path);
}

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& probe_, LayerMask mask_, Sees sees_ = Sees::all)
        : probe(probe_), mask(mask_), sees(sees_) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return visible(proxy, mask, sees);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        if (point.getDistance() > 0.0f) return 0.0f;  // near, not overlapping
        // Bullet may hand the pair over in either order, so the probe is recognised by address,
        // and the entry and the child index are both taken from the opposite side.
        const bool probeFirst = a->getCollisionObject() == &probe;
        const WorldEntry* entry = entryOf((probeFirst ? b : a)->getCollisionObject());
        const int childIndex = probeFirst ? indexB : indexA;
        // Several points of one pair are all added: overlapSphere drops the repeats, and
        // boxOverlapsStatic needs only to know that there is one.
        if (Collider* collider = entry ? entry->colliderAt(childIndex) : nullptr)
            found.emplace_back(entry->serial, childIndex, collider);
        return 0.0f;
    }
    const btCollisionObject& probe;
    LayerMask mask;
    Sees sees;
    std::vector<std::tuple<std::uint64_t, int, Collider*>> found;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask mask) {
    const auto path = pathAlong(origin, direction, maxDistance);
    if (!path) return std::nullopt;
    FirstRayHit ray(*path, mask);
    castRay(*impl_->broadphase, ray, ray.m_rayFromWorld, ray.m_rayToWorld);
    const WorldEntry* entry = ray.hasHit() ? entryOf(ray.m_collisionObject) : nullptr;
    if (!entry) return std::nullopt;
    return hitOn(*entry, ray.childIndex, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                 ray.m_closestHitFraction * path->length, *path);
}

// A ray may report one surface twice (a plane does): each collider counts once, nearest.
std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, LayerMask mask) {
    const auto path = pathAlong(origin, direction, maxDistance);
    if (!path) return {};
    EveryRayHit ray(*path, mask);
    castRay(*impl_->broadphase, ray, ray.m_rayFromWorld, ray.m_rayToWorld);
    std::vector<std::pair<std::uint64_t, RaycastHit>> hits;  // with the entry's serial
    for (int i = 0; i < ray.m_collisionObjects.size(); ++i) {
        const WorldEntry* entry = entryOf(ray.m_collisionObjects[i]);
        if (!entry) continue;
        RaycastHit hit =
            hitOn(*entry, ray.childIndices[i], ray.m_hitPointWorld[i], ray.m_hitNormalWorld[i],
                  ray.m_hitFractions[i] * path->length, *path);
        // Matched by collider, not by entry, so two colliders of one body both stay. Hits on one
        // collider at 6 and then at 4 leave only the one at 4.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const auto& h) { return h.second.collider == hit.collider; });
        if (same == hits.end())
            hits.emplace_back(entry->serial, hit);
        else if (hit.distance < same->second.distance)
            same->second = hit;
    }
    // At equal distance the entry that joined earlier comes first, so ties between entries do not
    // hinge on the order in which the broad phase visits them.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.distance, a.first) < std::tie(b.second.distance, b.first);
    });
    std::vector<RaycastHit> nearestFirst;
    for (auto& [serial, hit] : hits) nearestFirst.push_back(hit);
    return nearestFirst;
}

std::optional<RaycastHit> PhysicsWorld::sweepSphere(const Vec3& from, const Vec3& to, float radius,
                                                    LayerMask mask) {
    const Vec3 travel = to - from;
    // A sphere without a usable radius shrinks to a ray over the same travel, with the same mask.
    if (!(radius > 0.0f) || !std::isfinite(radius))
        return raycast(from, travel, glm::length(travel), mask);
    return sweep(*impl_->broadphase, from, to, radius, mask, Sees::all);
}

std::optional<RaycastHit> PhysicsWorld::sweepSphereStatic(const Vec3& from, const Vec3& to,
                                                          float radius) {
    // An unusable radius finds nothing here instead of turning into a ray, because raycast would
    // also see bodies.
    if (!(radius > 0.0f) || !std::isfinite(radius)) return std::nullopt;
    return sweep(*impl_->broadphase, from, to, radius, allLayers, Sees::staticGeometry);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& centre, float radius,
                                                   LayerMask mask) {
    if (!isFinite(centre) || !(radius > 0.0f) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    // The probe is not added to the world and has no entry behind it; Overlaps knows it by its
    // address alone.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(centre)));
    Overlaps overlaps(probe, mask);
    impl_->dynamics->contactTest(&probe, overlaps);
    // Orders by serial, then child index: (5, 0, C), (2, 1, B), (2, 0, A), (2, 0, A) comes out as
    // A, B, C. Without the sort, repeats could slip past the check below, which compares with the
    // last collider only.
    std::sort(overlaps.found.begin(), overlaps.found.end());
    std::vector<Collider*> colliders;
    for (auto& [serial, childIndex, collider] : overlaps.found)  // repeats lie side by side
        if (colliders.empty() || colliders.back() != collider) colliders.push_back(collider);
    return colliders;
}

bool PhysicsWorld::boxOverlapsStatic(const Vec3& centre, const Vec3& halfExtents,
                                     const Quat& rotation) {
    // A box with a zero, negative or not finite side overlaps nothing. The finite test is needed
    // as well, because std::min can pass over a value that is not a number.
    if (!isFinite(centre) || !isFinite(halfExtents) ||
        !(std::min({halfExtents.x, halfExtents.y, halfExtents.z}) > 0.0f))
        return false;
    btBoxShape box(toBullet(halfExtents));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(btTransform(toBullet(rotation), toBullet(centre)));
    Overlaps overlaps(probe, allLayers, Sees::staticGeometry);
    impl_->dynamics->contactTest(&probe, overlaps);
    return !overlaps.found.empty();
}

}  // namespace platform
