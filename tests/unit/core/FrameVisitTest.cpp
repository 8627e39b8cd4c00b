// What the frame's moments visit as objects and components come, go, switch and move.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/TestScene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace {

// Shared by all actors, so the order of entries is the order of calls across objects.
std::vector<std::string> journal;

// Notes its frame calls; its HOOK, when set, runs in its frame call.
class Actor : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<Actor>&) {}
    std::string label;
    // Runs once: update empties it before calling it, so later frames are plain again and the hook
    // may even set a new one.
    std::function<void()> hook;

    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void update() override {
        note("update");
        if (hook) std::exchange(hook, nullptr)();
    }
    void lateUpdate() override { note("late"); }

private:
    // Until its label is given (after its first "when enabled"), it goes by its object's name.
    void note(const std::string& what) {
        journal.push_back((label.empty() ? object().name() : label) + ":" + what);
    }
};

class FrameVisits : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry outlives a single test, so the class is added only by the first test that
        // gets here.
        if (!platform::ClassRegistry::instance().contains("FrameVisitActor"))
            platform::ClassRegistry::instance().add<Actor>("FrameVisitActor");
        journal.clear();
    }
    Actor& actor(const std::string& label, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object = engine.createObject(label, parent);
        return addActor(object, label);
    }
    // The label can be set only once the component exists, so an enable noted while it is being
    // added carries the object's name instead.
    Actor& addActor(platform::SceneObject& object, const std::string& label) {
        Actor& added = engine.addComponent<Actor>(object);
        added.label = label;
        return added;
    }
    // What one frame noted.
    std::vector<std::string> frame() {
        // Drops what was noted since the last frame, such as the enables from building the scene,
        // so the result holds this frame alone.
        journal.clear();
        engine.runFrame(testing_support::frame);
        return std::exchange(journal, {});
    }

    testing_support::TempAssets assets;
    platform::Engine engine{assets.dir()};
};

using Journal = std::vector<std::string>;

TEST_F(FrameVisits, SwitchedOnDuringAPassActsInItOnlyWhenStillAhead) {
    Actor& first = actor("first");
    Actor& switcher = actor("switcher");
    Actor& last = actor("last");
    frame();  // all start up
    first.setEnabled(false);
    last.object().setActive(false);
    // When the hook runs, the update pass has gone past "first" but not yet reached "last". Both
    // are enabled at once, yet only "last" still gets its update; the late pass has not begun, so
    // it visits both.
    switcher.hook = [&] {
        first.setEnabled(true);
        last.object().setActive(true);
    };
    EXPECT_EQ(frame(), (Journal{"switcher:update", "first:enable", "last:enable", "last:update",
                                "first:late", "switcher:late", "last:late"}));
    EXPECT_EQ(frame(), (Journal{"first:update", "switcher:update", "last:update", "first:late",
                                "switcher:late", "last:late"}));
}

TEST_F(FrameVisits, ComponentsAddedLaterStillActInSceneOrder) {
    Actor& first = actor("first");
    Actor& second = actor("second");
    frame();
    // The "first:enable" expected below comes from the component being added to "first", which has
    // no label yet; "first" itself was enabled long before.
    second.hook = [&] {
        addActor(first.object(), "added to first");
        actor("made");
    };
    // Neither has started up yet, and the walk goes on where it was.
    EXPECT_EQ(frame(), (Journal{"first:update", "second:update", "first:enable", "made:enable",
                                "first:late", "second:late"}));
    // A frame later the added component acts next to its object, ahead of "second", although it
    // was made last; the new object comes at the end as a new root.
    EXPECT_EQ(frame(),
              (Journal{"first:update", "added to first:update", "second:update", "made:update",
                       "first:late", "added to first:late", "second:late", "made:late"}));
}

TEST_F(FrameVisits, ARemovalAskedForDuringAPassLetsTheFrameFinishFirst) {
    Actor& before = actor("before");
    Actor& remover = actor("remover");
    Actor& after = actor("after");
    frame();
    // One object lies behind the pass and one ahead of it. Both still get the rest of their frame,
    // and their disables come after the whole late pass.
    remover.hook = [&] {
        engine.remove(before.object());
        engine.remove(after.object());
    };
    EXPECT_EQ(frame(), (Journal{"before:update", "remover:update", "after:update", "before:late",
                                "remover:late", "after:late", "before:disable", "after:disable"}));
    EXPECT_EQ(frame(), (Journal{"remover:update", "remover:late"}));
    // A new object made after the removals takes its place behind the survivor and is visited in
    // the usual way.
    actor("copy");
    EXPECT_EQ(frame(), (Journal{"remover:update", "copy:update", "remover:late", "copy:late"}));
}

TEST_F(FrameVisits, MovedUnderAnInactiveParentAnObjectAndItsChildrenRest) {
    Actor& off = actor("off");
    Actor& moved = actor("moved");
    Actor& below = actor("below", &moved.object());
    off.object().setActive(false);
    frame();
    journal.clear();
    moved.object().setParent(&off.object());
    EXPECT_FALSE(moved.object().activeInHierarchy());
    EXPECT_FALSE(below.object().activeInHierarchy());
    // The disables come during setParent itself, without waiting for a frame, and parent before
    // child.
    EXPECT_EQ(journal, (Journal{"moved:disable", "below:disable"}));
    EXPECT_TRUE(frame().empty());
    moved.object().setParent(nullptr);
    EXPECT_TRUE(below.object().activeInHierarchy());
    // The enables are not listed because setParent noted them before frame() emptied the journal.
    EXPECT_EQ(frame(), (Journal{"moved:update", "below:update", "moved:late", "below:late"}));
}

TEST_F(FrameVisits, TaggedObjectsComeInSceneOrderWhateverOrderTheirTagsWereGiven) {
    platform::SceneObject& a = engine.createObject("a");
    platform::SceneObject& b = engine.createObject("b");
    platform::SceneObject& c = engine.createObject("c");
    platform::SceneObject& d = engine.createObject("d");
    // The tags are given in the order c, a, d, b, unlike the order in which the objects were made,
    // so a list kept in tagging order would fail. The inactive "d" is left out until it is
    // switched on.
    c.setTag("Enemy");
    a.setTag("Enemy");
    d.setTag("Enemy");
    b.setTag("Enemy");
    d.setActive(false);
    auto names = [&] {
        std::vector<std::string> found;
        for (auto* object : engine.findAllWithTag("Enemy")) found.push_back(object->name());
        return found;
    };
    EXPECT_EQ(names(), (Journal{"a", "b", "c"}));
    b.setTag("Player");
    engine.remove(c);
    EXPECT_EQ(names(), (Journal{"a"}));  // one being removed is no longer found
    frame();
    d.setActive(true);
    EXPECT_EQ(names(), (Journal{"a", "d"}));
    // A new tag replaces the old one: "b" is found here and no longer among the enemies.
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<platform::SceneObject*>{&b}));
}

}  // namespace
