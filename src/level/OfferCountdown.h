#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

// Shows how long an offer (the revive) stays open: from the moment its object shows, the
// seconds left in Text ("7 s") and a bar in Bar that runs down to empty.
class OfferCountdown : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<OfferCountdown>& c);

    float seconds = 10.0f;
    platform::Ref<platform::UIText> Text;
    platform::Ref<platform::UIImage> Bar;

    void onEnable() override;
    void update() override;

private:
    void show();
    float left_ = 0.0f;
};

}  // namespace game
