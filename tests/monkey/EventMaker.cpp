#include "EventMaker.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIButton.h"

namespace monkey {

namespace {

const std::vector<std::string> scenes{"MainMenu", "Gameplay", "FreeDrive"};

// Keys whose every value the game must survive; the checked ones (cash, ownership) only get
// values the game itself could have written, so a check that fails is the game's doing.
const std::vector<std::string> roughKeys{
    "CurrentLevel", "totalLevels", "SelectedBus", "collect",     "CollectClick",
    "Card",         "click1rewrd", "click4rewrd", "click7rewrd", "Vehicle3Upgraded"};
const std::vector<int> roughValues{
    std::numeric_limits<int>::min(), -7, -1, 0, 1, 2, 3, 6, 7, 8, 10, 11, 12, 100,
    std::numeric_limits<int>::max()};

std::string quoted(const std::string& name) {
    return name.find_first_of(" \"/.:[]#") == std::string::npos ? name : "\"" + name + "\"";
}

// Every button of the scene as "@Name[#i]", the i-th object of that name in scene order.
std::vector<std::string> buttonsOf(app::ScenarioSession& session) {
    std::map<std::string, int> seen;
    std::vector<std::string> buttons;
    for (const auto& object : session.engine().objects()) {
        const int index = seen[object->name()]++;
        if (object->getComponent<platform::UIButton>())
            buttons.push_back("@" + quoted(object->name()) + "[#" + std::to_string(index) + "]");
    }
    return buttons;
}

// The keys the open scene answers to, the two the car reads itself, and one nobody reads.
std::vector<std::string> keysOf(app::ScenarioSession& session) {
    std::set<std::string> keys{"Left Ctrl", "Right Ctrl", "F12"};
    for (const auto& object : session.engine().objects())
        if (auto* shortcut = object->getComponent<platform::KeyShortcut>())
            if (!shortcut->key.empty()) keys.insert(shortcut->key);
    return {keys.begin(), keys.end()};
}

const std::vector<std::string> axes{"Horizontal", "Vertical", "\"Mouse X\"", "\"Mouse Y\""};
// Mostly what a stick or a mouse gives, now and then far past it.
const std::vector<std::string> axisValues{"-1", "-0.5", "0", "0.25", "1", "-40", "40"};
constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
constexpr int fingerCount = 3;

}  // namespace

std::vector<std::string> EventMaker::opening() {
    // A fresh run: no finger is down and no key held.
    fingersDown_.clear();
    heldKeys_.clear();
    return openScene(pickFrom(scenes));
}

std::vector<std::string> EventMaker::openScene(const std::string& scene) {
    scene_ = scene;
    gameplayFile_ = scene == "FreeDrive" ? "FreeDrive" : "Gameplay";
    held_.clear();
    // The main menu starts the adverts; the gameplay scene plays a mission or the free drive.
    std::vector<std::string> lines{
        scene == "FreeDrive" ? "scenes Gameplay=FreeDrive" : "scenes Gameplay=Gameplay",
        "open MainMenu", "frames 1"};
    if (scene != "MainMenu") lines.insert(lines.end(), {"open Gameplay", "frames 1"});
    return lines;
}

std::vector<std::string> EventMaker::pointer(app::ScenarioSession& session) {
    const std::vector<std::string> buttons = buttonsOf(session);
    // A scene load took the held buttons that are gone with it.
    std::erase_if(held_, [&](const std::string& held) {
        return std::find(buttons.begin(), buttons.end(), held) == buttons.end();
    });
    const int kind = pick(10);
    if (kind < 3 && !held_.empty()) {
        const std::string button = *held_.begin();
        held_.erase(held_.begin());
        return {"release " + button};
    }
    if (buttons.empty()) return {"frames 1"};
    const std::string& button = pickFrom(buttons);
    if (kind < 5 && held_.insert(button).second) return {"press " + button};
    return {"click " + button};
}

std::string EventMaker::screenPoint() {
    return "\"" + std::to_string(pick(screenWidth)) + " " + std::to_string(pick(screenHeight)) +
           "\"";
}

// A finger goes down when it is up; a finger that is down moves or lifts.
std::string EventMaker::finger() {
    const int id = pick(fingerCount);
    if (!fingersDown_.contains(id)) {
        fingersDown_.insert(id);
        return "touch down " + std::to_string(id) + " " + screenPoint();
    }
    if (pick(3) == 0) {
        fingersDown_.erase(id);
        return "touch up " + std::to_string(id) + " " + screenPoint();
    }
    return "touch move " + std::to_string(id) + " " + screenPoint();
}

std::string EventMaker::device(app::ScenarioSession& session) {
    switch (pick(5)) {
        case 0:
            return "axis " + pickFrom(axes) + " " + pickFrom(axisValues);
        case 1: {
            const std::string key = pickFrom(keysOf(session));
            const bool down = !heldKeys_.contains(key) && pick(4) != 0;
            if (down)
                heldKeys_.insert(key);
            else
                heldKeys_.erase(key);
            return std::string("key ") + (down ? "down " : "up ") + quoted(key);
        }
        case 2: {
            // Each component from -2 to 2 g in tenths.
            const auto component = [&] {
                const int tenths = pick(41) - 20;
                return (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + "." +
                       std::to_string(std::abs(tenths) % 10);
            };
            return "tilt \"" + component() + " " + component() + " " + component() + "\"";
        }
        case 3:
            return "tap " + screenPoint();
        default:
            return finger();
    }
}

std::string EventMaker::storeValue() {
    if (pick(4) == 0) {
        const std::string key =
            pick(2) ? "UserCash" : "Bus" + std::to_string(2 + pick(9)) + "Status";
        const int value = key == "UserCash"
                              ? pickFrom(std::vector<int>{0, 5, 499, 500, 100000,
                                                          std::numeric_limits<int>::max()})
                              : pick(2);
        stored_[key] = std::to_string(value);
        return "store set " + key + " int " + std::to_string(value);
    }
    const std::string& key = pickFrom(roughKeys);
    if (pick(8) == 0) {
        stored_[key] = "text";
        return "store set " + key + " text odd";
    }
    const std::string value = std::to_string(pickFrom(roughValues));
    stored_[key] = value;
    return "store set " + key + " int " + value;
}

std::vector<std::string> EventMaker::next(app::ScenarioSession& session) {
    // The open scene may have changed under the monkey (a level loaded by a button).
    const std::string loaded = session.engine().sceneName();
    if (!loaded.empty()) scene_ = loaded == "Gameplay" ? gameplayFile_ : loaded;
    const int roll = pick(100);
    if (roll < 33) return pointer(session);
    if (roll < 45) return {device(session)};
    if (roll < 70) return {"frames " + std::to_string(1 + pick(10))};
    if (roll < 76) return {"wait " + std::to_string((1 + pick(30)) / 10.0)};
    if (roll < 80) return openScene(pickFrom(scenes));
    if (roll < 81) {
        auto lines = openScene(pickFrom(scenes));
        lines.insert(lines.begin(), "restart");
        return lines;
    }
    if (roll < 87) {
        const std::vector<std::string> ads{"ads interstitial yes", "ads interstitial no",
                                           "ads rewarded yes",     "ads rewarded no",
                                           "ads outcome watched",  "ads outcome closed"};
        return {pickFrom(ads)};
    }
    if (roll < 91)
        return {"clock advance " + std::to_string(pick(2) ? 1 + pick(120) : 3600 + pick(90000))};
    if (roll < 99) return {storeValue()};
    stored_.clear();
    return {"store clear"};
}

}  // namespace monkey
