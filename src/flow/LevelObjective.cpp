/*
 * Writes the played level's objective into the dialog's message once, at start.
 */
#include "flow/LevelObjective.h"

#include "platform/core/ClassBuilder.h"
#include "game/SceneArrays.h"
#include "level/LevelLookup.h"
#include "level/SceneManagerG.h"

namespace game {

void LevelObjective::describe(platform::ClassBuilder<LevelObjective>& c) {
    c.field("Message", &LevelObjective::Message).field("Objectives", &LevelObjective::Objectives);
}

void LevelObjective::start() {
    const SceneManagerG* manager = levelManager(engine());
    auto* message = Message.get();
    // With no level manager or no label the scene's own text stays.
    if (!manager || !message) return;
    // Level numbers count from 1 and the list from 0, so level 1 takes entry 0.
    if (const std::string* objective = entryAt(Objectives, manager->levelNo - 1))
        message->text = *objective;
}

}  // namespace game
