#pragma once

namespace platform {
class Engine;
}

namespace app {

// The player looked away: the window lost focus or the phone sends the game to the
// background. A level in play pauses as its pause button does (only a shown pause button
// is pressed, so the intro, the dialogs and a paused level stay as they are), and every
// pending write of the store is saved before the event is done with. Coming back resumes
// nothing; the player presses resume.
void pauseForLeaving(platform::Engine& engine);

}  // namespace app
