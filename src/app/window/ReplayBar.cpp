/*
 * Lays out, draws and answers the three buttons shown over a replay. The same rectangles serve hit
 * testing and drawing, so a press lands on what is seen while both use the same viewport size.
 * Keys and presses both end in act, which only changes flags; the loop playing the replay reads
 * them through paused, speed and left.
 */
#include "app/window/ReplayBar.h"

#include <SDL.h>

#include <cmath>

#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/TextDrawer.h"
#include "platform/ui/TextLayout.h"

namespace app {

namespace {
// Below the level's health bar and counters, clear of the controls.
constexpr float buttonWidth = 120.0f, buttonHeight = 52.0f, gap = 10.0f, top = 112.0f;
}  // namespace

std::array<platform::ScreenRect, 3> ReplayBar::buttons(const platform::UILayout& layout) const {
    const platform::ScreenRect screen = layout.screen();
    const float s = layout.scale();
    const float middle = (screen.left + screen.right) / 2.0f;
    std::array<platform::ScreenRect, 3> rects;
    for (int i = 0; i < 3; ++i) {
        // The middle button is centred on the screen and the others sit one width and gap to each
        // side. At scale 1 with the middle at 640, the left edges are 450, 580 and 710, and the
        // row ends at 830.
        const float left = middle + ((i - 1) * (buttonWidth + gap) - buttonWidth / 2.0f) * s;
        rects[i] = {left, screen.top + top * s, left + buttonWidth * s,
                    screen.top + (top + buttonHeight) * s};
    }
    return rects;
}

// Pause and speed toggle, while leaving is final: nothing sets left_ back.
void ReplayBar::act(Button button) {
    if (button == PauseButton) paused_ = !paused_;
    if (button == SpeedButton) fast_ = !fast_;
    if (button == LeaveButton) left_ = true;
}

bool ReplayBar::take(const SDL_Event& event, const Viewport& viewport) {
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_p:
                act(PauseButton);
                return true;
            case SDLK_2:
                act(SpeedButton);
                return true;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                act(LeaveButton);
                return true;
            default:
                return false;
        }
    }
    float x = 0.0f, y = 0.0f;
    // SDL's mouse copy of a finger is passed over, because the finger event comes too and the two
    // together would toggle a button twice.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) {
        int width = 0, height = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(event.button.windowID))
            SDL_GetWindowSize(window, &width, &height);
        // Scales window coordinates to drawing pixels, or keeps them as they are when the window's
        // size is unknown.
        x = static_cast<float>(event.button.x) *
            (width > 0 ? static_cast<float>(viewport.width) / width : 1.0f);
        y = static_cast<float>(event.button.y) *
            (height > 0 ? static_cast<float>(viewport.height) / height : 1.0f);
    } else if (event.type == SDL_FINGERDOWN) {
        x = event.tfinger.x * static_cast<float>(viewport.width);
        y = event.tfinger.y * static_cast<float>(viewport.height);
    } else {
        // Releases, motion and other events are left to the caller.
        return false;
    }
    const auto rects = buttons(platform::UILayout(viewport.width, viewport.height));
    for (int i = 0; i < 3; ++i)
        if (rects[i].contains(x, y)) {
            // The cast relies on the rectangles standing in the order of the Button enum.
            act(static_cast<Button>(i));
            return true;
        }
    return false;
}

void ReplayBar::draw(TextDrawer& text, QuadBatch& batch, const platform::UILayout& layout) const {
    const auto rects = buttons(layout);
    const float s = layout.scale();
    const platform::ScreenRect& first = rects[0];
    // The strip reaches 190 units left of the first button to make room for the title, and is
    // added before the buttons so that they lie over it.
    const platform::ScreenRect strip{first.left - 190.0f * s, first.top - 6.0f * s,
                                     rects[2].right + 6.0f * s, first.bottom + 6.0f * s};
    batch.add(nullptr, strip, {0.05f, 0.07f, 0.1f, 0.78f});
    // Labels name what a press will do, not the present state: at double speed the button reads
    // "x1".
    const char* labels[] = {paused_ ? "Play" : "Pause", fast_ ? "x1" : "x2", "Leave"};
    for (int i = 0; i < 3; ++i) {
        const Rgba face = i == 2 ? Rgba{0.72f, 0.16f, 0.12f, 1} : Rgba{0.2f, 0.42f, 0.78f, 1};
        batch.add(nullptr, rects[i], face);
    }
    // Without a font the strip and the coloured buttons still show and still work.
    if (!text.font()) return;
    const float size = std::round(24.0f * s);
    for (int i = 0; i < 3; ++i)
        text.draw(batch,
                  platform::placeText(*text.font(), labels[i], size, platform::TextAlign::Center,
                                      rects[i]),
                  {1, 1, 1, 1});
    // At scale 1 with the first button at 450, the strip starts at 260 and the title fills 268 to
    // 442.
    const platform::ScreenRect title{strip.left + 8.0f * s, first.top, first.left - 8.0f * s,
                                     first.bottom};
    text.draw(batch,
              platform::placeText(*text.font(), fast_ ? "REPLAY x2" : "REPLAY", size,
                                  platform::TextAlign::Center, title),
              {1.0f, 0.85f, 0.3f, 1});
}

}  // namespace app
