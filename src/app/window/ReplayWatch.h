#pragma once
#include <filesystem>
#include <ostream>

namespace app {

class WindowFrontEnd;

// Plays the replay in FILE in the window with the game's cameras and the replay bar, until
// it ends (its dialog shown, as it was), the player leaves it or the window closes. The
// class-level statics of the run it interrupts are as they were afterwards, so that run goes
// on from where it stood. Returns 0, or 2 with one line on ERR naming the file and why it is
// refused.
int watchReplay(const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                WindowFrontEnd& frontEnd, std::ostream& err);

}  // namespace app
