#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/physics/KinematicHold.h"
#include "platform/ui/UIText.h"

namespace game {

// The robot's grenade and jump buttons. A grenade press is taken at most once a second and
// throws one of a count that is never refilled; a jump plays one of two jump animations with
// the robot's physics held still and refuses another for about six seconds.
class grenadeScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<grenadeScript>& c);

    platform::ObjectRef GrenadePos;
    std::string Grenade;
    float ForceValue = 5.0f;
    platform::Ref<platform::UIText> Counter;
    platform::ObjectRef Effect;
    int TotalGernade = 5;

    void GrenadeClick();
    void GrenadeDown();
    void JumPClick(int JumpState);
    void EffectActive();

    bool jumping() const { return isJump; }
    void onDisable() override;

private:
    platform::Sequence AfterJump();
    void setJumpBool(const char* name, bool on);
    void clearJumpBools();
    void releaseJumpHold();
    void finishJump();

    float nextimeFire = 0.0f;
    bool isJump = false;
    platform::KinematicHold::Ticket jumpHold = 0;
};

}  // namespace game
