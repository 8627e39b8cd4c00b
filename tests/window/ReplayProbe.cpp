// Plays level 1 in a real window as the game records it: the autoplay's fingers are SDL touch
// events at the buttons on screen, through the window's input feed and the hit test, and the
// frames take times that vary as a busy machine's do (rounded as the window rounds them).
// It prints the replay the recorder saved and the digest of the final state, for the test
// to play the replay headless and compare. usage: robocar_replay_probe OUTDIR gl|gles
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "WindowDriver.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Fingers.h"
#include "app/autoplay/StateDigest.h"
#include "app/replay/FrameClock.h"
#include "app/replay/ReplayFolder.h"
#include "app/replay/ReplayRecorder.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"

namespace {

using window_probe::StepFailed;
using window_probe::WindowDriver;

// Fingers that touch the middle of each button on screen, one finger per button held.
class TouchFingers : public app::Fingers {
public:
    TouchFingers(WindowDriver& driver, platform::Engine& engine)
        : driver_(driver), engine_(engine) {}
    void press(const std::string& button) override { down(button); }
    void release(const std::string& button) override { up(button); }
    void tap(const std::string& button) override {
        down(button);
        up(button);
    }

private:
    std::optional<SDL_FPoint> middleOf(const std::string& button) const {
        auto* shown = app::shownButton(engine_, button);
        if (!shown) return std::nullopt;
        const app::Viewport viewport = driver_.window().viewport();
        const platform::ScreenRect rect =
            platform::UILayout(viewport.width, viewport.height).rectOf(shown->object());
        return SDL_FPoint{(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
    }
    void down(const std::string& button) {
        const auto at = middleOf(button);
        if (!at) return;
        if (held_.contains(button)) up(button);
        held_[button] = {next_++, *at};
        driver_.finger(SDL_FINGERDOWN, held_[button].first, *at);
    }
    void up(const std::string& button) {
        auto it = held_.find(button);
        if (it == held_.end()) return;
        driver_.finger(SDL_FINGERUP, it->second.first, it->second.second);
        held_.erase(it);
    }

    WindowDriver& driver_;
    platform::Engine& engine_;
    std::map<std::string, std::pair<SDL_FingerID, SDL_FPoint>> held_;
    SDL_FingerID next_ = 1;
};

// Frame times of a window on a loaded machine: around 60 a second, some fast, some stalls.
double frameSeconds(int frame) {
    static const double times[] = {1 / 60.0, 1 / 58.3, 1 / 144.0, 1 / 31.0,
                                   1 / 75.0, 1 / 61.7, 1 / 22.0,  1 / 119.0};
    return times[(frame * 5 + frame / 8) % 8];
}

}  // namespace

int main(int argc, char** argv) {
    return window_probe::runProbe(
        argc, argv, "robocar_replay_probe", "replay.windowed", [](window_probe::ProbeWindow& w) {
            const std::filesystem::path folderPath = w.outdir / ("replays." + w.context);
            std::filesystem::remove_all(folderPath);
            auto store = platform::PreferenceStore::inMemory();
            store->setInt(game::keys::CurrentLevel, 1);
            app::ReplayFolder folder(folderPath);
            app::ReplayRecorder recorder([&](const app::Replay& r) { folder.save(r); });
            app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Interactive);
            recorder.attach(run);
            run.ads().initialize();
            platform::Engine& engine = run.engine();
            engine.loadSceneNow("Gameplay");
            WindowDriver driver(w.window, w.frontEnd, engine);
            TouchFingers fingers(driver, engine);
            app::Autoplay autoplay(engine, fingers);
            app::FrameClock clock;
            for (int frame = 0; engine.timeSeconds() < 40.0 && !w.frontEnd.closed() &&
                                autoplay.outcome() == app::LevelPlayer::Outcome::Playing;
                 ++frame) {
                autoplay.step();
                app::playFrame(engine, &w.frontEnd, clock.step(frameSeconds(frame)));
            }
            recorder.finish();
            if (folder.lastSaved().empty()) throw StepFailed{"the run left no replay"};
            char digest[32];
            std::snprintf(digest, sizeof digest, "%016llx",
                          static_cast<unsigned long long>(app::stateDigest(engine)));
            std::cout << "replay " << folder.lastSaved().string() << "\ndigest " << digest
                      << std::endl;
        });
}
