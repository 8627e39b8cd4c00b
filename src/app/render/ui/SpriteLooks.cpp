/*
 * Makes each sprite's look from its name by painting its picture in code. The small painters build
 * a picture from layered shapes, each given as a distance that is negative inside and positive
 * outside, with later shapes covering earlier ones. Three helpers then wrap a picture as a
 * nine-slice, an icon or a stretched look, and spriteLook() matches the name to one of these.
 * Nothing is kept between calls, so each call paints afresh; SpriteBook holds on to the result and
 * premultiplies the picture itself.
 */
#include "app/render/ui/SpriteLooks.h"

#include "app/render/ui/HudLooks.h"
#include "app/render/ui/Painting.h"
#include "app/render/ui/ThumbIcons.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using platform::TextureImage;

// A rounded panel with a border, its fill shading from TOP to BOTTOM.
TextureImage panelPicture(int size, float radius, float border, const Rgba& top, const Rgba& bottom,
                          const Rgba& edge) {
    // The edge colour is painted over the whole box first, and the shaded fill is laid inside it,
    // leaving the border as a ring. With border 4 that ring is 3.5 pixels wide, because the outer
    // box starts half a pixel in.
    TextureImage image(size, size);
    const float half = size / 2.0f;
    // The radius shrinks with the inset, so the inner and outer curves share a centre and the
    // border keeps its width round the corners. The floor of 1 keeps the radius positive when the
    // inset reaches it.
    auto box = [=](float inset) {
        return [=](float x, float y) {
            return roundedBoxDistance(x - half, y - half, half - inset, half - inset,
                                      std::max(radius - inset, 1.0f));
        };
    };
    paint(image, edge, box(0.5f));
    paint(
        image, [&](float t) { return lerp(top, bottom, t); }, box(border));
    return image;
}

// The shackle is painted first so that the body, which starts at y = 56, hides the ends of its
// legs.
TextureImage padlock() {
    TextureImage image(128, 128);
    const Rgba metal{0.95f, 0.78f, 0.25f, 1.0f}, dark{0.25f, 0.18f, 0.05f, 1.0f};
    paint(image, {0.2f, 0.2f, 0.22f, 1.0f}, [](float x, float y) {  // the shackle
        // Taking the absolute distance from a circle of radius 26 and subtracting 7 gives a ring
        // 14 pixels thick. Below y = 52 two straight legs carry it on at x = 38 and x = 90, which
        // are 64 minus and plus 26, so the joins line up.
        if (y <= 52) return std::abs(std::hypot(x - 64, y - 52) - 26) - 7;
        return std::min(segmentDistance(x, y, 38, 52, 38, 72),
                        segmentDistance(x, y, 90, 52, 90, 72)) -
               7;
    });
    paint(image, metal,
          [](float x, float y) { return roundedBoxDistance(x - 64, y - 86, 40, 30, 8); });
    // The smaller of two distances is the union of the shapes: here a round hole and the slot
    // below it, as one keyhole.
    paint(image, dark, [](float x, float y) {
        return std::min(std::hypot(x - 64, y - 80) - 8,
                        roundedBoxDistance(x - 64, y - 94, 3.5f, 10, 2));
    });
    return image;
}

TextureImage checkMark() {
    TextureImage image(128, 128);
    paint(image, {0.15f, 0.7f, 0.3f, 1.0f},
          [](float x, float y) { return std::hypot(x - 64, y - 64) - 60; });
    // Both strokes share the point (56, 88), so they join without a gap; subtracting 9 makes them
    // 18 pixels thick with round ends.
    paint(image, {1, 1, 1, 1}, [](float x, float y) {
        return std::min(segmentDistance(x, y, 34, 66, 56, 88),
                        segmentDistance(x, y, 56, 88, 96, 42)) -
               9;
    });
    return image;
}

// The inner box is 8 pixels smaller on each side, which leaves a dark border. The disc in the
// middle is the ground for the "$" that the look adds as a caption.
TextureImage banknote() {
    TextureImage image(128, 128);
    paint(image, {0.12f, 0.5f, 0.22f, 1.0f},
          [](float x, float y) { return roundedBoxDistance(x - 64, y - 64, 60, 36, 8); });
    paint(image, {0.35f, 0.78f, 0.4f, 1.0f},
          [](float x, float y) { return roundedBoxDistance(x - 64, y - 64, 52, 28, 5); });
    paint(image, {0.12f, 0.5f, 0.22f, 1.0f},
          [](float x, float y) { return std::hypot(x - 64, y - 64) - 20; });
    return image;
}

