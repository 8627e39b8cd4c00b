#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"

namespace bench {

// A behaviour with the least work a game behaviour does: a frame callback that counts, a
// timed call that schedules itself again a second later and a sequence that waits a second
// at a time, forever.
class Ticker : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<Ticker>& c) { c.op("Tick", &Ticker::Tick); }
    static void registerOnce() {
        static bool done = false;
        if (done) return;
        done = true;
        platform::ClassRegistry::instance().add<Ticker>("Ticker");
    }

    long frames = 0;
    long ticks = 0;

    void update() override { ++frames; }
    void Tick() {
        ++ticks;
        invoke(&Ticker::Tick, 1.0);
    }
    platform::Sequence wander(double firstWait) {
        co_await platform::wait(firstWait);
        while (true) {
            ++ticks;
            co_await platform::wait(1.0);
        }
    }
};

// COUNT tickers on objects of their own, started up by one frame.
inline std::vector<Ticker*> addTickers(platform::Engine& engine, int count) {
    Ticker::registerOnce();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i)
        tickers.push_back(&engine.addComponent<Ticker>(engine.createObject("Ticker")));
    engine.runFrame(1.0 / 60.0);
    return tickers;
}

}  // namespace bench
