#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace bench {
namespace {

using platform::Vec3;

constexpr double step = platform::Engine::fixedStepSeconds;

// Counts the contacts its object hears of, as a game behaviour would react to them.
class ContactCounter : public platform::Component {
public:
    static void describe(platform::ClassBuilder<ContactCounter>&) {}
    static long total;
    void onCollisionEnter(const platform::Collision&) override { ++total; }
    void onTriggerEnter(platform::Collider&) override { ++total; }
};
long ContactCounter::total = 0;

// An engine with its physics world and a ground slab of SIZE × SIZE, top face at y = 0.
class PhysicsScene {
public:
    explicit PhysicsScene(float groundSize) : engine_(std::filesystem::temp_directory_path()) {
        static const bool registered = [] {
            platform::registerPlatformClasses();
            platform::ClassRegistry::instance().add<ContactCounter>("ContactCounter");
            return true;
        }();
        (void)registered;
        engine_.addService(world_);
        box("Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(groundSize, 1.0f, groundSize));
    }

    platform::PhysicsWorld& world() { return world_; }
    // Two seconds of play, so bodies come to rest and Bullet's trees settle as in a level.
    void settle() {
        for (int i = 0; i < 100; ++i) world_.fixedStep(step);
    }

    platform::SceneObject& box(const std::string& name, const Vec3& at, const Vec3& size) {
        platform::SceneObject& object = engine_.createObject(name);
        object.setPosition(at);
        engine_.addComponent<platform::BoxCollider>(object).size = size;
        return object;
    }
    platform::RigidBody& body(const Vec3& at) {
        platform::SceneObject& object = box("Crate", at, Vec3(0.5f));
        engine_.addComponent<ContactCounter>(object);
        return engine_.addComponent<platform::RigidBody>(object);
    }
    // COUNT crates one unit apart in a square grid resting on the ground.
    std::vector<platform::RigidBody*> grid(int count, float height = 0.25f) {
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        std::vector<platform::RigidBody*> bodies;
        for (int i = 0; i < count; ++i)
            bodies.push_back(&body(Vec3(i % side - side / 2.0f, height, i / side - side / 2.0f)));
        return bodies;
    }

private:
    platform::PhysicsWorld world_;  // outlives the engine, which tells it of the scene's end
    platform::Engine engine_;
};

// One physics step with contact delivery; crates that rest hop again, so bodies stay awake
// and collisions keep starting. "per_body" is the step's cost per dynamic body.
void physicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PhysicsScene scene(std::ceil(std::sqrt(count)) + 4.0f);
    const auto bodies = scene.grid(count);
    auto hopWhenResting = [&] {
        for (auto* body : bodies)
            if (std::abs(body->velocity().y) < 0.05f && body->object().position().y < 0.3f)
                body->addForce(Vec3(0.0f, 1.5f, 0.0f), platform::ForceMode::VelocityChange);
    };
    for (int i = 0; i < 50; ++i) {
        hopWhenResting();
        scene.world().fixedStep(step);
    }
    ContactCounter::total = 0;
    for (auto _ : state) {
        hopWhenResting();
        scene.world().fixedStep(step);
    }
    state.counters["per_body"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["contacts_per_step"] =
        static_cast<double>(ContactCounter::total) / static_cast<double>(state.iterations());
}
BENCHMARK(physicsStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One physics step with 1,000 crates at rest on the ground, left alone long enough to sleep.
void restingBoxesStep(benchmark::State& state) {
    PhysicsScene scene(40.0f);
    scene.grid(1000);
    for (int i = 0; i < 250; ++i) scene.world().fixedStep(step);
    for (auto _ : state) scene.world().fixedStep(step);
}
BENCHMARK(restingBoxesStep)->Unit(benchmark::kMicrosecond);

enum class Shot { Ray, Sphere };

// 1,000 shots tested in one step among 1,000 crates, each as long as a fast shot flies in
// a step (8 units): rays, or spheres of radius 0.1 swept along the same paths.
void shotsInOneStep(benchmark::State& state, Shot kind) {
    PhysicsScene scene(40.0f);
    scene.grid(1000);
    scene.settle();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-18.0f, 18.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<std::pair<Vec3, Vec3>> shots;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 from(across(random), 0.2f, across(random));
        const float a = angle(random);
        shots.emplace_back(from, from + 8.0f * Vec3(std::cos(a), 0.0f, std::sin(a)));
    }
    long hits = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : shots) {
            const bool hit = kind == Shot::Sphere
                                 ? scene.world().sweepSphere(from, to, 0.1f).has_value()
                                 : scene.world().raycast(from, to - from, 8.0f).has_value();
            hits += hit;
        }
    }
    state.counters["per_shot"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * shots.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * shots.size());
}
BENCHMARK_CAPTURE(shotsInOneStep, rays, Shot::Ray)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(shotsInOneStep, spheres, Shot::Sphere)->Unit(benchmark::kMicrosecond);

// An explosion's overlap sphere with 500 crates in its reach (an 8 × 8 × 8 block).
void overlapSphere(benchmark::State& state) {
    PhysicsScene scene(20.0f);
    for (int i = 0; i < 512; ++i)
        scene.body(Vec3(i % 8 - 3.5f, 0.25f + (i / 8) % 8, i / 64 - 3.5f));
    scene.settle();
    std::size_t found = 0;
    for (auto _ : state) {
        found = scene.world().overlapSphere(Vec3(0.0f, 3.75f, 0.0f), 7.0f).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(overlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
