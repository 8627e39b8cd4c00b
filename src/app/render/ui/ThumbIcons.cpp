/*
 * Draws the thumb controls' pictures from formulas: each shape is a function giving a point's
 * distance in pixels to its edge, negative inside. Shapes are joined by taking the smaller
 * distance, and cut by taking the larger of one distance and the other negated. thumbLook() picks
 * a round button built by disc(), or asks iconShape() for a shape and has icon() paint it twice,
 * dark rim first and white on top. Nothing is kept between calls, so asking again for a name
 * paints its picture again.
 */
#include "app/render/ui/ThumbIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/render/ui/Painting.h"

namespace app {

namespace {

using platform::TextureImage;
using Shape = std::function<float(float, float)>;

constexpr int iconSize = 128;
constexpr float middle = iconSize / 2.0f;
// Under every icon, so it reads over a bright sky as over a dark road.
const Rgba outline{0.02f, 0.04f, 0.1f, 0.7f};

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// The absolute value makes both sides of the circle count alike, and subtracting HALF leaves a
// band twice that wide: radius 38 with HALF 6 covers 32 to 44.
float ring(float x, float y, float cx, float cy, float r, float half) {
    return std::abs(circle(x, y, cx, cy, r)) - half;
}

// Inside the triangle A B C (any winding): the distance to its edges, negative inside.
float triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const float edge = std::min({segmentDistance(x, y, ax, ay, bx, by),
                                 segmentDistance(x, y, bx, by, cx, cy),
                                 segmentDistance(x, y, cx, cy, ax, ay)});
    auto side = [&](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
    // Inside means on the same side of all three edges, whichever side that is, since the corners
    // may come either way round. A zero, on an edge's line, suits both.
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -edge : edge;
}

// An arc of radius R about the middle from angle FROM to TO (degrees, 0 to the right,
// clockwise on screen), HALF thick, with an arrowhead at its TO end.
float arcArrow(float x, float y, float r, float from, float to, float half) {
    const float dx = x - middle, dy = y - middle;
    float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    // FROM may be the larger angle, so the ends are sorted for the sweep test; the head below
    // still goes by TO.
    const float lo = std::min(from, to), hi = std::max(from, to);
    while (angle < lo) angle += 360.0f;
    float d;
    // With a sweep of 160 to 380, a point at 10 degrees has been raised to 370 and lies within it;
    // one at 90 has become 450 and does not.
    if (angle <= hi) {
        d = std::abs(std::hypot(dx, dy) - r) - half;
    } else {
        // Beyond the sweep the nearest part is one of the ends, each rounded off as a circle of
        // radius HALF.
        auto end = [&](float a) {
            const float t = a * 3.14159265f / 180.0f;
            return std::hypot(x - middle - r * std::cos(t), y - middle - r * std::sin(t)) - half;
        };
        d = std::min(end(from), end(to));
    }
    const float t = to * 3.14159265f / 180.0f;
    // Where the arc's centre line ends. The head's point lies 24 pixels further along, its base 4
    // pixels back and 20 to each side.
    const float tipX = middle + r * std::cos(t), tipY = middle + r * std::sin(t);
    // The head points along the arc's direction of travel at its end.
    const float sense = to > from ? 1.0f : -1.0f;
    const float ax = -std::sin(t) * sense, ay = std::cos(t) * sense;  // along
    const float nx = std::cos(t), ny = std::sin(t);                   // outward
    const float head = triangle(x, y, tipX + ax * 24, tipY + ay * 24, tipX + nx * 20 - ax * 4,
                                tipY + ny * 20 - ay * 4, tipX - nx * 20 - ax * 4,
                                tipY - ny * 20 - ay * 4);
    return std::min(d, head);
}

// A white icon with a dark rim, so it reads on any background.
TextureImage icon(const Shape& shape) {
    TextureImage image(iconSize, iconSize);
    // The same shape grown by 4 pixels goes on first; painted second, it would cover the white.
    // Holes shrink by as much, so a slit less than 8 pixels wide fills with the rim's colour.
    paint(image, outline, [&](float x, float y) { return shape(x, y) - 4.0f; });
    paint(image, opaqueWhite, shape);
    return image;
}

Shape chevron(float turn) {  // a solid triangle pointing along TURN (degrees, 0 = right)
    return [turn](float x, float y) {
        const float t = turn * 3.14159265f / 180.0f;
        const float c = std::cos(t), s = std::sin(t);
        // Turns a point given along (U) and across (V) the pointing direction, then moves it to
        // the middle. For -90 degrees the tip (34, 0) lands at (64, 30), so the triangle points
        // up.
        auto at = [&](float u, float v) { return std::pair{middle + u * c - v * s, middle + u * s + v * c}; };
        const auto [ax, ay] = at(34, 0);
        const auto [bx, by] = at(-24, -34);
        const auto [cx, cy] = at(-24, 34);
        return triangle(x, y, ax, ay, bx, by, cx, cy);
    };
}

float pedal(float x, float y, float halfWidth, float halfHeight) {
    const float body = roundedBoxDistance(x - middle, y - middle, halfWidth, halfHeight, 10);
    // Grooves across the pedal, cut out of it.
    float grooves = 1e9f;
    // For a half height of 46 the grooves lie at -23, 0 and 23 from the middle. Each stops 9
    // pixels short of the sides, so the pedal stays in one piece.
    for (int i = -1; i <= 1; ++i)
        grooves = std::min(grooves, roundedBoxDistance(x - middle, y - middle - i * halfHeight * 0.5f,
                                                       halfWidth - 9, 3, 2));
    return std::max(body, -grooves);
}

// Gives an empty function for a name it does not know. thumbLook() tests for that before painting,
// since calling an empty std::function throws.
Shape iconShape(const std::string& name) {
    if (name == "icon_accelerator") return [](float x, float y) { return pedal(x, y, 26, 46); };
    if (name == "icon_brake") return [](float x, float y) { return pedal(x, y, 42, 30); };
    if (name == "icon_left" || name == "icon_steer_left") return chevron(180);
    if (name == "icon_right") return chevron(0);
    if (name == "icon_up") return chevron(-90);
    if (name == "icon_down") return chevron(90);
    if (name == "icon_turn_left")
        return [](float x, float y) { return arcArrow(x, y, 34, 20, -200, 8); };
    // Clockwise from lower left over the top to lower right: 270 degrees is straight up, and 380
    // is 20 past a full turn.
    if (name == "icon_turn_right")
        return [](float x, float y) { return arcArrow(x, y, 34, 160, 380, 8); };
    if (name == "icon_reset")
        return [](float x, float y) { return arcArrow(x, y, 36, -60, 220, 8); };
    if (name == "icon_flip")
        return [](float x, float y) {
            return std::min(arcArrow(x, y, 30, 120, 400, 7),
                            roundedBoxDistance(x - middle, y - 112, 40, 4, 3));
        };
    if (name == "icon_gun")  // a sight: what the gun fires at
        return [](float x, float y) {
            float d = std::min(ring(x, y, middle, middle, 38, 6), circle(x, y, middle, middle, 7));
            for (auto [ax, ay, bx, by] : {std::array<float, 4>{middle, 8, middle, 36},
                                          {middle, 92, middle, 120},
                                          {8, middle, 36, middle},
                                          {92, middle, 120, middle}})
                d = std::min(d, segmentDistance(x, y, ax, ay, bx, by) - 6);
            return d;
        };
    if (name == "icon_rocket")
        return [](float x, float y) {
            // Upright, nose up, two fins at its foot, and its flame.
            const float body = roundedBoxDistance(x - middle, y - 70, 14, 30, 8);
            // The nose's base, at 42, lies 2 pixels below the top of the body, so the two join
            // without a seam.
            const float nose = triangle(x, y, middle, 10, middle - 14, 42, middle + 14, 42);
            const float fins = std::min(triangle(x, y, middle - 14, 74, middle - 34, 104, middle - 14, 100),
                                        triangle(x, y, middle + 14, 74, middle + 34, 104, middle + 14, 100));
            // Starts 4 pixels below the body's foot at 100, which keeps the flame apart from it.
            const float flame = triangle(x, y, middle - 9, 104, middle + 9, 104, middle, 124);
            return std::min({body, nose, fins, flame});
        };
    if (name == "icon_grenade")
        return [](float x, float y) {
            const float body = circle(x, y, middle, 76, 36);
            const float cap = roundedBoxDistance(x - middle, y - 34, 14, 8, 3);
            const float lever = segmentDistance(x, y, middle + 10, 30, middle + 34, 50) - 5;
            const float pin = ring(x, y, middle - 22, 30, 10, 3.5f);
            return std::min({body, cap, lever, pin});
        };
    if (name == "icon_jump")
        return [](float x, float y) {
            const float arrow = std::min(triangle(x, y, middle, 8, middle - 32, 48, middle + 32, 48),
                                         roundedBoxDistance(x - middle, y - 66, 11, 22, 3));
            const float ground = roundedBoxDistance(x - middle, y - 112, 44, 5, 3);
            return std::min(arrow, ground);
        };
    if (name == "icon_robot")
        return [](float x, float y) {
            const float head = roundedBoxDistance(x - middle, y - 72, 40, 34, 10);
            const float eyes = std::min(circle(x, y, middle - 17, 66, 9), circle(x, y, middle + 17, 66, 9));
            const float mouth = roundedBoxDistance(x - middle, y - 90, 18, 3.5f, 2);
            const float antenna = std::min(segmentDistance(x, y, middle, 38, middle, 18) - 4,
                                           circle(x, y, middle, 16, 8));
            // Eyes and mouth are cut from the head alone; the antenna is joined afterwards, so the
            // cut cannot touch it.
            return std::min(std::max(head, -std::min(eyes, mouth)), antenna);
        };
    if (name == "icon_car")
        return [](float x, float y) {
            const float body = roundedBoxDistance(x - middle, y - 74, 54, 16, 8);
            const float cabin = roundedBoxDistance(x - middle + 4, y - 52, 30, 14, 9);
            const float wheels = std::min(circle(x, y, middle - 32, 92, 14), circle(x, y, middle + 32, 92, 14));
            const float hubs = std::min(circle(x, y, middle - 32, 92, 5), circle(x, y, middle + 32, 92, 5));
            // The hubs are cut last, from everything at once: cut from the wheels alone, their
            // tops would be filled again by the body, which reaches down to 90.
            return std::max(std::min({body, cabin, wheels}), -hubs);
        };
    if (name == "icon_tilt")  // a phone held askew
        return [](float x, float y) {
            const float c = std::cos(0.45f), s = std::sin(0.45f);
            // The point is turned instead of the phone: U runs across it and V along it, so the
            // phone is a plain upright box in these coordinates.
            const float u = (x - middle) * c + (y - middle) * s, v = -(x - middle) * s + (y - middle) * c;
            const float phone = std::abs(roundedBoxDistance(u, v, 24, 44, 8)) - 5;
            const float button = circle(u, v, 0, 34, 4);
            return std::min(phone, button);
        };
    if (name == "icon_steer_buttons")  // back to the two steering buttons
        return [](float x, float y) {
            // DIR is 1 for right and -1 for left: CX 36 with -1 puts the tip at 12 and the base at
            // 54.
            auto at = [x, y](float cx, float dir) {
                return triangle(x, y, cx + dir * 24, middle, cx - dir * 18, middle - 28, cx - dir * 18,
                                middle + 28);
            };
            return std::min(at(middle - 28, -1), at(middle + 28, 1));
        };
    return {};
}

// The round button: a dark see-through disc with a light rim; pressed, it fills with light.
TextureImage disc(const Rgba& fill, const Rgba& rim, float rimHalf) {
    constexpr int size = 192;
    constexpr float c = size / 2.0f;
    TextureImage image(size, size);
    paint(image, fill, [](float x, float y) { return circle(x, y, c, c, c - 2); });
    // The rim shares the disc's outer edge at radius 94 and thickens inwards: RIMHALF 3 covers 88
    // to 94. It goes on last, over the fill.
    paint(image, rim, [rimHalf](float x, float y) { return ring(x, y, c, c, c - 2 - rimHalf, rimHalf); });
    return image;
}

}  // namespace

std::optional<SpriteLook> thumbLook(const std::string& name) {
    if (name == "thumb") {
        SpriteLook look = iconLook(disc({0.05f, 0.09f, 0.2f, 0.42f}, {0.92f, 0.96f, 1, 0.85f}, 3));
        look.pressedSprite = "thumb_pressed";
        return look;
    }
    if (name == "thumb_pressed")
        return iconLook(disc({0.45f, 0.75f, 1.0f, 0.8f}, {1, 1, 1, 1}, 6));
    if (name == "stick") {
        return iconLook(disc({0.05f, 0.09f, 0.2f, 0.32f}, {0.92f, 0.96f, 1, 0.75f}, 3));
    }
    if (name == "stick_knob")
        return iconLook(disc({0.85f, 0.92f, 1.0f, 0.85f}, {0.1f, 0.2f, 0.45f, 0.9f}, 4));
    if (name.rfind("icon_", 0) != 0) return std::nullopt;
    const Shape shape = iconShape(name);
    if (!shape) return std::nullopt;
    return iconLook(icon(shape));
}

}  // namespace app
