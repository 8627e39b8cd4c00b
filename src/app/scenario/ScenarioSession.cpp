/*
 * Holds the run a script plays in and carries the script's settings from one run to the next. The
 * constructor and restart() both go through startRun(), which builds the run, attaches the replays
 * and applies the stored scene files and seed again. Frames pass through runFrames(), including
 * those of wait(). One log capture spans all runs, and two indexes into it mark where the current
 * run and the next log check begin.
 */
#include "app/scenario/ScenarioSession.h"

#include <cmath>

#include "app/scenario/ScriptError.h"
#include "platform/core/LoadError.h"

namespace app {

ScenarioSession::ScenarioSession(std::filesystem::path assetsDir, platform::PreferenceStore& store,
                                 bool echoLog)
    : assetsDir_(std::move(assetsDir)), store_(store), replays_(assetsDir_) {
    // Set before the first run starts, so the lines of its start are echoed too.
    log_.setEcho(echoLog);
    startRun();
}

void ScenarioSession::startRun() {
    run_ = std::make_unique<GameRun>(assetsDir_, store_, platform::LocalAds::Mode::Scripted);
    replays_.attach(*run_);
    // Taken after the run is built, so logCount() leaves out lines written during its
    // construction.
    runFirstLine_ = log_.lines().size();
    for (auto& [name, fileBase] : sceneFiles_) engine().scenes().mapScene(name, fileBase);
    if (seed_) engine().random().seed(*seed_);
}

void ScenarioSession::restart() {
    // Copied by value, because both belong to the run that is about to be destroyed.
    const platform::LocalAds::Settings ads = adsSettings();
    const platform::LocalClock clock = engine().clock();
    // The old run ends before the new one resets the statics its objects may still touch.
    run_.reset();
    startRun();
    adsSettings() = ads;
    engine().clock() = clock;  // the machine's clock does not restart with the app
}

void ScenarioSession::open(const std::string& scene) {
    // The exchange empties the list before the load, so these overrides are not given again at the
    // next open, even if this one fails.
    for (auto& o : std::exchange(pendingOverrides_, {}))
        engine().scenes().overrideField(o.className, o.field, o.valueText);
    try {
        engine().loadSceneNow(scene);
    } catch (const platform::LoadError& error) {
        // As a ScriptError, it is reported as a script problem and not as the game stopping.
        throw ScriptError("scene '" + shownToken(scene) + "' does not load: " + error.what());
    }
}

void ScenarioSession::overrideField(const std::string& className, const std::string& field,
                                    std::string valueText) {
    pendingOverrides_.push_back({className, field, std::move(valueText)});
}

void ScenarioSession::mapScene(const std::string& name, const std::string& fileBase) {
    sceneFiles_.emplace_back(name, fileBase);
    engine().scenes().mapScene(name, fileBase);
}

void ScenarioSession::seed(std::uint32_t seed) {
    seed_ = seed;
    engine().random().seed(seed);
}

void ScenarioSession::runFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && !closed(); ++i) {
        playFrame(engine(), frontEnd_, frameSeconds_);
        // Headless only: in a window the replay would play unseen.
        if (!frontEnd_) replays_.watchWanted();
    }
}

void ScenarioSession::wait(double seconds) {
    // At the default 1/60 s, 0.5 s gives 30 frames, 0.01 s gives 1 (from 0.6) and 0.005 s gives 0
    // (from 0.3).
    runFrames(static_cast<std::int64_t>(std::llround(seconds / frameSeconds_)));
}

std::size_t ScenarioSession::logCount(const std::string& text) const {
    std::size_t count = 0;
    for (std::size_t i = runFirstLine_; i < log_.lines().size(); ++i)
        if (log_.lines()[i] == text) ++count;
    return count;
}

bool ScenarioSession::checkLog(const std::string& text) {
    const auto& lines = log_.lines();
    for (std::size_t i = logChecked_; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) {
            logChecked_ = lines.size();
            return true;
        }
    return false;
}

std::vector<std::string> ScenarioSession::linesSinceLogCheck() const {
    return {log_.lines().begin() + static_cast<std::ptrdiff_t>(logChecked_), log_.lines().end()};
}

}  // namespace app
