/*
 * Reads from the engine how a level stands and puts it into one line of text. The outcome comes
 * from which dialog is active, and the level number from the store values the recording began
 * with. Recorder and player both call resultLine, and the two texts are compared whole, so it must
 * depend only on state that a replay reproduces.
 */
#include "app/replay/RunResult.h"

#include <cstdio>

#include "app/replay/Replay.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "level/GameplayHandlerScript.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace app {

namespace {

// The reference is tested first, as it may be empty.
bool shown(const platform::ObjectRef& dialog) { return dialog && dialog->activeInHierarchy(); }

// "won", "lost" or "left".
const char* outcome(const platform::Engine& engine) {
    // The complete dialog is asked first, so "won" stands if both are up.
    if (const auto* mission = game::missionController(engine)) {
        if (shown(mission->GameCompleteDialog)) return "won";
        if (shown(mission->GameFailDialog)) return "lost";
    }
    if (const auto* freeDrive = engine.findComponent<game::GameplayHandlerScript>()) {
        if (shown(freeDrive->CompleteDialog)) return "won";
        if (shown(freeDrive->failDia)) return "lost";
    }
    return "left";
}

}  // namespace

int playedLevel(const ReplayStart& start) {
    for (const auto& [key, value] : start.store)
        if (key == game::keys::CurrentLevel)
            if (auto* level = std::get_if<int>(&value)) return game::playableLevel(*level);
    // No stored level, or one that is not an int, counts as level 1.
    return game::playableLevel(1);
}

bool outcomeShown(const platform::Engine& engine) {
    // The view makes this compare the text, not the pointers.
    return std::string_view(outcome(engine)) != "left";
}

std::string resultLine(const platform::Engine& engine, const ReplayStart& start) {
    // The cast comes before the division, so half of ticksPerSecond gives 0.50 and not 0.
    const double seconds = static_cast<double>(engine.gameTime().ticks() - start.ticks) /
                           platform::GameTime::ticksPerSecond;
    char line[160];
    if (start.scene == "FreeDrive")
        std::snprintf(line, sizeof line, "free drive: %s %.2f s", outcome(engine), seconds);
    else
        std::snprintf(line, sizeof line, "level %d: %s %.2f s %d kills", playedLevel(start),
                      outcome(engine), seconds, game::GameplayScript::EnemyKill);
    return line;
}

}  // namespace app
