#pragma once
#include <filesystem>
#include <ostream>

namespace app {

// The road of the game, headless: main menu, garage, level 1 from its intro to the win, and
// back in the main menu, each step printed as a player would read it. The saved game is
// DATA/preferences.sqlite and stays there. Returns exit_code::ok when the whole road was
// played, failed when a step did not happen, notSaved when the saved game could not be written
// (the reason is printed for both).
int runHeadlessDemo(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                    std::ostream& out);

}  // namespace app
