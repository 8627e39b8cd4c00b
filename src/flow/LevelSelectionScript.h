#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The level selection: lock marks for the levels not yet unlocked, and the road from a
// chosen level through an advert into the gameplay scene.
class LevelSelectionScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<LevelSelectionScript>& c);

    std::vector<platform::ObjectRef> locks;
    platform::ObjectRef Loading;

    void start() override;

    void LevelButtonClicked(int level);
    void LoadAd();
    void LoadLevel();
};

}  // namespace game
