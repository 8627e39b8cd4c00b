/*
 * Lets a test check the order in which the engine calls its behaviours. The one-off hooks write a
 * line through note, prefixed with the probe's label, while the per-frame and fixed-step hooks
 * only raise a counter, so running many frames does not flood the journal.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Binding.h"

namespace testing_support {

// A behaviour that writes every moment it sees into one shared journal.
class Probe : public platform::Behaviour {
public:
    // Static, so entries outlive the probes that wrote them and stay until something clears them.
    static std::vector<std::string> journal;
    static void describe(platform::ClassBuilder<Probe>& c);

    std::string label = "probe";
    int counter = 0;
    int fixedSteps = 0;
    float speed = 0.0f;
    platform::ObjectRef other;
    std::vector<int> numbers;
    std::vector<platform::Binding> onPoke;

    void awake() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { ++counter; }
    void fixedUpdate() override { ++fixedSteps; }
    void onDestroy() override { note("destroy"); }

    void Ping() { note("Ping"); }
    void Pong() { note("Pong"); }
    void Add(int amount) { counter += amount; }
    void Poke() {
        // Bindings run in list order.
        for (auto& binding : onPoke) binding.invoke(engine());
    }
    platform::Sequence Steps();
    platform::Sequence Quick();

    void note(const std::string& what) { journal.push_back(label + ":" + what); }
};

// Adds the test classes to the registry once.
void registerTestClasses();

}  // namespace testing_support