// Neighbouring parts overlap so that no gap shows between them: the cabin reaches down to y = 62
// while the body starts at 56, and the two roof lights end at 39, just below the cabin's top at
// 38.
TextureImage carSide() {
    TextureImage image(128, 128);
    const Rgba blue{0.12f, 0.3f, 0.75f, 1.0f}, white{0.95f, 0.96f, 1.0f, 1.0f};
    paint(image, blue,
          [](float x, float y) { return roundedBoxDistance(x - 64, y - 72, 58, 16, 8); });
    paint(image, white,
          [](float x, float y) { return roundedBoxDistance(x - 62, y - 50, 30, 12, 8); });
    paint(image, {0.85f, 0.1f, 0.1f, 1.0f},
          [](float x, float y) { return roundedBoxDistance(x - 52, y - 35, 7, 4, 2); });
    paint(image, {0.1f, 0.3f, 0.95f, 1.0f},
          [](float x, float y) { return roundedBoxDistance(x - 72, y - 35, 7, 4, 2); });
    // One distance serves both wheels, as the nearer centre wins. The hubs use the same centres
    // with a smaller radius and must come after the tyres.
    paint(image, {0.1f, 0.1f, 0.12f, 1.0f}, [](float x, float y) {
        return std::min(std::hypot(x - 30, y - 88), std::hypot(x - 98, y - 88)) - 14;
    });
    paint(image, {0.7f, 0.7f, 0.75f, 1.0f}, [](float x, float y) {
        return std::min(std::hypot(x - 30, y - 88), std::hypot(x - 98, y - 88)) - 6;
    });
    return image;
}

TextureImage badge(const Rgba& colour) {
    TextureImage image(128, 128);
    paint(image, {1, 1, 1, 1}, [](float x, float y) { return std::hypot(x - 64, y - 64) - 62; });
    paint(image, colour, [](float x, float y) { return std::hypot(x - 64, y - 64) - 56; });
    return image;
}

// Black throughout, with alpha growing with the distance from the centre at 31.5, the middle of
// pixels 0 to 63. The centre gets about 3, the middle of a side 148, and the corners reach the cap
// of 200.
TextureImage vignette() {
    TextureImage image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot((x - 31.5f) / 32.0f, (y - 31.5f) / 32.0f);
            std::uint8_t* p = image.at(x, y);
            p[0] = p[1] = p[2] = 0;
            p[3] = static_cast<std::uint8_t>(std::lround(std::min(d * 0.75f, 1.0f) * 200.0f));
        }
    return image;
}

// One pixel is enough, as stretching it gives the same colour everywhere, and SpriteBook can then
// report it as a plain colour. Channels must lie in 0..1 to fit a byte: 0.6 becomes 153.
TextureImage flat(const Rgba& colour) {
    TextureImage image(1, 1);
    std::uint8_t* p = image.at(0, 0);
    const float channels[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(std::lround(channels[c] * 255.0f));
    return image;
}

// CORNER should be no less than the radius the panel was painted with, as it is in the calls
// below; otherwise part of the curve would fall in the stretched slices and be distorted.
SpriteLook nineSlice(TextureImage image, int corner, float screenCorner, std::string caption = {}) {
    SpriteLook look;
    look.fit = SpriteLook::Fit::NineSlice;
    look.image = std::move(image);
    look.corner = corner;
    look.screenCorner = screenCorner;
    look.caption = std::move(caption);
    return look;
}

// The default veil has zero alpha, which SpriteBook takes as no veil.
SpriteLook icon(TextureImage image, std::string caption = {}, Rgba veil = {0, 0, 0, 0}) {
    SpriteLook look;
    look.fit = SpriteLook::Fit::Icon;
    look.image = std::move(image);
    look.caption = std::move(caption);
    look.veil = veil;
    return look;
}

// The fit is not set here: this relies on Stretch being SpriteLook's default.
SpriteLook stretched(TextureImage image, std::string caption = {}) {
    SpriteLook look;
    look.image = std::move(image);
    look.caption = std::move(caption);
    return look;
}

TextureImage arrowUp() {
    TextureImage image(64, 64);
    paint(image, {1, 1, 1, 1}, [](float x, float y) {
        // Inside all three edges of the triangle (32,4) (56,58) (8,58), widened by its outline.
        const float left = segmentDistance(x, y, 32, 4, 8, 58);
        const float right = segmentDistance(x, y, 32, 4, 56, 58);
        const float base = segmentDistance(x, y, 8, 58, 56, 58);
        // The segment distances carry no sign, so this test supplies it. The half-width grows from
        // 0 at the tip (y = 4) to 24 at the base (y = 58); at y = 31 it is 12, so x from 20 to 44
        // is inside. Above the tip the right side is negative and nothing passes.
        const bool inside = y < 58 && std::abs(x - 32) < (y - 4) * 24.0f / 54.0f;
        const float edge = std::min({left, right, base});
        return inside ? -edge : edge;
    });
    return image;
}

TextureImage dot() {
    TextureImage image(32, 32);
    paint(image, {1, 1, 1, 1}, [](float x, float y) { return std::hypot(x - 16, y - 16) - 14; });
    // A translucent dark ring from radius 11.5 to 14.5 over the disc's rim.
    paint(image, {0, 0, 0, 0.35f},
          [](float x, float y) { return std::abs(std::hypot(x - 16, y - 16) - 13) - 1.5f; });
    return image;
}

}  // namespace

