// The scheduler's index of timed calls, calls named by member, and services a class needs.
#include <gtest/gtest.h>

#include "../support/Probe.h"
#include "../support/TestScene.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

using nlohmann::json;
using testing_support::Probe;

namespace {

// Reads the store; has one operation it never registers.
class StoreReader : public platform::Behaviour {
public:
    // The names given to op are the ones timed calls are found by, and uses makes the store a
    // condition for loading a scene with this class.
    static void describe(platform::ClassBuilder<StoreReader>& c) {
        c.uses<platform::PreferenceStore>().op("Read", &StoreReader::Read);
    }
    void Read() { value = store().getInt("key", 0); }
    void Unlisted() {}
    int value = 0;
};

class Scheduling : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::registerTestClasses();
        // The test framework builds a new fixture for each test, so the flag is static to add the
        // class once per process.
        static bool registered = false;
        if (!registered) platform::ClassRegistry::instance().add<StoreReader>("StoreReader");
        registered = true;
        Probe::journal.clear();
    }
    // Goes through a scene file in the temporary assets, so the objects are made by the engine's
    // own loading.
    void load(const json& objects) {
        assets.writeScene("Test", json{{"objects", objects}});
        engine.loadSceneNow("Test");
    }
    static json object(int id, const std::string& type, const std::string& label) {
        json component{{"type", type}};
        if (type == "Probe") component["label"] = label;
        return {{"id", id}, {"name", label}, {"components", json::array({component})}};
    }
    // NAME must be an object of the loaded scene that has a T, because both pointers are followed
    // unchecked.
    template <class T>
    T& component(const std::string& name) {
        return *engine.findByName(name)->getComponent<T>();
    }
    // Returns what the probes wrote during these SECONDS alone: older entries are dropped first,
    // and the exchange leaves the shared journal empty for the next call.
    std::vector<std::string> journalAfter(double seconds) {
        Probe::journal.clear();
        testing_support::runFor(engine, seconds);
        return std::exchange(Probe::journal, {});
    }

    // The order of these members matters: the engine is built from the folder of assets, and the
    // scheduler is a reference into the engine. Members are destroyed in reverse, so a store given
    // to the engine as a service outlives it.
    testing_support::TempAssets assets;
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::inMemory();
    platform::Engine engine{assets.dir()};
    platform::Scheduler& scheduler = engine.scheduler();
};

TEST_F(Scheduling, CancellingDropsEveryCallOfThatTargetAndNameAndNothingElse) {
    load(json::array({object(1, "Probe", "a"), object(2, "Probe", "b")}));
    Probe& a = component<Probe>("a");
    Probe& b = component<Probe>("b");
    scheduler.invoke(a, "Ping", 0.2);
    scheduler.invoke(a, "Ping", 0.4);
    scheduler.invoke(a, "Pong", 0.3);
    scheduler.invoke(b, "Ping", 0.1);

    scheduler.cancelInvoke(a, "Ping");
    EXPECT_FALSE(scheduler.isInvoking(a, "Ping"));
    EXPECT_TRUE(scheduler.isInvoking(a, "Pong"));
    EXPECT_TRUE(scheduler.isInvoking(b, "Ping"));
    // Of four calls, the two of a's Ping are gone, at 0.2 and 0.4 seconds. What remains is b's
    // Ping at 0.1 and a's Pong at 0.3, and they run in that order, not in the order they were
    // made. The starts come first because they wait for the first frame after loading.
    EXPECT_EQ(scheduler.pendingCallCount(), 2u);
    EXPECT_EQ(journalAfter(1.0),
              (std::vector<std::string>{"a:start", "b:start", "b:Ping", "a:Pong"}));
    // A call that ran is no longer pending.
    EXPECT_FALSE(scheduler.isInvoking(a, "Pong"));
    EXPECT_EQ(scheduler.pendingCallCount(), 0u);
}

TEST_F(Scheduling, CallsNamedByMemberRunUnderTheirRegisteredNameAndUnlistedOnesLog) {
    store->setInt("key", 7);
    // The service has to be added before the load, which refuses a scene whose class needs a
    // missing one.
    engine.addService(*store);
    load(json::array({object(1, "StoreReader", "reader")}));
    StoreReader& reader = component<StoreReader>("reader");

    scheduler.invoke(reader, &StoreReader::Read, 0.5);
    EXPECT_TRUE(scheduler.isInvoking(reader, "Read"));
    // The capture begins before the bad call so that it catches the line logged while the call is
    // being made.
    platform::LogCapture log;
    scheduler.invoke(reader, &StoreReader::Unlisted, 0.5);
    EXPECT_TRUE(
        log.contains("StoreReader: a timed call names an operation the class does not "
                     "register"));
    // Only Read is pending: the unlisted call is logged and dropped, not queued.
    EXPECT_EQ(scheduler.pendingCallCount(), 1u);
    testing_support::runFor(engine, 0.5);
    // The value starts at 0, so 7 shows that Read ran and reached the store.
    EXPECT_EQ(reader.value, 7);
}

TEST_F(Scheduling, ASceneWhoseClassUsesAServiceTheRunLacksDoesNotLoad) {
    // The exception is caught by hand because its text is checked too: it must name the object,
    // its id, the class and the service. The fixture has a store, but this test never adds it to
    // the engine.
    try {
        load(json::array({object(1, "StoreReader", "reader")}));
        FAIL() << "the scene loaded without a store";
    } catch (const platform::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("object 'reader' (id 1): StoreReader needs the "
                                             "preference store, which this run does not provide"),
                  std::string::npos)
            << e.what();
    }
    // A failed load leaves no objects behind, not even the one that was at fault.
    EXPECT_TRUE(engine.objects().empty());
}

}  // namespace
