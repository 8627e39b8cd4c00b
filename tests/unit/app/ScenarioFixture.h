#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestScene.h"
#include "app/scenario/ScenarioRunner.h"

namespace testing_support {

// Scripts run through the real runner against the "Fixture" scene in a temp assets folder:
//   Player (tag Player, layer 8, at 1 2 3): Probe "player" (other → Hud, numbers 4 5 6),
//                                           ScriptTarget
//     Gun (at 0 1 0): Probe "gun"
//     Hidden (inactive): Probe "hidden"
//   Hud: UIText "Kills 0/5", UIImage fill 0.5
//     Fire: UIButton; press → Player Probe.Add(1), release → Add(100), click → Add(2);
//           KeyShortcut "F"
//   Sound: AudioSource
//   Dialog (inactive)
//     Ok: UIButton; click → Player Probe.Add(10)
//   Crate (tag first), Crate (tag second)
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest();

    // Writes a script file into the temp folder.
    std::filesystem::path script(const std::string& name, const std::string& text) const;
    // Runs the scripts; the printed text is in output.
    int run(const std::vector<std::filesystem::path>& files, app::ScenarioOptions options = {});
    // Runs one script written from TEXT.
    int runText(const std::string& text);
    std::string scriptPath(const std::string& name) const;

    TempAssets assets;
    std::string output;
};

}  // namespace testing_support
