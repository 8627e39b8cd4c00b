/*
 * Tests the chest that unlocks seven timed rewards, by building its scene as JSON and then moving
 * a simulated clock. A test sets up the store, opens the chest, advances time or clicks collect
 * buttons, and reads the result back from the store, the log and the scene objects. The store
 * outlives a restart of the app, and the fixture's own time does too, so time spent away can be
 * played by moving that time between two runs. The clock has to be set before the scene is loaded,
 * because loading can already unlock a slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "../support/GameFixture.h"
#include "garage/chestCashScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

using nlohmann::json;
using testing_support::binding;
using testing_support::sceneObject;

namespace {

constexpr std::uint64_t ticksPerSecond = platform::LocalClock::ticksPerSecond;
// Midday of some day in the year 2024.
constexpr std::uint64_t someDay = 63'840'000'000ULL * ticksPerSecond;
// Has to agree with the 60.0 that chestScene puts in msToWait. That field counts minutes, whatever
// its name says: 60.0 gives 3600 seconds.
constexpr double waitSeconds = 3600.0;  // the fixture waits 60 minutes between slots

int slotPay(int slot) { return 100 * slot; }

// Slot N's collect button "N" (id 10 + N) collects itself, stops its blinking (id 30 + N)
// and pays 100 × N; slot 7 pays a vehicle instead.
json collectButton(int slot, const std::string& name) {
    // Bare numbers in these bindings are object ids. Slot 3 refers to its button as 13 and to its
    // animator as 33, so a new id scheme in chestScene must be followed here.
    json onClick = {
        binding(1, "chestCashScript", "lastCollectClick", {{"ref", 10 + slot}}),
        binding(1, "chestCashScript", "animatorOff", {{"ref", 30 + slot}, {"class", "Animator"}})};
    onClick.push_back(slot == 7 ? binding(1, "chestCashScript", "adCar")
                                : binding(1, "chestCashScript", "AddCash", slotPay(slot)));
    // The button starts inactive, so a test that finds it shown knows the chest activated it.
    return sceneObject(10 + slot, name,
                       {testing_support::component("UIButton", {{"onClick", onClick}})},
                       json::array(), false);
}

// Builds the chest with seven slots. The slot three name changes only what button 13 is called;
// the chest still refers to it by id, which lets a test separate a wrong name from a wrong
// reference.
json chestScene(const std::string& slotThreeName = "3") {
    json buttons = json::array(), locks = json::array(), marks = json::array(),
         blinks = json::array();
    // Both result panels and the dialog start hidden, so their appearance later is the chest's
    // doing.
    json children = {sceneObject(2, "CashText", {testing_support::component("UIText")}),
                     sceneObject(3, "Music", {testing_support::component("AudioSource")}),
                     sceneObject(4, "Collected", json::array(), json::array(), false),
                     sceneObject(5, "AllUnlocked", json::array(), json::array(), false),
                     sceneObject(6, "Timer", {testing_support::component("UIText")}),
                     sceneObject(7, "ChestDialog", json::array(), json::array(), false)};
    // Each kind of object has its own block of ten ids: slot 3 owns button 13, lock 23, animator
    // 33 and mark 43. Ids 1 to 7 belong to the chest and its fixed children, so the blocks stay
    // apart as long as there are fewer than ten slots.
    for (int slot = 1; slot <= 7; ++slot) {
        const std::string n = std::to_string(slot);
        children.push_back(collectButton(slot, slot == 3 ? slotThreeName : n));
        children.push_back(sceneObject(20 + slot, "Lock" + n));
        children.push_back(sceneObject(40 + slot, "Mark" + n, json::array(), json::array(), false));
        children.push_back(
            sceneObject(30 + slot, "Blink" + n, {testing_support::component("Animator")}));
        // The four arrays are filled in slot order, so slot N sits at index N - 1 in all of them.
        buttons.push_back(10 + slot);
        locks.push_back(20 + slot);
        marks.push_back(40 + slot);
        // Fields that hold a component use the wrapped "ref" form, while fields that hold a scene
        // object take the bare id.
        blinks.push_back({{"ref", 30 + slot}});
    }
    json fields = {
        {"UserCash", {{"ref", 2}}}, {"bg", {{"ref", 3}}},       {"Collected", 4},
        {"unlockedAllCars", 5},     {"msToWait", 60.0},         {"chestTimer", {{"ref", 6}}},
        {"ChestDialouge", 7},       {"collectButton", buttons}, {"lockRewrd", locks},
        {"collected", marks},       {"cashAnimatr", blinks}};
    return json::array({sceneObject(
        1, "Chest", {testing_support::component("chestCashScript", fields)}, children)});
}

// Keeps the simulated time in the fixture rather than in the engine, so that a restart can hand
// the same time to the new run.
class Chest : public testing_support::GameFixture {
protected:
    // Sets the clock first: the load itself compares the time with the stored last opening and
    // writes a new one when a slot unlocks.
    void openChest(const std::string& slotThreeName = "3") {
        engine().clock().set(now);
        load(chestScene(slotThreeName));
    }
    // Another run of the app on the same store, the clock where it was.
    void restartApp() {
        startRun();
        openChest();
    }
    // Moves time and runs a single frame, so even a long jump gives the chest one update. The
    // argument must not be negative, since converting a negative double to an unsigned integer is
    // undefined.
    void advance(double s) {
        now += static_cast<std::uint64_t>(s * ticksPerSecond);
        engine().clock().set(now);
        frames(1);
    }
    game::chestCashScript& chest() { return component<game::chestCashScript>("Chest"); }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    // State 0 is locked, 2 is unlocked and waiting to be collected, and 1 is collected. A slot
    // that was never stored reads as locked.
    int slotState(int slot) { return store().getInt("click" + std::to_string(slot) + "rewrd", 0); }
    std::string timer() { return component<platform::UIText>("Timer").text; }
    // Finds the button by its name, so it works only while the slot's button is named with the
    // slot number.
    void collectSlot(int slot) { component<platform::UIButton>(std::to_string(slot)).click(); }
    // Undoes the two scene-wide effects of an unlock. Without this, a later check of dialog and
    // music would still see the effects of the previous unlock.
    void closeDialog() {
        object("ChestDialog").setActive(false);
        component<platform::AudioSource>("Music").setEnabled(true);
    }
    // Checks the stored state and the visible signs together. The dialog and the music are shared
    // by all slots, so they prove a fresh unlock only if closeDialog ran or the scene was reloaded
    // beforehand.
    void expectReady(int slot) {
        EXPECT_EQ(slotState(slot), 2) << slot;
        EXPECT_TRUE(shown(std::to_string(slot))) << slot;
        EXPECT_FALSE(shown("Lock" + std::to_string(slot))) << slot;
        EXPECT_TRUE(component<platform::Animator>("Blink" + std::to_string(slot)).enabled());
        EXPECT_TRUE(shown("ChestDialog"));
        EXPECT_FALSE(component<platform::AudioSource>("Music").enabled());
    }

    std::uint64_t now = someDay;
};

// With no last opening stored there is nothing to wait for. The unlock is checked before any frame
// runs, so it must happen during the load.
TEST_F(Chest, FirstRunUnlocksSlotOneAtOnceAndStartsTheWait) {
    openChest();
    EXPECT_EQ(chest().collect, 1);
    expectReady(1);
    // The tick count is kept as text because it is far beyond a 32-bit int: someDay is
    // 63,840,000,000 seconds even before it is multiplied into ticks.
    EXPECT_EQ(store().getText("LastChestOpen", "0"), std::to_string(someDay));
    frames(1);
    EXPECT_EQ(timer(), "1:00:00");
    EXPECT_EQ(slotState(2), 0);
    EXPECT_TRUE(shown("Lock2"));
}

// The limit is strict: 1800 + 1800 seconds leaves slot 2 locked, and one more second unlocks it.
TEST_F(Chest, OneSlotUnlocksPerFullWaitHoweverLongTheAppWasAway) {
    openChest();
    closeDialog();
    advance(waitSeconds / 2);
    EXPECT_EQ(timer(), "0:30:00");
    advance(waitSeconds / 2);  // exactly the wait: not yet
    EXPECT_EQ(slotState(2), 0);
    EXPECT_FALSE(shown("ChestDialog"));
    advance(1.0);
    expectReady(2);

    // Three waits while the app was closed give one slot, and the wait starts again.
    now += static_cast<std::uint64_t>(3 * waitSeconds * ticksPerSecond);
    restartApp();
    expectReady(3);
    EXPECT_TRUE(shown("1"));  // earlier ready slots are restored
    // A further frame would expose a chest that catches up on missed waits one update at a time.
    frames(1);
    EXPECT_EQ(slotState(4), 0);
    EXPECT_EQ(timer(), "1:00:00");
}

// Seconds round to the nearest whole one before the split, so a rounded-up 60 carries.
TEST_F(Chest, CountdownShowsHoursWithoutLeadingZerosAndRoundsSeconds) {
    struct Case {
        double secondsLeft;
        const char* text;
    };
    openChest();
    // Every case is measured from this moment, so the steps do not add up and truncated ticks do
    // not accumulate.
    const std::uint64_t opened = now;
    // 120 minutes make 7200 seconds, enough for the longest case to start with no time elapsed.
    chest().msToWait = 120.0f;
    // 3725.4 rounds to 3725, which is 1 hour, 2 minutes and 5 seconds. 3599.6 rounds to 3600 and
    // carries through to the hour, while 3599.4 stays at 59:59.
    for (const Case& c : {Case{7200.0, "2:00:00"}, Case{3725.4, "1:02:05"}, Case{3599.6, "1:00:00"},
                          Case{3599.4, "0:59:59"}, Case{61.0, "0:01:01"}, Case{59.6, "0:01:00"},
                          Case{59.4, "0:00:59"}, Case{0.6, "0:00:01"}, Case{0.2, "0:00:00"}}) {
        now = opened + static_cast<std::uint64_t>((7200.0 - c.secondsLeft) * ticksPerSecond);
        engine().clock().set(now);
        frames(1);
        EXPECT_EQ(timer(), c.text) << c.secondsLeft;
    }
}

TEST_F(Chest, AFullCycleAcrossDaysPaysEverySlotAndStartsAgain) {
    openChest();
    // One second beyond the wait for each of the six remaining slots, since the exact wait does
    // not unlock.
    for (int slot = 2; slot <= 7; ++slot) advance(waitSeconds + 1);
    for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(slotState(slot), 2) << slot;
    // The seventh unlock keeps the wait: the chest stays ready, logging, and unlocks no more.
    const std::string lastOpen = store().getText("LastChestOpen", "0");
    advance(2 * waitSeconds);
    EXPECT_EQ(chest().collect, 7);
    EXPECT_EQ(store().getText("LastChestOpen", "0"), lastOpen);
    EXPECT_EQ(log.lines().back(), "collect7");

    // Collects out of order, with the vehicle slot in the middle, to show that any unlocked slot
    // may be taken. Slot 5 is held back because the seventh collect resets everything these checks
    // read.
    for (int slot : {4, 1, 7, 2, 6, 3}) collectSlot(slot);
    EXPECT_EQ(store().getInt("CollectClick", 0), 6);
    EXPECT_EQ(slotState(4), 1);
    EXPECT_TRUE(shown("Mark4"));
    EXPECT_FALSE(shown("4"));
    EXPECT_FALSE(component<platform::Animator>("Blink4").enabled());
    // 100 + 200 + 300 + 400 + 600 is 1600; slot 7 adds no cash.
    EXPECT_EQ(store().getInt("UserCash", 0),
              slotPay(1) + slotPay(2) + slotPay(3) + slotPay(4) + slotPay(6));
    // Nothing was owned before, so vehicle 2 is the lowest one left to give.
    EXPECT_EQ(store().getInt("Bus2Status", 0), 1);
    EXPECT_EQ(component<platform::UIText>("CashText").text, std::to_string(1600));

    collectSlot(5);  // the seventh collect ends the cycle
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_EQ(slotState(slot), 0) << slot;
        EXPECT_TRUE(shown("Lock" + std::to_string(slot))) << slot;
        EXPECT_FALSE(shown("Mark" + std::to_string(slot))) << slot;
        EXPECT_FALSE(shown(std::to_string(slot))) << slot;
    }
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(store().getInt("collect", -1), 0);
    EXPECT_EQ(store().getInt("CollectClick", -1), 0);
    // The last collect also restarts the wait, so slot 1 of the new cycle is not free at once as
    // it is on a first run.
    EXPECT_EQ(store().getText("LastChestOpen", "0"), std::to_string(now));
    closeDialog();
    advance(waitSeconds);
    EXPECT_EQ(slotState(1), 0);
    advance(1.0);
    expectReady(1);
}

// The stored opening lies one day ahead of the clock. Ticks are unsigned, so a plain subtraction
// would wrap to a huge elapsed time and unlock a slot at once.
TEST_F(Chest, ClockSetBackRestartsTheWaitFromNow) {
    store().setText("LastChestOpen", std::to_string(someDay + 86400 * ticksPerSecond));
    store().setInt("collect", 1);
    store().setInt("click1rewrd", 2);
    openChest();
    frames(1);
    EXPECT_EQ(chest().collect, 1);
    EXPECT_EQ(slotState(2), 0);
    EXPECT_FALSE(shown("ChestDialog"));
    EXPECT_EQ(store().getText("LastChestOpen", "0"), std::to_string(someDay));
    EXPECT_EQ(timer(), "1:00:00");
    advance(waitSeconds + 1);
    expectReady(2);
}

// Only plain digits that fit 64 bits count as a time. The last text is 2 to the power of 64, one
// more than the largest value that fits.
TEST_F(Chest, ALastOpeningThatIsNoTickCountStartsAfresh) {
    for (const char* stored : {"soon", "-5", "+5", " 5", "12x", "", "18446744073709551616"}) {
        store().clear();
        store().setText("LastChestOpen", stored);
        startRun();
        openChest();
        EXPECT_EQ(chest().collect, 1) << stored;
        EXPECT_EQ(slotState(1), 2) << stored;
        // A find result of 0 means the line begins with the text. Exactly one such line is
        // expected, so the bad value is reported once per opening.
        EXPECT_EQ(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& line) {
                              return line.find("LastChestOpen '" + std::string(stored) + "'") == 0;
                          }),
            1)
            << stored;
    }
}

TEST_F(Chest, CountersOutsideTheCycleRestartIt) {
    struct Case {
        int collect;
        int collectClick;
    };
    // A cycle unlocks at most seven slots, and collects cannot exceed unlocks. So 8 is too many, 3
    // with 9 claims more collects than unlocks, and 7 with 7 is a cycle that the seventh collect
    // would already have ended.
    for (const Case& c : {Case{-1, 0}, Case{8, 0}, Case{3, 9}, Case{2, -1}, Case{7, 7}}) {
        store().clear();
        store().setInt("collect", c.collect);
        store().setInt("CollectClick", c.collectClick);
        // The last opening is now, so no slot is due and the restarted count can be seen at 0.
        store().setText("LastChestOpen", std::to_string(someDay));
        // Marks the slots as collected, so that the reset to 0 is visible for all of them.
        for (int slot = 1; slot <= 7; ++slot)
            store().setInt("click" + std::to_string(slot) + "rewrd", 1);
        startRun();
        openChest();
        frames(1);
        const std::string where = std::to_string(c.collect) + "/" + std::to_string(c.collectClick);
        EXPECT_TRUE(
            log.contains("chest cycle restarted: stored collect " + std::to_string(c.collect)))
            << where;
        EXPECT_EQ(chest().collect, 0) << where;
        EXPECT_EQ(store().getInt("CollectClick", -1), 0) << where;
        for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(slotState(slot), 0) << where;
        EXPECT_TRUE(shown("Lock1")) << where;
        EXPECT_EQ(timer(), "1:00:00") << where;
    }
}

TEST_F(Chest, AMisnamedCollectButtonIsReportedAndCollectsNothing) {
    openChest("Slot3");
    EXPECT_TRUE(
        log.contains("chestCashScript on 'Chest': collect button 'Slot3' of slot 3 must "
                     "be named '3'"));
    // Activated by hand because the button starts hidden; staying shown afterwards means that
    // nothing was collected.
    object("Slot3").setActive(true);
    chest().lastCollectClick(&object("Slot3"));
    // A null button must be accepted and must count nothing.
    chest().lastCollectClick(nullptr);
    EXPECT_TRUE(shown("Slot3"));
    EXPECT_EQ(chest().collectClick, 0);
    EXPECT_FALSE(store().has("CollectClick"));
    EXPECT_FALSE(shown("Mark3"));
}

TEST_F(Chest, VehiclePayoutOwnsTheLowestLockedVehicle) {
    struct Case {
        std::vector<int> owned;
        int expected;  // 0: nothing left to own
    };
    // Vehicle 1 is not part of the search, which starts at 2. With 2 and 3 owned the next is 4,
    // and with 2 to 10 owned nothing is left.
    for (const Case& c : {Case{{}, 2}, Case{{2, 3}, 4}, Case{{2, 3, 4, 5, 6, 7, 8, 9, 10}, 0}}) {
        store().clear();
        for (int vehicle : c.owned) store().setInt("Bus" + std::to_string(vehicle) + "Status", 1);
        startRun();
        openChest();
        chest().adCar();
        if (c.expected) {
            EXPECT_EQ(store().getInt("Bus" + std::to_string(c.expected) + "Status", 0), 1);
        }
        EXPECT_EQ(shown("Collected"), c.expected != 0) << c.expected;
        EXPECT_EQ(shown("AllUnlocked"), c.expected == 0) << c.expected;
        // Vehicles above the one paid must have no entry at all. The test on c.expected skips this
        // loop when nothing was paid, as it would otherwise start at vehicle 1.
        for (int vehicle = c.expected + 1; c.expected && vehicle <= 10; ++vehicle)
            EXPECT_FALSE(store().has("Bus" + std::to_string(vehicle) + "Status")) << vehicle;
    }
}

// Cash saturates: a full balance stays full, a damaged negative one never stays below 0.
TEST_F(Chest, CashPayoutsSaturate) {
    // The limit applies to the sum, not to the stored balance: -50 + 100 gives 50, and -1000 + 100
    // is still negative and gives 0. Near the top, max - 50 + 100 would overflow a signed int,
    // which is undefined.
    const struct {
        int stored, expected;
    } cases[] = {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                 {std::numeric_limits<int>::max() - 50, std::numeric_limits<int>::max()},
                 {-1000, 0},
                 {-50, 50}};
    for (const auto& c : cases) {
        store().clear();
        store().setInt("UserCash", c.stored);
        openChest();
        // The cleared store makes this a first run, so slot 1 is already unlocked when it is
        // clicked.
        collectSlot(1);  // pays 100
        EXPECT_EQ(store().getInt("UserCash", 0), c.expected) << c.stored;
    }
}

}  // namespace
