/*
 * Registers a test component whose fields, operations and timed sequences are reachable by name,
 * so tests can drive it from scene data.
 */
#include "Probe.h"
#include "platform/core/ClassBuilder.h"

namespace testing_support {

// One list for the whole process: entries outlast a test unless they are cleared.
std::vector<std::string> Probe::journal;

void Probe::describe(platform::ClassBuilder<Probe>& c) {
    c.field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .field("speed", &Probe::speed)
        .field("other", &Probe::other)
        .field("numbers", &Probe::numbers)
        .field("onPoke", &Probe::onPoke)
        .op("Ping", &Probe::Ping)
        .op("Pong", &Probe::Pong)
        .op("Add", &Probe::Add)
        .op("Poke", &Probe::Poke)
        .sequence("Steps", &Probe::Steps)
        .sequence("Quick", &Probe::Quick);
}

// Pauses once for a second of time and once for a frame, with a note on either side of each pause.
platform::Sequence Probe::Steps() {
    note("step1");
    co_await platform::wait(1.0);
    note("step2");
    co_await platform::nextFrame();
    note("step3");
}

platform::Sequence Probe::Quick() {
    note("quick1");
    co_await platform::wait(0.0);
    note("quick2");
}

// Repeated calls are harmless, since the flag lets the class be added just once per process.
void registerTestClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::ClassRegistry::instance().add<Probe>("Probe");
}

}  // namespace testing_support
