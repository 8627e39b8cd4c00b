/*
 * Sets up a scenario session on the game's assets and runs script text through it.
 */
#include "ShippedScenesTest.h"

#include <sstream>

#include "app/GameRun.h"
#include "app/scenario/CommandRunner.h"
#include "app/scenario/Script.h"
#include "platform/core/SceneObject.h"

namespace testing_support {

// The store is made first because the session is given a reference to it, and it is declared first
// so that it outlives the session.
ShippedScenesTest::ShippedScenesTest() : store_(platform::PreferenceStore::inMemory()) {
    app::registerAllClasses();
    session_ = std::make_unique<app::ScenarioSession>(ROBOCAR_ASSETS_DIR, *store_, false);
}

void ShippedScenesTest::play(const std::string& script) {
    std::ostringstream out;
    for (const auto& line : app::parseScript(script)) {
        auto failure = app::runCommand(*session_, line.command, out, "test");
        // A fatal assertion leaves only this function; the calling test carries on.
        ASSERT_FALSE(failure.has_value()) << *failure;
    }
}

// Climbs the parents by address, starting with the object itself; null gives false.
bool partOf(const platform::SceneObject* object, const platform::SceneObject& whole) {
    for (; object; object = object->parent())
        if (object == &whole) return true;
    return false;
}

}  // namespace testing_support
