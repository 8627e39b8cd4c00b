/*
 * Labels an entry with a recent replay and hands the chosen one to the engine's ReplayShelf
 * service. onEnable asks the shelf for its list and hides an entry whose slot lies past the end.
 * WatchRecent asks again when it runs, so it plays whatever holds the slot at that moment.
 */
#include "app/replay/ReplayButton.h"

#include "app/replay/ReplayShelf.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIText.h"

namespace app {

namespace {
// "level3 02 Jan 06:15" from "20270102-061502-level3.replay".
std::string entryText(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto level = name.rfind('-');
    // The offsets below count on the 15 characters of date, dash and time; a name that is shorter
    // or has no dash is shown unchanged.
    if (name.size() < 15 || level == std::string::npos) return name;
    const int month = std::atoi(name.substr(4, 2).c_str());
    std::string what = name.substr(level + 1);
    if (what.starts_with("level")) what = "Level " + what.substr(5);
    if (what == "freedrive") what = "Free drive";
    // "20270102-061502-level3" gives "02 Jan 06:15" here and "Level 3" above. A month outside 1 to
    // 12 leaves a blank instead of indexing past the table.
    const std::string when = name.substr(6, 2) + " " +
                             (month >= 1 && month <= 12 ? months[month - 1] : "") + " " +
                             name.substr(9, 2) + ":" + name.substr(11, 2);
    return what + "   " + when;
}
}  // namespace

void ReplayButton::describe(platform::ClassBuilder<ReplayButton>& c) {
    c.field("slot", &ReplayButton::slot)
        .field("label", &ReplayButton::label)
        .op("WatchLast", &ReplayButton::WatchLast)
        .op("WatchRecent", &ReplayButton::WatchRecent);
}

void ReplayButton::onEnable() {
    // Without a slot the object keeps its active state and its label.
    if (slot < 0) return;
    auto* shelf = engine().service<ReplayShelf>();
    const auto recent = shelf ? shelf->recent() : std::vector<std::filesystem::path>{};
    const bool there = static_cast<std::size_t>(slot) < recent.size();
    if (there && label)
        if (auto* text = label->getComponent<platform::UIText>())
            text->text = entryText(recent[slot]);
    object().setActive(there);
}

void ReplayButton::WatchLast() {
    if (auto* shelf = engine().service<ReplayShelf>()) shelf->watchLast();
}

void ReplayButton::WatchRecent() {
    auto* shelf = engine().service<ReplayShelf>();
    if (!shelf || slot < 0) return;
    const auto recent = shelf->recent();
    if (static_cast<std::size_t>(slot) < recent.size()) shelf->watch(recent[slot]);
}

}  // namespace app
