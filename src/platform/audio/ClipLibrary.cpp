/*
 * Maps clip names to the functions that synthesize them. One table feeds the name list, the name
 * check and both synthesis calls, so a clip added there is known to all of them.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <utility>

#include "platform/audio/ClipRecipes.h"

namespace platform {

namespace {

using Recipe = PcmClip (*)();

// Built on first use and kept for the whole run, so references to it stay valid.
const std::vector<std::pair<std::string, Recipe>>& recipes() {
    static const std::vector<std::pair<std::string, Recipe>> table = {
        {"menu_theme", clips::menuTheme},
        {"intro_theme", clips::introTheme},
        {"gameplay_theme", clips::gameplayTheme},
        {"level_complete", clips::levelComplete},
        {"level_failed", clips::levelFailed},
        {"finish_fanfare", clips::finishFanfare},
        {"checkpoint", clips::checkpoint},
        {"button_click", clips::buttonClick},
        {"explosion", clips::explosion},
        {"grenade", clips::grenade},
        {"car_gun", clips::carGun},
        {"robo_gun", clips::roboGun},
        {"enemy_gun", clips::enemyGun},
        {"rocket", clips::rocket},
        {"impact", clips::impact},
        {"transform", clips::transform},
        {"engine", clips::engine},
        {"tyre_squeal", clips::tyreSqueal},
        {"wreck_fire", clips::wreckFire},
        {"spark_tick", clips::sparkTick},
    };
    return table;
}

}  // namespace

// Names come in table order, copied once from the table.
const std::vector<std::string>& clipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, recipe] : recipes()) all.push_back(name);
        return all;
    }();
    return names;
}

bool isClipName(std::string_view name) {
    return std::ranges::find(clipNames(), name) != clipNames().end();
}

// Runs the recipe anew on each call and stores nothing, so a caller that needs the clip again
// should keep it.
PcmClip synthesizeClip(std::string_view name) {
    for (const auto& [known, recipe] : recipes())
        if (known == name) return recipe();
    return {};
}

// The std::less<> comparator lets callers look clips up by string_view without building a string.
std::map<std::string, PcmClip, std::less<>> synthesizeAllClips() {
    std::map<std::string, PcmClip, std::less<>> all;
    for (const auto& [name, recipe] : recipes()) all.emplace(name, recipe());
    return all;
}

}  // namespace platform
