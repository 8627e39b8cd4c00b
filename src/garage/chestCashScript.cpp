/*
 * Runs a seven-slot reward cycle kept in preferences. onEnable restores the counters, the last
 * opening time and each slot's state; update() then polls isChestReady, which opens the next slot
 * when the wait ends. collect counts opened slots and collectClick counts collected ones. A slot's
 * stored state goes from 0 (locked) to 2 (ready) to 1 (collected), and the seventh collect resets
 * everything through restartCycle.
 */
#include "garage/chestCashScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/PreferenceKeys.h"
#include "game/SceneArrays.h"
#include "garage/GarageStore.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

using platform::setActive;

namespace {
// Makes one tick of the clock 100 nanoseconds.
constexpr std::uint64_t ticksPerMillisecond = 10'000;

// A collect button's name is its slot number; any other name names no slot (0).
int slotNamed(const std::string& name) {
    // The whole name must match: "3" is slot 3, while "03" gives 0.
    for (int slot = 1; slot <= chestCashScript::slotCount; ++slot)
        if (name == std::to_string(slot)) return slot;
    return 0;
}

// Hours, minutes and seconds of the whole seconds left, rounded to the nearest: split after
// rounding, so 59.6 s left carries into the minute and reads 0:01:00, never 0:00:60.
std::string countdownText(float remaining) {
    // Negative time counts as zero. For example, 3725.4 s rounds to 3725 and reads 1:02:05.
    const long long total = std::llround(std::max(remaining, 0.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}
}  // namespace

void chestCashScript::describe(platform::ClassBuilder<chestCashScript>& c) {
    c.uses<platform::PreferenceStore>();
    using T = chestCashScript;
    c.field("UserCash", &T::UserCash)
        .field("bg", &T::bg)
        .field("Collected", &T::Collected)
        .field("unlockedAllCars", &T::unlockedAllCars)
        .field("msToWait", &T::msToWait)
        .field("chestTimer", &T::chestTimer)
        .field("ChestDialouge", &T::ChestDialouge)
        .field("collectButton", &T::collectButton)
        .field("lockRewrd", &T::lockRewrd)
        .field("collected", &T::collected)
        .field("cashAnimatr", &T::cashAnimatr)
        .field("collect", &T::collect)
        .field("collectClick", &T::collectClick)
        .field("a", &T::a)
        .op("ChestClicked", &T::ChestClicked)
        .op("lastCollectClick", &T::lastCollectClick)
        .op("AddCash", &T::AddCash)
        .op("animatorOff", &T::animatorOff)
        .op("adCar", &T::adCar);
}

void chestCashScript::awake() {
    // The name of a tapped button is its slot: a misnamed one would pay the wrong slot.
    for (int index = 0; index < static_cast<int>(collectButton.size()); ++index) {
        const platform::SceneObject* button = entryAt(collectButton, index)->get();
        const std::string expected = std::to_string(index + 1);
        // Empty entries are skipped; a wrong name is logged and left unchanged.
        if (button && button->name() != expected)
            log("chestCashScript on '" + gameObject().name() + "': collect button '" +
                button->name() + "' of slot " + expected + " must be named '" + expected + "'");
    }
}

// Counters and opening time must be loaded before isChestReady, which relies on both.
void chestCashScript::onEnable() {
    collect = store().getInt(keys::collect, 0);
    collectClick = store().getInt(keys::CollectClick, 0);
    restoreLastChestOpen();
    // Counters outside the cycle would index past the slots or never reach the cycle's end.
    if (collect < 0 || collect > slotCount || collectClick < 0 || collectClick >= slotCount) {
        log("chest cycle restarted: stored collect " + std::to_string(collect) + ", CollectClick " +
            std::to_string(collectClick));
        // Comes before the slots are restored, because it writes 0 to each slot key and the loop
        // below then shows them locked. collect may be 7, with every slot open, but collectClick
        // never rests at 7 since the seventh collect resets it.
        restartCycle();
    }
    for (int slot = 1; slot <= slotCount; ++slot) restoreSlot(slot);
    // Needed when collect is 7: no new slot opens, so ChestClicked does not open the dialog, yet
    // the chest still counts as ready.
    if (isChestReady()) openDialog();
}

// The check also opens slots and saves progress, so it is more than a query. The countdown text is
// written while the wait is still running.
void chestCashScript::update() {
    if (isChestReady()) return;
    if (chestTimer) chestTimer->text = countdownText(secondsLeft());
}

bool chestCashScript::isChestReady() {
    if (!(secondsLeft() < 0.0f)) return false;
    // Slots 1 to 6 restart the wait; the seventh waits for the cycle's end.
    if (collect <= 5) {
        // The wait restarts from the present, not from when it ended, so a long absence opens one
        // slot rather than several.
        lastChestOpen = now();
        storeLastChestOpen();
    }
    if (collect <= 6) {
        // Must run before the increment, since ChestClicked uses collect as a zero-based index:
        // with collect at 2 it opens slot 3.
        ChestClicked();
        ++collect;
        store().setInt(keys::collect, collect);
    }
    log("collect" + std::to_string(collect));
    return true;
}

// Marks the next slot ready, in the store and on screen, without advancing collect. When all seven
// are open it does nothing.
void chestCashScript::ChestClicked() {
    const int index = collect;
    if (index < 0 || index >= slotCount) return;
    store().setInt(keys::chestSlot(index + 1), 2);
    setEntryActive(collectButton, index, true);
    setEntryActive(lockRewrd, index, false);
    startBlinking(index);
    openDialog();
}

// Records that a slot was taken, finding the slot from the tapped object's name; an unrecognized
// name is ignored. The money is added separately by AddCash.
void chestCashScript::lastCollectClick(platform::SceneObject* collectTap) {
    const int slot = collectTap ? slotNamed(collectTap->name()) : 0;
    if (slot == 0) return;
    a = slot;
    collectTap->setActive(false);
    setEntryActive(collected, slot - 1, true);
    ++collectClick;
    store().setInt(keys::CollectClick, collectClick);
    store().setInt(keys::chestSlot(slot), 1);
    // Must stay last: the restart overwrites the counter and slot state just stored, and in the
    // other order the seventh slot would remain collected in the new cycle.
    if (collectClick >= slotCount) restartCycle();
}

// Shows the balance addCash returns, which reflects its limits, rather than a sum made here.
void chestCashScript::AddCash(int cashWin) {
    const int balance = addCash(store(), cashWin);
    if (UserCash) UserCash->text = std::to_string(balance);
    setActive(Collected, true);
}

void chestCashScript::animatorOff(platform::Animator* cashBlink) {
    if (cashBlink) cashBlink->setEnabled(false);
}

// Gives the lowest-numbered locked vehicle. The two panels exclude each other: one for a vehicle
// won, the other when none is left.
void chestCashScript::adCar() {
    const auto vehicle = lowestLockedVehicle(store());
    if (vehicle) store().setInt(keys::busStatus(*vehicle), 1);
    setActive(Collected, vehicle.has_value());
    setActive(unlockedAllCars, !vehicle.has_value());
}

std::uint64_t chestCashScript::now() { return engine().clock().now(); }

// msToWait is in minutes: 60 gives 3,600,000 ms, and after 600,000 ms have passed 3000 s remain.
// The result goes below zero once the wait is over.
float chestCashScript::secondsLeft() {
    const std::uint64_t current = now();
    // A clock set back would wrap the elapsed time and open the chest at once.
    if (lastChestOpen > current) {
        lastChestOpen = current;
        storeLastChestOpen();
    }
    // Subtracts and divides as integers first, because a float cannot hold a large tick count
    // exactly.
    const auto elapsedMs = static_cast<float>((current - lastChestOpen) / ticksPerMillisecond);
    return (msToWait * 60000.0f - elapsedMs) / 1000.0f;
}

// Kept as text so that the full 64-bit count survives.
void chestCashScript::storeLastChestOpen() {
    store().setText(keys::LastChestOpen, std::to_string(lastChestOpen));
}

void chestCashScript::restoreLastChestOpen() {
    const std::string text = store().getText(keys::LastChestOpen, "0");
    std::uint64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, ticks);
    // The whole text must be a number: "12x" parses in part, stops short of the end and is
    // refused.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        log("LastChestOpen '" + text + "' is not a tick count; the chest starts afresh");
        ticks = 0;
    }
    lastChestOpen = ticks;
}

