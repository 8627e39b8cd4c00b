#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay/Replay.h"
#include "app/replay/ReplayFolder.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayShelf.h"

namespace app {

class GameRun;

// A scenario's levels recorded as the game records them, in a folder of the scenario's own
// that goes with it: "Watch replay" plays the level just played headless, to its end, and
// says so in a log line; and each level played through what a recording hears alone (no
// line that reaches into the game: a call, a set, a teleport...) can be played back from its
// replay at the end to the digest it was played to.
class ScenarioReplays {
public:
    explicit ScenarioReplays(std::filesystem::path assetsDir);
    ~ScenarioReplays();
    ScenarioReplays(const ScenarioReplays&) = delete;
    ScenarioReplays& operator=(const ScenarioReplays&) = delete;

    // Records RUN from now on, and lets its replay buttons reach this folder.
    void attach(GameRun& run);
    // Plays the replay a button asked for, if any (between two frames).
    void watchWanted();
    // WHERE ("FILE:LINE") changed the game by WHAT, which no recording hears: the level in
    // play cannot be checked from here on. SCENEDATA: the scene files or their values, so
    // no level opened later can be either.
    void reachedInto(const std::string& where, const std::string& what, bool sceneData);
    // Plays each level that can be checked back from its replay; one line on OUT per level,
    // after WHERE. Returns how many ended otherwise than they were played.
    int check(std::ostream& out, const std::string& where);

private:
    using LevelKey = std::pair<std::int64_t, std::uint64_t>;  // game time and frame at its start
    void saved(const Replay& replay);

    std::filesystem::path assetsDir_;
    std::filesystem::path folderPath_;
    ReplayFolder folder_;
    ReplayShelf shelf_;
    ReplayRecorder recorder_;
    std::vector<LevelKey> order_;
    std::map<LevelKey, Replay> checkable_;
    std::map<LevelKey, std::string> results_;    // the result line of its latest save
    std::map<LevelKey, std::string> unchecked_;  // why not
    std::string sceneDataChanged_;
};

}  // namespace app
