#include <benchmark/benchmark.h>

#include "../FixedFrame.h"
#include "BenchWindow.h"
#include "HeaviestLevel.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPass.h"
#include "app/window/GameWindow.h"
#include "flow/skipButtonScript.h"
#include "level/GameplayScript.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/VehicleBody.h"
#include "robocar/SkidMarks.h"
#include "robocar/TargetScriptPlayer.h"
#include "robocar/VehicleStandardInput.h"
#include "robocar/WheelDust.h"
#include "world/EnemyHitFlash.h"
#include "world/TargetScript.h"

namespace bench {
namespace {

enum Effects { NoEffects, Dust, Skids, WreckSmoke, HitFlash, AllEffects };

template <class T>
void enableAll(platform::Engine& engine, bool on) {
    for (T* component : engine.findComponents<T>(true)) component->setEnabled(on);
}

// The render benchmark's heaviest level, every enemy out, at high quality, every enemy hit every
// third of a second and a wreck left smoking beside the car every two; DRIVING, the car circles
// in the open yard off the road, braking hard for two thirds of a second every two and a half,
// else it stands at the spawn among the enemies as in the render benchmark. EFFECTS says which
// of the wheel traces, smokes and flashes are let show, so each run costs what its effect adds
// to the same frames. Needs a display:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" robocar_bench
//   --benchmark_filter=Effects
void effectsInTheHeaviestLevel(benchmark::State& state) {
    app::GameWindow* const shown = benchWindow(state);
    if (!shown) return;
    app::GameWindow& window = *shown;
    HeaviestLevelRun heaviest;
    if (!heaviest.opened()) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
    platform::Engine& engine = heaviest.engine();
    // Past the intro and the countdown, so the car drives; every enemy shoots at it, and it must
    // live through the run.
    for (auto* player : engine.findComponents<game::TargetScriptPlayer>(true))
        player->health = 1e9f;
    if (auto* skip = engine.findComponent<game::skipButtonScript>()) skip->SkipButton();
    if (auto* gameplay = engine.findComponent<game::GameplayScript>()) gameplay->okBtnClicked();
    for (int i = 0; i < 200; ++i) engine.runFrame(frame);
    const auto effects = static_cast<Effects>(state.range(0));
    auto shows = [effects](Effects e) { return effects == e || effects == AllEffects; };
    enableAll<game::WheelDust>(engine, shows(Dust));
    enableAll<game::SkidMarks>(engine, shows(Skids));
    enableAll<game::EnemyHitFlash>(engine, shows(HitFlash));
    enableAll<game::VehicleStandardInput>(engine, false);
    auto* car = engine.findComponent<platform::VehicleBody>();
    if (!car) {
        state.SkipWithError("no car");
        return;
    }

    // Out in the open yard, beside the crowd at the spawn, so it can circle.
    const bool driving = state.range(1) != 0;
    if (driving)
        car->object().setPosition(car->object().position() + platform::Vec3(50.0f, 0.5f, 30.0f));
    app::SceneRenderer renderer(window.dialect(),
                                {true, app::EdgeSmoothing::Method::Multisampling});
    app::UiPass ui(window.dialect());
    const double cpuBefore = processCpuMs();
    int frameNumber = 0;
    for (auto _ : state) {
        const bool braking = frameNumber % 150 >= 110;
        if (driving) car->drive(0.5f, braking ? 0.0f : 1.0f, braking ? 1.0f : 0.0f, 0.0f);
        if (frameNumber % 120 == 0 && shows(WreckSmoke)) {
            const auto at = car->object().position() + platform::Vec3(4, 0, 4);
            if (auto* wreck = engine.instantiate("EnemyDebris", at, platform::identityRotation()))
                engine.remove(*wreck, 4.0);
        }
        if (frameNumber % 20 == 19)
            for (auto* target : engine.findComponents<game::TargetScript>()) target->Damage(0.001f);
        engine.runFrame(frame);
        renderer.draw(engine, window.viewport(), nullptr, ui.prepare(engine, window.viewport()));
        ui.draw(engine, window.viewport(), renderer.camera());
        renderer.finishFrame();
        app::gl::glFinish();
        window.present();
        ++frameNumber;
    }
    state.counters["allThreadsCpuMs"] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    // What the last frame held, counted after the timing.
    const auto list = platform::collectDrawList(engine, 1280.0f / 720.0f);
    state.counters["billboards"] = static_cast<double>(list.billboards.size());
    int skidMarks = 0;
    for (auto* marks : engine.findComponents<game::SkidMarks>(true))
        skidMarks += static_cast<int>(marks->marksShown());
    state.counters["skidMarks"] = skidMarks;
    int flashing = 0;
    for (auto* flash : engine.findComponents<game::EnemyHitFlash>()) flashing += flash->flashing();
    state.counters["enemiesFlashing"] = flashing;
}
BENCHMARK(effectsInTheHeaviestLevel)
    ->ArgNames({"effects", "driving"})
    ->Args({NoEffects, 0})
    ->Args({WreckSmoke, 0})
    ->Args({HitFlash, 0})
    ->Args({AllEffects, 0})
    ->Args({NoEffects, 1})
    ->Args({Dust, 1})
    ->Args({Skids, 1})
    ->Args({AllEffects, 1})
    ->Iterations(framesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
