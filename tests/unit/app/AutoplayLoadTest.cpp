/*
 * Runs one autoplay level on a temporary assets folder whose Gameplay scene names an unknown
 * component type, and checks the exit code and the text written to the stream.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../support/TestScene.h"
#include "app/autoplay/AutoplayRun.h"

namespace {

// A level whose scene does not load ends the run in one line naming the file, exit 2.
TEST(AutoplayRun, ALevelThatDoesNotLoadIsReportedInOneLine) {
    testing_support::TempAssets assets;
    assets.writeScene("Gameplay", {{"objects", {{{"id", 1}, {"name", "Broken"},
                                                 {"components", {{{"type", "NoSuchClass"}}}}}}}});
    std::ostringstream out;
    const int code = app::runAutoplayLevel(assets.dir(), 1, 10.0, out, nullptr,
                                           app::AutoplayPlayer::Autoplay);
    EXPECT_EQ(code, 2);
    const std::string said = out.str();
    EXPECT_EQ(said.rfind("robocar: level 1 does not load: ", 0), 0u) << said;
    EXPECT_NE(said.find("Gameplay.json"), std::string::npos) << said;
    EXPECT_NE(said.find("NoSuchClass"), std::string::npos) << said;
    // The first line break must be the last character, so the report is exactly one line. An empty
    // text would also pass here, both sides being npos, but it fails the prefix check above.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
