#pragma once
#include "platform/core/Behaviour.h"

namespace app {

// The replay buttons of the game's screens: "Watch replay" on a level's end dialogs plays
// the level just played; an entry of the main menu's list (SLOT 0 the newest) names a
// recent replay and plays it. In a run that keeps no replays (headless, scripts, a replay)
// they do nothing; the list's entries show only where a replay is there to watch.
class ReplayButton : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ReplayButton>& c);

    int slot = -1;              // an entry of the recent list; -1 for the dialogs' button
    platform::ObjectRef label;  // the entry's text

    void onEnable() override;
    void WatchLast();
    void WatchRecent();
};

}  // namespace app
