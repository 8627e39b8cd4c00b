#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "../FixedFrame.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PreferenceKeys.h"
#include "platform/nav/DetourNavigator.h"
#include "platform/nav/NavMeshSurface.h"

namespace bench {
namespace {

// A level start as the player meets it: the "Gameplay" load and its first frame, in which
// the played level's navigation mesh is carved.
void gameplayLoadWithNavMesh(benchmark::State& state) {
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, static_cast<int>(state.range(0)));
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    for (auto _ : state) {
        run.engine().loadSceneNow("Gameplay");
        run.engine().runFrame(frame);
    }
}
BENCHMARK(gameplayLoadWithNavMesh)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The ground of level N as the game builds it, for a navigator of the benchmark's own.
platform::NavGeometry levelGeometry(int level) {
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, level);
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    run.engine().loadSceneNow("Gameplay");
    for (auto* surface : run.engine().findComponents<platform::NavMeshSurface>()) {
        const platform::Vec3 middle = surface->object().position() + surface->center;
        if (std::abs(middle.x - (level - 1) * 500.0f) < 1.0f) return surface->collectGeometry();
    }
    return {};
}

// The level with the most ground to plan over.
constexpr int largestLevel = 9;

// 200 walkers spread over the level chase a target circling the middle; one frame's step.
void chaseMovingTarget(benchmark::State& state) {
    auto navigator = platform::makeDetourNavigator();
    const platform::NavGeometry geometry = levelGeometry(largestLevel);
    if (!navigator->build(geometry)) {
        state.SkipWithError("the level has no navigation mesh");
        return;
    }
    const platform::Vec3 origin((largestLevel - 1) * 500.0f, 0.0f, 0.0f);
    std::vector<platform::AgentId> agents;
    for (int k = 0; k < 200; ++k) {
        const platform::Vec3 spot = origin + platform::Vec3(-90.0f + 9.0f * (k % 20), 0.0f,
                                                            -90.0f + 18.0f * (k / 20));
        agents.push_back(navigator->addAgent(spot, platform::AgentSettings{}));
    }
    double t = 0.0;
    std::size_t walking = 0;
    for (auto _ : state) {
        t += frame;
        const platform::Vec3 target =
            origin + platform::Vec3(6.0f * std::cos(t), 0.0f, -60.0f + 6.0f * std::sin(t));
        for (auto id : agents) navigator->setDestination(id, target);
        navigator->update(static_cast<float>(frame));
    }
    for (auto id : agents) walking += navigator->state(id).onMesh ? 1 : 0;
    state.counters["onMesh"] = static_cast<double>(walking);
}
BENCHMARK(chaseMovingTarget)->Unit(benchmark::kMicrosecond);

// One path across the largest level, corner to corner round its blocks.
void pathAcrossLargestLevel(benchmark::State& state) {
    auto navigator = platform::makeDetourNavigator();
    if (!navigator->build(levelGeometry(largestLevel))) {
        state.SkipWithError("the level has no navigation mesh");
        return;
    }
    const platform::Vec3 origin((largestLevel - 1) * 500.0f, 0.0f, 0.0f);
    std::size_t corners = 0;
    for (auto _ : state)
        corners = navigator->findPath(origin + platform::Vec3(-95, 0, -95),
                                      origin + platform::Vec3(95, 0, 95)).size();
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(pathAcrossLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
