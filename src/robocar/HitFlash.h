#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"

namespace game {

// Flashes the screen's edge red when the player is hit: it sits on a picture over the whole
// screen and watches the player's health bars (one per form), so any loss of health shows,
// whatever dealt it; a form change or a revive, which loses none, shows nothing.
class HitFlash : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<HitFlash>& c);
    static constexpr float flashSeconds = 0.5f;

    std::vector<platform::Ref<platform::UIImage>> HealthBars;

    void start() override;
    void update() override;

private:
    void remember();
    std::vector<float> seen_;  // each bar's fill at the last frame
    float left_ = 0.0f;        // of the flash now showing
};

}  // namespace game
