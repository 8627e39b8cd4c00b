/*
 * Checks calls that a scene file wires to a probe's onPoke: that each argument arrives, that the
 * built-in operations act, and that a dead target is passed over. Each test builds a scene with
 * loadPoker, fires its calls with poke, then looks at the engine, the components, the probe
 * journal or the log. Removing an object and loading a scene take effect at the frame end, so
 * those tests look once before and once after frames(1).
 */
#include "PlatformFixture.h"
#include "platform/core/Binding.h"
#include "platform/core/ClassBuilder.h"

namespace platform_tests {
namespace {

// Takes one argument of each kind a binding can hand over and writes down what arrived.
class ArgumentRecorder : public platform::Behaviour {
public:
    // Only a name and a method are given for an operation, so the kind of argument it takes comes
    // from the method's signature.
    static void describe(platform::ClassBuilder<ArgumentRecorder>& c) {
        c.op("TakeInt", &ArgumentRecorder::TakeInt)
            .op("TakeFloat", &ArgumentRecorder::TakeFloat)
            .op("TakeBool", &ArgumentRecorder::TakeBool)
            .op("TakeText", &ArgumentRecorder::TakeText)
            .op("TakeObject", &ArgumentRecorder::TakeObject)
            .op("TakeProbe", &ArgumentRecorder::TakeProbe);
    }
    std::string received;
    void TakeInt(int v) { received = "int " + std::to_string(v); }
    void TakeFloat(float v) { received = "float " + platform::formatFloat(v); }
    void TakeBool(bool v) { received = v ? "bool true" : "bool false"; }
    void TakeText(const std::string& v) { received = "text " + v; }
    void TakeObject(platform::SceneObject* v) { received = "object " + (v ? v->name() : "none"); }
    void TakeProbe(Probe* v) { received = "probe " + (v ? v->label : "none"); }
};

class PlatformBinding : public PlatformFixture {
protected:
    void SetUp() override {
        // The registry outlives a single test, so the static runs the lambda once per process and
        // later SetUp calls skip it.
        static const bool registered = [] {
            platform::ClassRegistry::instance().add<ArgumentRecorder>("ArgumentRecorder");
            return true;
        }();
        (void)registered;
        PlatformFixture::SetUp();
    }
    // Poker (1) runs CALLS when poked; Other (2) carries the probe "other".
    void loadPoker(const json& calls) {
        load(json::array(
            {sceneObject(1, "Poker",
                         {ts::component("Probe", {{"label", "poker"}, {"onPoke", calls}}),
                          ts::component("ArgumentRecorder")}),
             probeObject(2, "Other", "other")}));
        // Loading writes journal entries of its own; dropping them leaves only what comes after.
        takeJournal();
    }
    void poke() { component<Probe>("Poker").Poke(); }
    // An engine call carries no target id, only the class Engine.
    static json engineCall(const std::string& op, const json& arg) {
        return {{"class", "Engine"}, {"op", op}, {"arg", arg}};
    }
};

TEST_F(PlatformBinding, EachArgumentKindReachesTheOperation) {
    struct Case {
        const char* op;
        json arg;
        const char* received;
    };
    // A whole number reaches a float parameter too, as 2 does. A bare ref hands over the object;
    // with a class beside it, that object's component: ref 2 gives Other or its probe "other".
    const Case cases[] = {
        {"TakeInt", 3, "int 3"},
        {"TakeFloat", 2, "float 2"},
        {"TakeFloat", 2.5, "float 2.5"},
        {"TakeBool", true, "bool true"},
        {"TakeText", "siren", "text siren"},
        {"TakeObject", {{"ref", 2}}, "object Other"},
        {"TakeProbe", {{"ref", 2}, {"class", "Probe"}}, "probe other"},
    };
    for (const Case& c : cases) {
        // The inner parentheses build a std::string first; c.op + " " would add two pointers and
        // not compile.
        SCOPED_TRACE(c.op + (" " + c.arg.dump()));
        loadPoker(json::array({binding(1, "ArgumentRecorder", c.op, c.arg)}));
        poke();
        EXPECT_EQ(component<ArgumentRecorder>("Poker").received, c.received);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlatformBinding, BuiltInsSetActivityEnabledFlagAndTimeScale) {
    loadPoker(json::array(
        {binding(2, "SceneObject", "SetActive", false), engineCall("SetTimeScale", 0)}));
    poke();
    EXPECT_FALSE(object("Other").activeSelf());
    EXPECT_EQ(engine().timeScale(), 0.0f);

    // The first half left Other inactive, so a fresh scene is loaded before its probe is switched
    // off.
    loadPoker(
        json::array({binding(2, "Probe", "SetEnabled", false), engineCall("SetTimeScale", 0.5)}));
    poke();
    EXPECT_FALSE(component<Probe>("Other").enabled());
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"other:disable"});
    EXPECT_EQ(engine().timeScale(), 0.5f);
}

TEST_F(PlatformBinding, RemoveTakesTheTargetAwayAtTheFrameEnd) {
    loadPoker(json::array({binding(2, "SceneObject", "Remove")}));
    // Taken before the poke, since the reference must watch the object through its removal.
    const platform::ObjectRef other(&object("Other"));
    poke();
    EXPECT_TRUE(other);
    frames(1);
    EXPECT_FALSE(other);
    EXPECT_EQ(journalCount("other:destroy"), 1);
}

TEST_F(PlatformBinding, LoadSceneWaitsForTheFrameEndAndTheLastRequestWins) {
    assets.writeScene("First", {{"objects", {probeObject(1, "InFirst", "first")}}});
    assets.writeScene("Second", {{"objects", {probeObject(1, "InSecond", "second")}}});
    loadPoker(json::array({engineCall("LoadScene", "First"), engineCall("LoadScene", "Second")}));
    poke();
    // Both requests have been made, yet the running scene stays whole until the frame ends.
    EXPECT_EQ(engine().sceneName(), "Test");
    EXPECT_TRUE(object("Poker").activeInHierarchy());

    frames(1);
    EXPECT_EQ(engine().sceneName(), "Second");
    EXPECT_EQ(engine().findByName("Poker"), nullptr);
    EXPECT_NE(engine().findByName("InSecond"), nullptr);
    // First was never built, rather than built and then replaced.
    EXPECT_EQ(journalCount("first:create"), 0);
}

TEST_F(PlatformBinding, ABindingWhoseTargetDiedDoesNothing) {
    loadPoker(
        json::array({binding(2, "Probe", "Ping"), binding(2, "SceneObject", "SetActive", false)}));
    // Removal needs a frame to finish, and its journal entries are dropped before the poke so that
    // they are not taken for the bindings' work.
    engine().remove(object("Other"));
    frames(1);
    takeJournal();
    poke();
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace platform_tests
