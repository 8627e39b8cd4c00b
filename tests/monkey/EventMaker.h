#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/scenario/ScenarioSession.h"

namespace monkey {

// Makes random but valid script lines for the scene that is open: clicks, and presses held
// and released, on its buttons; the devices (axes, keys of its shortcuts held and let go,
// tilt); taps and touches at random points of the screen; waits; scene changes; advert
// outcomes; clock jumps; stored values in and out of range. Remembers what it stored itself, so a
// check can tell the game's writes from its own.
class EventMaker {
public:
    explicit EventMaker(std::uint32_t seed) : random_(seed) {}

    // The lines that open a script: a scene of the game, through the main menu.
    std::vector<std::string> opening();
    // One event: usually one line; a scene change or a restart takes a few.
    std::vector<std::string> next(app::ScenarioSession& session);
    // The value the monkey last stored under KEY, if any.
    const std::map<std::string, std::string>& stored() const { return stored_; }
    void forgetStored() { stored_.clear(); }
    // The scene the session runs now: "MainMenu", "Gameplay" or "FreeDrive".
    const std::string& scene() const { return scene_; }

private:
    std::vector<std::string> openScene(const std::string& scene);
    std::vector<std::string> pointer(app::ScenarioSession& session);
    std::string device(app::ScenarioSession& session);
    std::string finger();
    std::string screenPoint();
    std::string storeValue();
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    template <class T>
    const T& pickFrom(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
    }

    std::mt19937 random_;
    std::string scene_;
    std::string gameplayFile_ = "Gameplay";  // what "Gameplay" is mapped to
    std::set<std::string> held_;             // buttons pressed and not yet released
    std::set<std::string> heldKeys_;
    std::set<int> fingersDown_;
    std::map<std::string, std::string> stored_;
};

}  // namespace monkey
