// Whole-screen layers folded into what lies under them draw the picture that blending them
// would: a frame of level 3 drawn, then drawn again, the engine not run between, with a
// translucent coloured layer over the whole screen and a dialog's shade over that. Outside the
// dialog (where the 3D view, the sky and the HUD show through both layers), every pixel of the
// second picture is the first one blended under the two layers, to a few levels; at high
// quality (the post pass) and at low. Pictures go to OUTDIR/layers.CONTEXT.QUALITY.*.png.
// usage: robocar_layers_probe OUTDIR gl|gles
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "WindowDriver.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIImage.h"

namespace {

using window_probe::ProbeWindow;
using window_probe::StepFailed;
using window_probe::WindowDriver;

// The layer: the loading screen's navy (as its picture holds it) at half alpha, so it both
// keeps and adds colour.
constexpr float layerAlpha = 0.5f;
constexpr float layerColour[3] = {13 / 255.0f, 20 / 255.0f, 46 / 255.0f};
constexpr float dialogShade = 0.5f;
// The dialog and the words over the layers, left out of the comparison.
constexpr int dialogLeft = 250, dialogTop = 140, dialogRight = 1030, dialogBottom = 580;
constexpr int allowedLevels = 3;

platform::TextureImage drawFrame(const ProbeWindow& probe, platform::Engine& engine,
                                 app::SceneRenderer& renderer, app::UiPass& ui) {
    const app::Viewport viewport = probe.window.viewport();
    renderer.draw(engine, viewport, nullptr, ui.prepare(engine, viewport));
    ui.draw(engine, viewport, renderer.camera());
    renderer.finishFrame();
    platform::TextureImage picture = app::readFrame(viewport);
    probe.window.present();
    return picture;
}

void compareUnderLayers(const ProbeWindow& probe, WindowDriver& driver, platform::Engine& engine,
                        const app::RenderSettings& settings, const std::string& quality) {
    app::SceneRenderer renderer(probe.window.dialect(), settings);
    app::UiPass ui(probe.window.dialect());
    platform::SceneObject& layer = driver.object("Canvas/PleaseWait");
    platform::SceneObject& dialog = driver.object("Canvas/GameFailDialog");
    layer.setActive(false);
    dialog.setActive(false);
    const platform::TextureImage open = drawFrame(probe, engine, renderer, ui);
    layer.setActive(true);
    dialog.setActive(true);
    const platform::TextureImage covered = drawFrame(probe, engine, renderer, ui);
    const std::string stem = "layers." + probe.context + "." + quality;
    app::writePng(open, probe.outdir / (stem + ".open.png"));
    app::writePng(covered, probe.outdir / (stem + ".covered.png"));

    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < open.height; ++y)
        for (int x = 0; x < open.width; ++x) {
            if (x >= dialogLeft && x < dialogRight && y >= dialogTop && y < dialogBottom) continue;
            for (int c = 0; c < 3; ++c) {
                const float under = open.at(x, y)[c] / 255.0f;
                const float blended = (under * (1.0f - layerAlpha) + layerColour[c] * layerAlpha) *
                                      (1.0f - dialogShade);
                const int off =
                    std::abs(covered.at(x, y)[c] - static_cast<int>(std::lround(blended * 255.0f)));
                if (off > worst) worst = off, worstX = x, worstY = y;
            }
        }
    std::cout << quality << ": at most " << worst << " levels off, at " << worstX << "," << worstY
              << '\n';
    if (worst > allowedLevels)
        throw StepFailed{quality + ": the picture under the layers is " + std::to_string(worst) +
                         " levels off the blended one at " + std::to_string(worstX) + "," +
                         std::to_string(worstY)};
}

}  // namespace

int main(int argc, char** argv) {
    return window_probe::runProbe(
        argc, argv, "robocar_layers_probe", "screen layers test", [](ProbeWindow& probe) {
            auto store = platform::PreferenceStore::inMemory();
            store->setInt("CurrentLevel", 3);
            app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
            platform::Engine& engine = run.engine();
            engine.loadSceneNow("Gameplay");
            WindowDriver driver(probe.window, probe.frontEnd, engine);
            driver.frames(90);  // the camera settles behind the car
            auto* picture = driver.object("Canvas/PleaseWait").getComponent<platform::UIImage>();
            if (!picture) throw StepFailed{"the dim has no picture"};
            picture->sprite = "loading";  // one colour, opaque
            picture->alpha = layerAlpha;
            // The intro's Skip stands over the dialogs.
            driver.object("Canvas/SkipButton").setActive(false);
            compareUnderLayers(probe, driver, engine, {}, "high");
            compareUnderLayers(probe, driver, engine, app::lowQuality, "low");
        });
}
