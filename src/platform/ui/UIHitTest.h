#pragma once

namespace platform {

class Engine;
class UIButton;
class UILayout;

// The button a finger at X, Y (screen pixels) lands on: the topmost active button under it,
// in drawing order (scene order, later on top). An overlay above it that keeps pointers
// (a PointerBlocker over the point, or one over the whole screen) takes the finger instead,
// and so does a button that cannot fire: both give none.
UIButton* buttonAt(const Engine& engine, const UILayout& layout, float x, float y);

}  // namespace platform
