#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// Sits on the objective dialog and names the level's own target in its message: entry N of
// Objectives for level N, written from the level's data ("Destroy 5 enemies", and the finish
// where the level has one). A level the scene gives no entry for keeps the scene's message.
class LevelObjective : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<LevelObjective>& c);

    platform::Ref<platform::UIText> Message;
    std::vector<std::string> Objectives;

    void start() override;
};

}  // namespace game
