#pragma once
#include <array>

union SDL_Event;

#include "app/render/UiPass.h"
#include "platform/ui/UILayout.h"

namespace app {

class QuadBatch;
class TextDrawer;

// The small bar over a replay watched in the window: pause (P), double speed (2) and leave
// (Escape), by finger, mouse or key. It takes the window's pointer and key events before the
// replay, which hears nothing from the window anyway; the UI pass draws it over the replay.
class ReplayBar {
public:
    bool paused() const { return paused_; }
    int speed() const { return fast_ ? 2 : 1; }
    bool left() const { return left_; }

    // Whether EVENT was the bar's (a press on it or its key): then it acted on it.
    bool take(const SDL_Event& event, const Viewport& viewport);
    void draw(TextDrawer& text, QuadBatch& batch, const platform::UILayout& layout) const;

private:
    enum Button { PauseButton, SpeedButton, LeaveButton };
    std::array<platform::ScreenRect, 3> buttons(const platform::UILayout& layout) const;
    void act(Button button);
    bool paused_ = false;
    bool fast_ = false;
    bool left_ = false;
};

}  // namespace app
