#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/scenario/ScenarioReplays.h"
#include "platform/core/Log.h"

namespace app {

// The state one scenario file plays in: the current run of the app and what a script set
// that outlives a restart (frame time, scene files, advert settings, seed, a set clock).
// Runs are headless with scripted adverts; every log line of the file is captured.
class ScenarioSession {
public:
    ScenarioSession(std::filesystem::path assetsDir, platform::PreferenceStore& store,
                    bool echoLog);

    platform::Engine& engine() { return run_->engine(); }
    platform::PreferenceStore& store() { return store_; }
    platform::LocalAds& ads() { return run_->ads(); }
    platform::PointerInput& pointers() { return run_->pointers(); }
    platform::Input& input() { return run_->input(); }
    ScenarioReplays& replays() { return replays_; }

    // A new run of the app: statics reset, the store kept, no scene open.
    void restart();
    // Loads SCENE at once with the overrides given since the previous open.
    void open(const std::string& scene);
    void overrideField(const std::string& className, const std::string& field,
                       std::string valueText);
    void mapScene(const std::string& name, const std::string& fileBase);
    void seed(std::uint32_t seed);
    platform::LocalAds::Settings& adsSettings() { return run_->ads().settings(); }

    // The window the frames are shown in (`--script`); none when headless. Frames stop
    // running once it is closed.
    void setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }
    bool closed() const { return frontEnd_ && frontEnd_->closed(); }

    void setFrameTime(double seconds) { frameSeconds_ = seconds; }
    double frameTime() const { return frameSeconds_; }
    void runFrames(std::int64_t count);
    // round(SECONDS / frame time) frames.
    void wait(double seconds);

    // Lines of the current run that equal TEXT exactly.
    std::size_t logCount(const std::string& text) const;
    // Whether a line written since the previous check contains TEXT; the next check starts
    // after every line written so far.
    bool checkLog(const std::string& text);
    std::vector<std::string> linesSinceLogCheck() const;

private:
    void startRun();

    std::filesystem::path assetsDir_;
    platform::PreferenceStore& store_;
    platform::LogCapture log_;
    std::size_t runFirstLine_ = 0;
    std::size_t logChecked_ = 0;
    double frameSeconds_ = 1.0 / 60.0;
    std::vector<std::pair<std::string, std::string>> sceneFiles_;
    struct FieldOverride {
        std::string className;
        std::string field;
        std::string valueText;
    };
    std::vector<FieldOverride> pendingOverrides_;
    std::optional<std::uint32_t> seed_;
    // Hears every run, so it goes after them.
    ScenarioReplays replays_;
    std::unique_ptr<GameRun> run_;
    FrontEnd* frontEnd_ = nullptr;
};

}  // namespace app
