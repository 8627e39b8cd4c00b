// The window resized in play, as a player drags its edge or a phone turns: the next frames are
// drawn at the new size and fingers land on the buttons where the new layout puts them. A
// level's intro at 1280 x 720, widened to 21:9 (the mouse where Skip was finds nothing, on its
// new place it skips), then made 4:3 (a finger on OK's new place starts play). A picture of
// each size is kept as OUTDIR/resize.CONTEXT.WxH.png. Every wait is a bounded number of frames.
// usage: robocar_resize_probe OUTDIR gl|gles
#include <SDL.h>

#include <iostream>
#include <string>

#include "WindowDriver.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "platform/store/PreferenceStore.h"

namespace {

using window_probe::ProbeWindow;
using window_probe::StepFailed;
using window_probe::WindowDriver;

std::string sizeName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Asks the window for a new size and plays until the drawing has it.
void resize(WindowDriver& driver, int width, int height) {
    SDL_SetWindowSize(SDL_GetWindowFromID(driver.window().id()), width, height);
    driver.until(
        "the window at " + sizeName(width, height),
        [&] {
            const app::Viewport v = driver.window().viewport();
            return v.width == width && v.height == height;
        },
        120);
    driver.frames(1);
}

// Keeps the next frame's picture; it must have the window's new size.
void picture(WindowDriver& driver, const ProbeWindow& probe) {
    const app::Viewport v = driver.window().viewport();
    const auto& kept = driver.keepPicture(
        probe.outdir / ("resize." + probe.context + "." + sizeName(v.width, v.height) + ".png"));
    if (kept.width != v.width || kept.height != v.height)
        throw StepFailed{"the picture is " + sizeName(kept.width, kept.height)};
}

void resizeInTheIntro(WindowDriver& driver, const ProbeWindow& probe) {
    driver.until(
        "the intro", [&] { return driver.shown("Canvas/SkipButton"); }, 60);
    const SDL_FPoint skipBefore = driver.centre("Canvas/SkipButton");
    picture(driver, probe);

    resize(driver, 1680, 720);
    picture(driver, probe);
    driver.click(skipBefore);
    driver.frames(2);
    if (driver.shown("Canvas/ObjectiveDialog"))
        throw StepFailed{"Skip took a click where it was before"};
    driver.click("Canvas/SkipButton");
    driver.until(
        "the objective dialog after Skip", [&] { return driver.shown("Canvas/ObjectiveDialog"); },
        30);

    resize(driver, 1024, 768);
    picture(driver, probe);
    driver.tap("Canvas/ObjectiveDialog/OkButton");
    driver.until(
        "play after OK", [&] { return !driver.shown("Canvas/ObjectiveDialog"); }, 30);
}

}  // namespace

int main(int argc, char** argv) {
    return window_probe::runProbe(
        argc, argv, "robocar_resize_probe", "resize test", [](ProbeWindow& probe) {
            auto store = platform::PreferenceStore::inMemory();
            store->setInt("CurrentLevel", 1);
            app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
            run.engine().loadSceneNow("Gameplay");
            WindowDriver driver(probe.window, probe.frontEnd, run.engine());
            resizeInTheIntro(driver, probe);
        });
}
