#include "platform/render/DrawList.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BillboardSource.h"
#include "platform/render/ParticleBursts.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PointLight.h"
#include "platform/render/ShadowFit.h"

namespace platform {

namespace {

constexpr float nearClip = 0.3f;

// Scale acts first, then rotation, then translation. The correction is a world-space motion, so it
// multiplies from the left.
glm::mat4 modelMatrix(const SceneObject& object, const DrawnPoses* poses) {
    const glm::mat4 placed = glm::translate(glm::mat4(1.0f), object.position()) *
                             glm::mat4_cast(object.rotation());
    const glm::mat4 model = glm::scale(placed, object.lossyScale());
    return poses ? poses->correction(object) * model : model;
}

// Follow cameras place themselves from the player's true pose; drawn with the player's body
// between steps, the camera must move with it or the car would shake on screen.
glm::mat4 cameraCorrection(const Engine& engine, const DrawnPoses* poses) {
    if (!poses) return glm::mat4(1.0f);
    const auto players = engine.findAllWithTag("Player");
    return players.empty() ? glm::mat4(1.0f) : poses->correction(*players.front());
}

// The scene's axes are x right, y up, z forward; GL looks down -z, so the view mirrors z.
CameraView cameraView(const SceneObject& object, const Camera& camera, float aspect) {
    CameraView view;
    const Quat rotation = object.rotation();
    view.eye = object.position();
    const Vec3 right = rotation * Vec3(1, 0, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    glm::mat4 m(1.0f);
    for (int i = 0; i < 3; ++i) {
        // glm indexes the column first, so each axis fills a row: the transpose of a rotation is
        // its inverse.
        m[i][0] = right[i];
        m[i][1] = up[i];
        m[i][2] = -forward[i];
    }
    // Brings the eye to the origin. Unrotated at (0, 0, -10), the last entry is -10, so the
    // world's origin lands 10 units ahead, down -z.
    m[3][0] = -glm::dot(right, view.eye);
    m[3][1] = -glm::dot(up, view.eye);
    m[3][2] = glm::dot(forward, view.eye);
    view.view = m;
    // Keeps the far plane at 0.6 or more, beyond the near one; equal planes would make the
    // projection divide by zero.
    view.farClip = std::max(camera.farClip, nearClip * 2);
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    view.projection = glm::perspective(fov, aspect > 0 ? aspect : 1.0f, nearClip, view.farClip);
    return view;
}

// The six planes of the view, from the combined matrix; a point is inside when every
// plane's distance is above zero.
std::array<glm::vec4, 6> viewPlanes(const glm::mat4& viewProjection) {
    // glm stores columns; once transposed, t[i] is row i, and the clip rule -w <= x <= w becomes
    // row 3 plus or minus row 0.
    const glm::mat4 t = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                       t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Unit normals turn plane distances into world units, comparable with a sphere's radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Rejects only a sphere wholly behind one plane, so one near a corner may pass while out of view.
bool sphereInView(const std::array<glm::vec4, 6>& planes, const Vec3& centre, float radius) {
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// Whether the shadow of a sphere at CENTRE of RADIUS, cast away from the sun until it reaches
// the lowest ground, can pass through the view: the swept sphere is wholly outside no plane.
bool shadowInView(const std::array<glm::vec4, 6>& planes, const Vec3& centre, float radius,
                  const Vec3& towardSun) {
    constexpr float lowestSun = 0.1f;  // a sun lower than this casts no shadow worth a draw
    if (towardSun.y < lowestSun) return false;
    const Vec3 end = centre - towardSun * ((centre.y + radius - shadowFloor) / towardSun.y);
    for (const auto& p : planes) {
        const glm::vec3 n(p);
        if (std::max(glm::dot(n, centre), glm::dot(n, end)) + p.w < -radius) return false;
    }
    return true;
}

float cullDistance(const Camera& camera, int layer, float farClip) {
    if (layer < 0 || layer >= static_cast<int>(camera.layerCullDistances.size())) return farClip;
    const float distance = camera.layerCullDistances[static_cast<std::size_t>(layer)];
    // A layer can shorten the reach but not extend it: with a far clip of 1000, 200 gives 200,
    // while 0 or 5000 gives 1000.
    return distance > 0 ? std::min(distance, farClip) : farClip;
}

}  // namespace

DrawList collectDrawList(const Engine& engine, float aspect, const DrawnPoses* poses,
                         float farthest, std::optional<Vec3> towardSun) {
    DrawList list;
    const Camera* camera = Camera::main(engine);
    if (!camera) return list;
    list.hasCamera = true;
    list.camera = cameraView(camera->object(), *camera, aspect);
    const glm::mat4 moved = cameraCorrection(engine, poses);
    list.camera.view = list.camera.view * glm::inverse(moved);
    list.camera.eye = glm::vec3(moved * glm::vec4(list.camera.eye, 1.0f));
    const auto planes = viewPlanes(list.camera.projection * list.camera.view);
    const float seen =
        farthest > 0.0f ? std::min(farthest, list.camera.farClip) : list.camera.farClip;
    auto withinReach = [&](const Vec3& centre, float radius, int layer) {
        return glm::length(centre - list.camera.eye) - radius <= cullDistance(*camera, layer, seen);
    };
    // Whether a sphere at CENTRE of RADIUS on LAYER can show this frame.
    auto shows = [&](const Vec3& centre, float radius, int layer) {
        return withinReach(centre, radius, layer) && sphereInView(planes, centre, radius);
    };
    using BatchKey = std::pair<const MeshData*, const Material*>;
    std::map<BatchKey, std::size_t> batchOf;
    std::map<BatchKey, std::size_t> casterBatchOf;
    auto batchIn = [](std::vector<DrawBatch>& batches, std::map<BatchKey, std::size_t>& index,
                      const MeshRenderer& renderer, const BatchKey& key) -> DrawBatch& {
        auto found = index.find(key);
        if (found == index.end()) {
            found = index.emplace(key, batches.size()).first;
            batches.push_back({renderer.mesh, key.first, key.second, {}});
        }
        return batches[found->second];
    };

    for (const auto& owned : engine.objects()) {
        const SceneObject& object = *owned;
        if (!object.activeInHierarchy()) continue;
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
                if (effect->playing()) addParticles(*effect, list.billboards);
                continue;
            }
            if (const auto* source = dynamic_cast<const BillboardSource*>(component.get())) {
                source->addBillboards(list.billboards);
                continue;
            }
            if (const auto* lamp = dynamic_cast<const PointLight*>(component.get())) {
                // A lamp whose light falls on nothing in view costs every pixel for nothing.
                if (shows(object.position(), lamp->range, object.layer()))
                    list.lamps.push_back({object.position(), lamp->color, lamp->range});
                continue;
            }
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer) continue;
            const MeshData* mesh = proceduralMesh(renderer->mesh);
            const Material* material = renderer->material.get();
            if (!mesh || !material) continue;
            const Vec3 centre = object.position();
            const float radius = 0.5f * glm::length(object.lossyScale());
            const BatchKey key(mesh, material);
            if (!withinReach(centre, radius, object.layer())) continue;
            if (!sphereInView(planes, centre, radius)) {
                // Flat meshes cast no shadow.
                if (towardSun && !mesh->flat && shadowInView(planes, centre, radius, *towardSun))
                    batchIn(list.offViewCasters, casterBatchOf, *renderer, key)
                        .models.push_back(modelMatrix(object, poses));
                continue;
            }
            batchIn(list.batches, batchOf, *renderer, key)
                .models.push_back(modelMatrix(object, poses));
            list.drawnObjects.push_back(&object);
            ++list.objectCount;
        }
    }
    return list;
}

}  // namespace platform