// Rebuilds one slot's button, lock and collected mark from its stored state.
void chestCashScript::restoreSlot(int slot) {
    const int index = slot - 1;
    switch (store().getInt(keys::chestSlot(slot), 0)) {
        case 0:
            setEntryActive(collectButton, index, false);
            setEntryActive(lockRewrd, index, true);
            break;
        case 2:
            setEntryActive(collectButton, index, true);
            startBlinking(index);
            setEntryActive(lockRewrd, index, false);
            break;
        case 1:
            setEntryActive(collectButton, index, false);
            setEntryActive(lockRewrd, index, false);
            setEntryActive(collected, index, true);
            break;
        default:  // an unknown state leaves the slot as the scene has it
            break;
    }
}

// Both the entry and the reference in it may be missing; either way nothing blinks.
void chestCashScript::startBlinking(int index) {
    const auto* blink = entryAt(cashAnimatr, index);
    if (blink && *blink) (*blink)->setEnabled(true);
}

void chestCashScript::openDialog() {
    setActive(ChestDialouge, true);
    if (bg) bg->setEnabled(false);
}

// Resets the display, the counters, the wait and the stored slot states together, so that a later
// onEnable restores the same fresh cycle.
void chestCashScript::restartCycle() {
    setAllActive(lockRewrd, true);
    setAllActive(collected, false);
    setAllActive(collectButton, false);
    collect = 0;
    collectClick = 0;
    store().setInt(keys::collect, 0);
    store().setInt(keys::CollectClick, 0);
    lastChestOpen = now();
    storeLastChestOpen();
    for (int slot = 1; slot <= slotCount; ++slot) store().setInt(keys::chestSlot(slot), 0);
}

}  // namespace game
