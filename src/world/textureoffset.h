#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/MeshRenderer.h"

namespace game {

// Scrolls the main texture of its surface sideways with game time.
class textureoffset : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<textureoffset>& c);

    float scrollSpeed = 0.5f;  // texture widths per second

    void start() override;
    void update() override;

private:
    platform::Ref<platform::MeshRenderer> rend;
};

}  // namespace game
