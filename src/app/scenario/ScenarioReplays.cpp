/*
 * Keeps the replays of one scenario in a temporary folder and plays them back headless. The
 * recorder hands each replay to saved(), which keeps it for check() unless reachedInto() has
 * already noted a reason against its level. check() goes through the levels in the order of their
 * first save, and watchWanted() serves a replay button between frames; both leave the playing to
 * playedBack(). The maps share one key, the ticks and frame count at a level's start.
 */
#include "app/scenario/ScenarioReplays.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "app/GameRun.h"
#include "app/replay/BuildIdentity.h"
#include "app/replay/ClassStatics.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayRun.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"

namespace app {

namespace {

std::filesystem::path ownFolder() {
    // mkdtemp overwrites the six X's inside NAME, so NAME holds the real path once it succeeds.
    std::string name = (std::filesystem::temp_directory_path() / "robocar-replays-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no folder for the scenario's replays");
    return name;
}

// Plays REPLAY to its end, as `--headless --replay` does, after a trip through its file format.
std::string playedBack(const std::filesystem::path& assetsDir, const Replay& replay) {
    // The trip through the format makes a replay that does not decode again count as a problem
    // too.
    auto decoded = decodeReplay(encodeReplay(replay), buildIdentity());
    if (auto* reason = std::get_if<std::string>(&decoded)) return "its file is " + *reason;
    try {
        ReplayRun run(assetsDir, std::get<Replay>(decoded));
        while (!run.ending()) run.playFrame(nullptr);
        if (run.matches()) return {};
        // A run can end with the recorded result line and still not match; "in another state"
        // tells that case apart.
        return "it ended otherwise: " + run.ending()->resultLine +
               (run.ending()->resultLine == replay.end.resultLine ? " in another state" : "");
    } catch (const platform::LoadError& error) {
        return std::string("its level does not load: ") + error.what();
    }
}

}  // namespace

// Members are built in header order, so the folder exists before folder_ opens on it and shelf_ on
// that.
ScenarioReplays::ScenarioReplays(std::filesystem::path assetsDir)
    : assetsDir_(std::move(assetsDir)),
      folderPath_(ownFolder()),
      folder_(folderPath_),
      shelf_(folder_),
      recorder_([this](const Replay& replay) { saved(replay); }) {}

ScenarioReplays::~ScenarioReplays() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folderPath_, ignored);
}

void ScenarioReplays::attach(GameRun& run) {
    recorder_.attach(run);
    run.engine().addService(shelf_);
}

void ScenarioReplays::watchWanted() {
    const auto wanted = shelf_.takeWanted();
    if (!wanted) return;
    auto read = readReplayFile(*wanted);
    if (auto* reason = std::get_if<std::string>(&read)) {
        platform::logLine("the replay " + wanted->string() + " cannot be watched: " + *reason);
        return;
    }
    // As in the window: the run watched from goes on with its own statics afterwards.
    const std::vector<StaticValue> interrupted = captureStatics(false);
    // A level that does not load comes back as text, so the statics are restored in that case too.
    const std::string problem = playedBack(assetsDir_, std::get<Replay>(read));
    restoreStatics(interrupted);
    const Replay& replay = std::get<Replay>(read);
    if (problem.empty())
        platform::logLine("replay watched to its end: " + replay.end.resultLine);
    else
        platform::logLine("the replay of " + replay.end.resultLine + " went astray: " + problem);
}

void ScenarioReplays::reachedInto(const std::string& where, const std::string& what,
                                  bool sceneData) {
    const std::string reason = where + " reaches into the game (" + what + ")";
    // Kept even when nothing is being recorded, because saved() applies it to levels that start
    // later.
    if (sceneData && sceneDataChanged_.empty()) sceneDataChanged_ = reason;
    const auto& recording = recorder_.recording();
    if (!recording) return;
    const LevelKey key{recording->start.ticks, recording->start.frameCount};
    // try_emplace keeps the first reason when a script reaches into the same level again.
    unchecked_.try_emplace(key, reason);
}

void ScenarioReplays::saved(const Replay& replay) {
    folder_.save(replay);
    const LevelKey key{replay.start.ticks, replay.start.frameCount};
    // A level saved twice keeps its first place in the order, while its result line becomes the
    // latest.
    if (std::find(order_.begin(), order_.end(), key) == order_.end()) order_.push_back(key);
    results_[key] = replay.end.resultLine;
    if (!sceneDataChanged_.empty()) unchecked_.try_emplace(key, sceneDataChanged_);
    // What was played before the script reached in can still be checked.
    if (!unchecked_.contains(key)) checkable_[key] = replay;
}

int ScenarioReplays::check(std::ostream& out, const std::string& where) {
    recorder_.finish();  // the level in play, up to the script's last frame
    int failed = 0;
    for (const LevelKey& key : order_) {
        auto it = checkable_.find(key);
        // A level without a checkable replay had a reason in unchecked_ at each save. It is
        // reported but does not count as failed.
        if (it == checkable_.end()) {
            out << where << ": replay of " << results_[key] << " not checked: " << unchecked_[key]
                << '\n';
            continue;
        }
        const Replay& replay = it->second;
        const std::string problem = playedBack(assetsDir_, replay);
        if (problem.empty()) {
            out << where << ": replay checked: " << replay.end.resultLine << '\n';
            continue;
        }
        out << where << ": the replay of " << replay.end.resultLine << " failed: " << problem
            << '\n';
        ++failed;
    }
    return failed;
}

}  // namespace app
