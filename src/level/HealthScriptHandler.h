#pragma once
#include "level/GameplayHandlerScript.h"
#include "level/GameplayScript.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

// A car's collision health: each crash into a hurdle costs a tenth of the bar and 100 points,
// with a second's grace after it; an empty bar blows the car up, kills its engine and fails
// the level three seconds later.
class HealthScriptHandler : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<HealthScriptHandler>& c);
    static void resetStatics();

    static inline int points = 1000;

    platform::Ref<GameplayScript> handler;
    platform::Ref<platform::UIImage> HealthBar;
    platform::Ref<platform::UIText> valueText;
    bool hit = false;
    bool fail = false;
    platform::ObjectRef TextCount;

    void onEnable() override;
    void onCollisionEnter(const platform::Collision& collision) override;

    platform::Sequence TriggerSet();
    platform::Sequence failCall();

private:
    void countHurdleHit();
    void explode();
    void reportFailure();
    void showPoints();

    // Free drive has no mission controller: its own handler shows the fail dialog.
    platform::Ref<GameplayHandlerScript> freeDriveHandler;
};

}  // namespace game
