#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/replay/Replay.h"

namespace app {

// The data folder's replays: one file per level played, named by when it started
// ("20270102-061502-level3.replay"), the newest kept. A recording saved again (the level
// left after its dialog) replaces its own file. A file that cannot be written is one line on
// the console; play goes on.
class ReplayFolder {
public:
    static constexpr std::size_t kept = 20;

    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void save(const Replay& replay);
    // The file the last recording went to; empty before the first.
    const std::filesystem::path& lastSaved() const { return lastSaved_; }
    // The replays in the folder, newest first.
    std::vector<std::filesystem::path> recent() const;

private:
    std::filesystem::path fileFor(const Replay& replay);
    void keepNewest() const;

    std::filesystem::path folder_;
    std::filesystem::path lastSaved_;
    std::int64_t lastStartTicks_ = -1;
    std::uint64_t lastStartFrame_ = 0;
    std::string lastTime_;
    int sameSecond_ = 0;
};

}  // namespace app