SpriteLook iconLook(platform::TextureImage image) {
    SpriteLook look;
    look.fit = SpriteLook::Fit::Icon;
    look.image = std::move(image);
    return look;
}

// The thumb and HUD looks are asked first, so a name they know wins over one below. Names must
// match exactly.
SpriteLook spriteLook(const std::string& name) {
    if (auto thumb = thumbLook(name)) return std::move(*thumb);
    if (auto hud = hudLook(name)) return std::move(*hud);
    const Rgba white{1, 1, 1, 1};
    if (name == "button")
        return nineSlice(panelPicture(96, 26, 4, {0.25f, 0.52f, 0.95f, 1}, {0.09f, 0.27f, 0.65f, 1},
                                      {0.9f, 0.95f, 1, 0.95f}),
                         30, 18);
    if (name == "dialog")
        return nineSlice(panelPicture(96, 26, 3, {0.11f, 0.15f, 0.3f, 0.97f},
                                      {0.06f, 0.08f, 0.17f, 0.97f}, {0.55f, 0.7f, 1, 1}),
                         30, 22);
    if (name == "reward_card")
        return nineSlice(
            panelPicture(96, 26, 4, {0.98f, 0.78f, 0.25f, 1}, {0.85f, 0.5f, 0.1f, 1}, white), 30,
            22);
    if (name == "banner_level_complete")
        return nineSlice(
            panelPicture(96, 20, 4, {0.2f, 0.75f, 0.3f, 1}, {0.08f, 0.5f, 0.16f, 1}, white), 26, 16,
            "LEVEL COMPLETE!");
    if (name == "banner_level_failed")
        return nineSlice(
            panelPicture(96, 20, 4, {0.9f, 0.25f, 0.2f, 1}, {0.6f, 0.08f, 0.08f, 1}, white), 26, 16,
            "LEVEL FAILED");
    if (name == "advert_banner")
        return nineSlice(
            panelPicture(96, 16, 3, {0.95f, 0.45f, 0.1f, 1}, {0.75f, 0.25f, 0.05f, 1}, white), 20,
            12);
    if (name == "dim") return stretched(flat({0, 0, 0, 0.6f}));
    if (name == "countdown_backdrop") return stretched(vignette());
    if (name == "loading") {
        SpriteLook look = stretched(flat({0.05f, 0.08f, 0.18f, 1}), "Loading...");
        return look;
    }
    if (name == "lock") return icon(padlock(), {}, {0.02f, 0.03f, 0.08f, 0.6f});
    if (name == "tick") return icon(checkMark());
    if (name == "cash") return icon(banknote(), "$");
    if (name == "car") return icon(carSide());
    if (name == "double_reward") return icon(badge({0.95f, 0.65f, 0.1f, 1}), "x2");
    if (name == "minimap")
        return nineSlice(panelPicture(96, 26, 3, {0.05f, 0.08f, 0.14f, 0.8f},
                                      {0.05f, 0.08f, 0.14f, 0.8f}, {0.8f, 0.9f, 1, 0.9f}),
                         30, 16);
    if (name == "minimap_player") return icon(arrowUp());
    if (name == "minimap_enemy") return icon(dot());
    // Both ends of the shading are the same colour, so the track is even. The moving fill is not
    // in this picture; SpriteBook draws it as a separate quad.
    if (name == "health_bar" || name == "enemy_health_bar") {
        SpriteLook look;
        look.fit = SpriteLook::Fit::Bar;
        look.image = panelPicture(32, 8, 2, {0.05f, 0.05f, 0.08f, 0.75f},
                                  {0.05f, 0.05f, 0.08f, 0.75f}, {1, 1, 1, 0.9f});
        look.corner = 10;
        look.screenCorner = 8;
        return look;
    }
    // An unmatched name still gets a drawable panel; clearing known lets SpriteBook log the name.
    SpriteLook plain = nineSlice(
        panelPicture(64, 16, 3, {0.4f, 0.4f, 0.45f, 0.9f}, {0.3f, 0.3f, 0.35f, 0.9f}, white), 20,
        12);
    plain.known = false;
    return plain;
}

}  // namespace app
