/*
 * Checks the session after a monkey event in two passes. First the preference store is held
 * against a table of keys with their integer ranges, then the open scene is asked whether it tells
 * of more than one level outcome. Scene values are read through the scenario target parser and
 * resolver, so a target the open scene lacks drops out of the check. The first breach found is
 * returned as a sentence; later ones are not looked for.
 */
#include "Invariants.h"

#include <vector>

#include "app/scenario/Reading.h"
#include "app/scenario/Target.h"
#include "app/scenario/TargetResolver.h"
#include "app/scenario/Token.h"
#include "game/PreferenceKeys.h"

namespace monkey {

namespace {

struct Range {
    std::string key;
    int least, most;
};

std::vector<Range> storedRanges() {
    std::vector<Range> ranges{{game::keys::UserCash, 0, std::numeric_limits<int>::max()},
                              {game::keys::CurrentLevel, 1, 11},
                              {game::keys::totalLevels, 1, 11},
                              {game::keys::SelectedBus, 1, 10},
                              {game::keys::collect, 0, 7},
                              {game::keys::CollectClick, 0, 7}};
    for (int n = 1; n <= 10; ++n) {
        ranges.push_back({game::keys::busStatus(n), 0, 1});
        ranges.push_back({game::keys::vehicleUpgraded(n), 0, 1});
    }
    for (int slot = 1; slot <= 7; ++slot) ranges.push_back({game::keys::chestSlot(slot), 0, 2});
    return ranges;
}

// TARGET as a script reads it; none when the open scene lacks it.
std::optional<std::string> read(app::ScenarioSession& session, const std::string& target) {
    // Any standard exception on the way counts as absence, so a target misspelt in this file would
    // read as none, not as an error.
    try {
        return app::formatReading(
            app::resolveTarget(session, app::parseTarget(app::tokenizeLine(target).front()))
                .reading);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A dialog that is absent reads as none, which is unequal to "true", so it counts as not shown.
bool shown(app::ScenarioSession& session, const std::string& dialog) {
    return read(session, dialog + ".activeInHierarchy") == "true";
}

std::optional<std::string> twoOutcomes(app::ScenarioSession& session) {
    const std::pair<const char*, const char*> dialogs[] = {
        {"GameplayScript.GameCompleteDialog", "GameplayScript.GameFailDialog"},
        {"GameplayHandlerScript.CompleteDialog", "GameplayHandlerScript.failDia"}};
    for (const auto& [complete, fail] : dialogs)
        if (shown(session, complete) && shown(session, fail))
            return std::string("both ") + complete + " and " + fail + " are shown";
    // The plays of both sounds are added up: a win and a loss make 2, and so do two wins, and
    // either is reported.
    const auto won = read(session, "@LevelCompleteSound.plays");
    const auto lost = read(session, "@LevelFailSound.plays");
    if (won && lost && std::stoi(*won) + std::stoi(*lost) > 1)
        return "the level ended " + std::to_string(std::stoi(*won) + std::stoi(*lost)) + " times";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> brokenInvariant(app::ScenarioSession& session,
                                           const std::map<std::string, std::string>& monkeyStored) {
    static const std::vector<Range> ranges = storedRanges();
    for (const auto& range : ranges) {
        const auto described = session.store().describe(range.key);
        // A key that was never written has nothing to check.
        if (!described) continue;
        const auto own = monkeyStored.find(range.key);
        // The excuse lasts while the store still holds the monkey's value. If it stored 99 as the
        // level, 99 passes, but a 12 written over it is reported. A key given "text" is skipped
        // whatever it holds now.
        if (own != monkeyStored.end() && (own->second == *described || own->second == "text"))
            continue;
        const int value = session.store().getInt(range.key, range.least);
        if (value < range.least || value > range.most)
            return "store " + range.key + " holds " + *described + ", outside " +
                   std::to_string(range.least) + " to " + std::to_string(range.most);
    }
    return twoOutcomes(session);
}

}  // namespace monkey
