#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The three-step countdown before play: one camera and one text per second, then the
// gameplay sound and the game buttons.
class StartSceneHandler : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<StartSceneHandler>& c);

    std::vector<platform::ObjectRef> Cams;
    std::vector<platform::ObjectRef> Text321;
    platform::ObjectRef BGImage;
    std::vector<platform::ObjectRef> Sounds;

    void Cam1Active();
    void Cam2Active();
    void Cam3Active();
    void HideCams();
    void SoundGPON();
    void OnButtons();

private:
    // Everything off first, so only one countdown camera is ever live.
    void showStep(int step);
};

}  // namespace game
