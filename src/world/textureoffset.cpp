/*
 * Finds the renderer once at start, then shifts its material's texture every frame.
 */
#include "world/textureoffset.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void textureoffset::describe(platform::ClassBuilder<textureoffset>& c) {
    c.field("scrollSpeed", &textureoffset::scrollSpeed);
}

void textureoffset::start() { rend = gameObject().getComponent<platform::MeshRenderer>(); }

void textureoffset::update() {
    auto* renderer = rend.get();
    if (!renderer) return;
    if (auto* material = renderer->material.get()) {
        // Derived from total time, not summed per frame: at speed 0.5, 3 seconds give 1.5.
        const float offset = static_cast<float>(engine().timeSeconds()) * scrollSpeed;
        material->textureOffset = platform::Vec3(offset, 0.0f, 0.0f);
    }
}

}  // namespace game
