/*
 * Projects the world positions of image objects onto the screen and hands them as sprites to the
 * quad batch, one object at a time. Icons get a square of fixed size with no depth test, while
 * other images get a bar that shrinks with distance between two limits and is tested at its
 * point's depth. The batch's depth is shared state, so each object that is drawn sets it first,
 * and the pass leaves it off for whatever is drawn next.
 */
#include "app/render/ui/FloatingBars.h"

#include <algorithm>
#include <cmath>

#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteBook.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"

namespace app {

namespace {

constexpr float reach = 45.0f;
// The bar's size in the world, and the least and most it is drawn on a 720-line screen.
constexpr float worldWidth = 1.6f;
constexpr float heightShare = 0.2f;
constexpr float fewestPixels = 60.0f;
constexpr float mostPixels = 130.0f;
// A floating icon (the crosshair) keeps one size and shows over everything, as a sight does.
constexpr float iconPixels = 46.0f;

std::optional<platform::ScreenRect> floatingIconPlace(const platform::CameraView& camera,
                                                      const platform::Vec3& at,
                                                      const platform::UILayout& layout) {
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(at, 1.0f);
    // With a perspective projection clip.w is the distance ahead of the camera, so this rejects
    // points behind it or nearly at the eye before anything is divided by w.
    if (clip.w <= 0.5f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w)
        return std::nullopt;
    const platform::ScreenRect screen = layout.screen();
    const float x = screen.left + (clip.x / clip.w * 0.5f + 0.5f) * screen.width();
    // Clip space has y upwards and the screen has it downwards, hence the minus: y/w of 1 lands on
    // the top edge and -1 on the bottom.
    const float y = screen.top + (0.5f - clip.y / clip.w * 0.5f) * screen.height();
    const float half = iconPixels * layout.scale() / 2.0f;
    return platform::ScreenRect{x - half, y - half, x + half, y + half};
}

}  // namespace

std::optional<FloatingBarPlace> floatingBarPlace(const platform::CameraView& camera,
                                                 const platform::Vec3& at,
                                                 const platform::UILayout& layout) {
    if (glm::length(at - camera.eye) > reach) return std::nullopt;
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(at, 1.0f);
    if (clip.w <= 0.5f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w)
        return std::nullopt;
    const platform::ScreenRect screen = layout.screen();
    const float x = screen.left + (clip.x / clip.w * 0.5f + 0.5f) * screen.width();
    const float y = screen.top + (0.5f - clip.y / clip.w * 0.5f) * screen.height();
    // The pixels one world unit spans at this distance. With projection[1][1] 1.5, a 720-pixel
    // screen, layout scale 1 and w 10 it is 54, so the bar is 86.4 wide; at w 30 it is 18, and the
    // 28.8 that gives is raised to 60.
    const float pixelsPerUnit = camera.projection[1][1] * screen.height() * 0.5f / clip.w;
    const float width = std::clamp(worldWidth * pixelsPerUnit, fewestPixels * layout.scale(),
                                   mostPixels * layout.scale());
    const float height = width * heightShare;
    return FloatingBarPlace{{x - width / 2, y - height, x + width / 2, y}, clip.z / clip.w};
}

void drawFloatingBars(SpriteBook& sprites, QuadBatch& batch,
                      const std::vector<const platform::SceneObject*>& objects,
                      const platform::CameraView& camera, const platform::UILayout& layout) {
    for (const platform::SceneObject* object : objects) {
        const auto* image = object->getComponent<platform::UIImage>();
        if (!image || !image->enabled()) continue;
        const Rgba tint{image->color.x, image->color.y, image->color.z, image->alpha};
        if (sprites.isIcon(image->sprite)) {
            // Bars and icons may alternate in the list, so the depth a bar left behind has to be
            // cleared here.
            batch.setDepth(std::nullopt);
            if (const auto rect = floatingIconPlace(camera, object->position(), layout))
                sprites.draw(image->sprite, *rect, tint, 1.0f, layout.scale());
            continue;
        }
        const auto place = floatingBarPlace(camera, object->position(), layout);
        if (!place) continue;
        batch.setDepth(place->depth);
        sprites.draw(image->sprite, place->rect, tint, image->fill(), layout.scale());
    }
    batch.setDepth(std::nullopt);
}

}  // namespace app
