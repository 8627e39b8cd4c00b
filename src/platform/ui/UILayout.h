#pragma once

namespace platform {

class SceneObject;

// A rectangle in screen pixels, y down from the top of the window.
struct ScreenRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    // Half-open, so two buttons that only touch never both take a finger.
    bool contains(float x, float y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    bool overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Places UI objects on a screen of any size. The 1280 x 720 reference screen is scaled
// uniformly until it just fits, so nothing laid out for it ever leaves a wider (21:9) or a
// taller (4:3) screen; the extra room goes to the anchors, and text keeps its proportions.
// Thumb controls scale with the screen's short side instead, which is the same on screens
// as wide as the reference or wider, and larger on squarer ones.
class UILayout {
public:
    static constexpr float referenceWidth = 1280.0f;
    static constexpr float referenceHeight = 720.0f;

    UILayout(int screenWidth, int screenHeight);
    // Screen pixels per reference pixel.
    float scale() const { return scale_; }
    // Screen pixels per reference pixel of a thumb control.
    float thumbScale() const { return thumbScale_; }
    ScreenRect screen() const { return screen_; }
    // The object's rectangle on screen: its UIRect within its nearest ancestor's rectangle;
    // an object without a UIRect fills that rectangle (or the screen).
    ScreenRect rectOf(const SceneObject& object) const;

private:
    ScreenRect rectOf(const SceneObject& object, bool& inThumb) const;
    float scale_;
    float thumbScale_;
    ScreenRect screen_;
};

}  // namespace platform
