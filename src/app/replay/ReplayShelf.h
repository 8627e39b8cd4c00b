#pragma once
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/replay/ReplayFolder.h"

namespace app {

// What the game's replay buttons reach in a run that keeps replays (the window's): the
// recent replays, and the one the player asked to watch, which the window plays once the
// frame is over. Runs without one (headless, scripts, a replay itself) leave the buttons
// doing nothing.
class ReplayShelf {
public:
    explicit ReplayShelf(ReplayFolder& folder) : folder_(folder) {}

    std::vector<std::filesystem::path> recent() const { return folder_.recent(); }
    // The level just played, as saved when its dialog showed.
    void watchLast() {
        if (!folder_.lastSaved().empty()) wanted_ = folder_.lastSaved();
    }
    void watch(std::filesystem::path file) { wanted_ = std::move(file); }
    std::optional<std::filesystem::path> takeWanted() { return std::exchange(wanted_, {}); }

private:
    ReplayFolder& folder_;
    std::optional<std::filesystem::path> wanted_;
};

}  // namespace app
