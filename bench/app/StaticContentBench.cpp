#include <benchmark/benchmark.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "../FixedFrame.h"
#include "HeaviestLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace bench {
namespace {

using platform::Vec3;

// The size of the box around a collider's shape, before its object's scale.
Vec3 boxAround(const platform::ColliderShape& shape) {
    return std::visit(
        [](const auto& s) -> Vec3 {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, platform::BoxShape>) {
                return s.size;
            } else if constexpr (std::is_same_v<S, platform::SphereShape>) {
                return Vec3(2.0f * s.radius);
            } else if constexpr (std::is_same_v<S, platform::CapsuleShape>) {
                return Vec3(2.0f * s.radius, s.height, 2.0f * s.radius);
            } else {
                Vec3 low(0.0f), high(0.0f);
                if (!s.vertices->empty()) low = high = s.vertices->front();
                for (const Vec3& v : *s.vertices) {
                    low = glm::min(low, v);
                    high = glm::max(high, v);
                }
                return high - low;
            }
        },
        shape);
}

// Boxes copied from the scene's static geometry, piece after piece, each copy of the level far
// from it and from the others, until the scene holds OBJECTS objects: content nothing touches.
void copyStaticWorld(platform::Engine& engine, std::size_t objects) {
    struct Piece {
        Vec3 position, scale, size, center;
        platform::Quat rotation;
    };
    std::vector<Piece> pieces;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* c = dynamic_cast<const platform::Collider*>(component.get());
                c && c->enabled() && !c->isTrigger && !c->attachedBody())
                pieces.push_back({object->position(), object->lossyScale(), boxAround(c->shape()),
                                  c->center, object->rotation()});
    }
    if (pieces.empty()) return;
    constexpr std::size_t perRow = 32;
    constexpr float apart = 1000.0f;  // metres between copies of the level
    for (std::size_t i = 0; engine.objects().size() < objects; ++i) {
        const std::size_t copy = i / pieces.size() + 1;
        const Piece& piece = pieces[i % pieces.size()];
        const Vec3 offset(apart * static_cast<float>(copy % perRow), 0.0f,
                          apart * static_cast<float>(copy / perRow + 1));
        platform::SceneObject& box = engine.createObject("StaticCopy");
        box.setPosition(piece.position + offset);
        box.setRotation(piece.rotation);
        box.setLocalScale(piece.scale);
        auto& collider = engine.addComponent<platform::BoxCollider>(box);
        collider.size = piece.size;
        collider.center = piece.center;
    }
}

// One frame of the heaviest level with every enemy out, with boxes copied from its static
// world until the scene holds 4,000 and 22,000 objects (the level itself about 3,700): content
// no one touches, which should cost almost nothing, so the second frame is at most 2.5 times
// the first. The frame is the engine's, headless: behaviours, navigation and physics steps,
// nothing drawn.
void heaviestLevelStaticCopies(benchmark::State& state) {
    HeaviestLevelRun heaviest;
    if (!heaviest.opened()) {
        state.SkipWithError("the Gameplay scene has no level controller");
        return;
    }
    platform::Engine& engine = heaviest.engine();
    const std::size_t level = engine.objects().size();
    copyStaticWorld(engine, static_cast<std::size_t>(state.range(0)));
    // The copies join the world, and a few steps later settle among its still objects.
    for (int i = 0; i < 10; ++i) engine.runFrame(frame);
    for (auto _ : state) engine.runFrame(frame);
    state.counters["level_objects"] = static_cast<double>(level);
    state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(heaviestLevelStaticCopies)->Arg(4000)->Arg(22000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
