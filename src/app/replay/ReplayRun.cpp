/*
 * Plays a recording from start to end in a private run and tells whether it came out the same.
 * Construction fills a store in memory, builds the run, hooks the player to it and only then loads
 * the scene, whose start the player must hear. runReplayFile reads a file, plays it without a
 * front end and turns the result into printed lines and an exit code.
 */
#include "app/replay/ReplayRun.h"

#include <iomanip>
#include <sstream>

#include "app/ExitCode.h"
#include "app/GameRun.h"
#include "app/replay/ReplayFile.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/LoadError.h"
#include "platform/store/PreferenceStore.h"

namespace app {

ReplayRun::ReplayRun(const std::filesystem::path& assetsDir, const Replay& replay)
    : replay_(replay), store_(platform::PreferenceStore::inMemory()), ads_(replay.advertAnswers) {
    for (const auto& [key, value] : replay.start.store) {
        // The value holds one type at a time, so just the matching setter runs and the entry keeps
        // its type.
        if (auto* i = std::get_if<int>(&value)) store_->setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store_->setFloat(key, *f);
        if (auto* t = std::get_if<std::string>(&value)) store_->setText(key, *t);
    }
    run_ = std::make_unique<GameRun>(assetsDir, *store_, platform::LocalAds::Mode::Scripted, &ads_);
    player_ = std::make_unique<ReplayPlayer>(replay, *run_, ads_);
    run_->engine().loadSceneNow(replay.start.scene);
}

ReplayRun::~ReplayRun() {
    // Left to the members' own destruction, the run would go after this body, and its teardown
    // would meet statics already reset.
    run_.reset();
    platform::ClassRegistry::instance().resetAllStatics();
}

bool ReplayRun::matches() const {
    const auto& end = ending();
    // Without an ending there is no match. Where the ending was taken, at a frame's end or at the
    // scene's leaving, is not compared.
    return end && end->resultLine == replay_.end.resultLine && end->digest == replay_.end.digest;
}

namespace {
std::string hex(std::uint64_t digest) {
    std::ostringstream text;
    // Padded to 16 digits, so 255 prints as 00000000000000ff and digests line up.
    text << std::hex << std::setw(16) << std::setfill('0') << digest;
    return text.str();
}
}  // namespace

int runReplayFile(const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                  std::ostream& out, std::ostream& err) {
    auto read = readReplayFile(file);
    if (auto* reason = std::get_if<std::string>(&read)) {
        err << "robocar: replay " << file.string() << ": " << *reason << '\n';
        return exit_code::cannotRun;
    }
    const Replay& replay = std::get<Replay>(read);
    try {
        // Loading happens in the constructor, so it stands inside the try. The loop ends because
        // each call plays a frame or takes the ending, even for a recording with no frames.
        ReplayRun run(assetsDir, replay);
        while (!run.ending()) run.playFrame(nullptr);
        const ReplayEnd& end = *run.ending();
        // Printed before the comparison, so a run that differs still shows what it came to.
        out << end.resultLine << "\ndigest " << hex(end.digest) << '\n';
        if (run.matches()) return exit_code::ok;
        err << "robocar: replay " << file.string() << " ended otherwise than it was recorded: \""
            << replay.end.resultLine << "\", digest " << hex(replay.end.digest) << '\n';
        return exit_code::failed;
    } catch (const platform::LoadError& error) {
        err << "robocar: replay " << file.string() << ": its level does not load: " << error.what()
            << '\n';
        return exit_code::cannotRun;
    }
}

}  // namespace app
