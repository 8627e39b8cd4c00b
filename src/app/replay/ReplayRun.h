#pragma once
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/replay/Replay.h"
#include "app/replay/ReplayAds.h"
#include "app/replay/ReplayPlayer.h"

namespace platform {
class PreferenceStore;
}

namespace app {

class FrontEnd;
class GameRun;

// A replay played in a run of its own: a copy of the recorded store (the saved game is never
// touched), adverts that show nothing, the class-level statics reset before it starts and
// again when it is gone. Raises platform::LoadError when its level does not load.
class ReplayRun {
public:
    ReplayRun(const std::filesystem::path& assetsDir, const Replay& replay);
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    const Replay& replay() const { return replay_; }
    GameRun& run() { return *run_; }
    bool done() const { return player_->done(); }
    std::size_t framesPlayed() const { return player_->framesPlayed(); }
    void playFrame(FrontEnd* frontEnd) { player_->playFrame(frontEnd); }
    const std::optional<ReplayEnd>& ending() const { return player_->ending(); }
    // Whether it ended as its recording did: the same result line and digest.
    bool matches() const;

private:
    const Replay& replay_;
    std::unique_ptr<platform::PreferenceStore> store_;
    ReplayAds ads_;
    // The engine tells the player when its scene goes, so the player outlives it.
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<GameRun> run_;
};

// `robocar --headless --replay FILE`: plays FILE and prints its result line and digest.
// 0 when both are the recording's, 1 when not (with a line on ERR), 2 with one line on ERR
// naming the file and the reason when it is refused.
int runReplayFile(const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                  std::ostream& out, std::ostream& err);

}  // namespace app
