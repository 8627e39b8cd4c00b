/*
 * Draws UI sprites by name: the name picks a look, the look's fit decides how quads are laid into
 * the rectangle, and a caption goes on top as text. Each look is painted once into an entry, and
 * each shrunk size of its picture enters the batch's atlas when a draw first needs it. Both stay
 * for the life of the book, so later draws cost look-ups and quads. Later quads cover earlier
 * ones, so veil, picture, bar fill and caption must be added in that order.
 */
#include "app/render/ui/SpriteBook.h"

#include <algorithm>
#include <cmath>

#include "app/render/ui/PictureScaling.h"
#include "platform/core/Log.h"

namespace app {

using platform::ScreenRect;

namespace {

// A picture is kept at sizes a quarter halving apart, so the one drawn is at most 2^(1/4)
// times the size it covers, which linear sampling shrinks cleanly.
constexpr float stepsPerHalving = 4.0f;
// Forty steps are ten halvings, a scale of 1/1024. Smaller shares reuse that picture, so a sprite
// has at most 41 sizes in the atlas.
constexpr int smallestStep = 40;
// A nine-slice's corner as drawn in RECT.
float drawnCorner(const SpriteLook& look, const ScreenRect& rect, float scale) {
    // The scale counts as at least a half, and the corner is at most half of either side, so
    // opposite corners can meet but not overlap. With screenCorner 18 and scale 0.25 the corner is
    // 9 pixels; in a rectangle 12 high it is 6.
    return std::min(
        {look.screenCorner * std::max(scale, 0.5f), rect.width() / 2.0f, rect.height() / 2.0f});
}

// The colour of a picture all of one colour, in 0..1; none when any pixel differs.
std::optional<Rgba> soleColour(const platform::TextureImage& picture) {
    const std::vector<std::uint8_t>& rgba = picture.rgba;
    if (rgba.empty()) return std::nullopt;
    // Each byte is compared with the same channel of the first pixel, so alpha must match as well
    // as colour.
    for (std::size_t i = 4; i < rgba.size(); ++i)
        if (rgba[i] != rgba[i % 4]) return std::nullopt;
    auto unit = [&](int c) {
        return static_cast<float>(rgba[static_cast<std::size_t>(c)]) / 255.0f;
    };
    return Rgba{unit(0), unit(1), unit(2), unit(3)};
}

}  // namespace

// Above half, red rises as the bar empties: a fill of 0.75 gives red 0.575. Below half, green
// falls from 0.85 towards 0.6. Exactly 0.5 takes the middle branch and exactly 0.25 the red one.
Rgba barColour(float fill) {
    if (fill > 0.5f) return {0.25f + (1.0f - fill) * 1.3f, 0.85f, 0.3f, 1.0f};
    if (fill > 0.25f) return {0.95f, 0.6f + (fill - 0.25f) * 1.0f, 0.15f, 1.0f};
    return {0.95f, 0.2f, 0.15f, 1.0f};
}

// An unknown name is stored like any other, so its log line appears once. The reference stays good
// while other sprites are added, because a std::map does not move its elements.
SpriteBook::Entry& SpriteBook::entry(const std::string& sprite) {
    auto found = entries_.find(sprite);
    if (found != entries_.end()) return found->second;
    Entry made{spriteLook(sprite), {}, {}, {}};
    if (!made.look.known) platform::logLine("no look for the sprite '" + sprite + "': drawn plain");
    made.premultiplied = premultiplied(made.look.image);
    if (made.look.fit == SpriteLook::Fit::Stretch) made.plain = soleColour(made.premultiplied);
    return entries_.emplace(sprite, std::move(made)).first->second;
}

const AtlasPart& SpriteBook::pictureAt(Entry& e, float share) {
    const int step =
        share >= 1.0f || share <= 0.0f
            ? 0
            : std::min(smallestStep,
                       static_cast<int>(std::floor(-stepsPerHalving * std::log2(share))));
    auto found = e.shrinks.find(step);
    if (found != e.shrinks.end()) return found->second;
    const platform::TextureImage& painted = e.premultiplied;
    const float factor = std::exp2(-static_cast<float>(step) / stepsPerHalving);
    auto side = [factor](int pixels) {
        return static_cast<int>(std::lround(static_cast<float>(pixels) * factor));
    };
    const AtlasPart part =
        batch_.atlas().add(shrunk(painted, side(painted.width), side(painted.height)));
    return e.shrinks.emplace(step, part).first->second;
}

// FILL must lie in 0..1, as nothing here clamps it. The entry is that of the sprite really drawn,
// so a pressed look brings its own fit, veil and caption.
void SpriteBook::draw(const std::string& sprite, const ScreenRect& rect, const Rgba& tint,
                      float fill, float scale, bool pressed) {
    Entry& e = entry(drawnSprite(sprite, pressed));
    const SpriteLook& look = e.look;
    const float paintedWidth = static_cast<float>(look.image.width);
    const float paintedHeight = static_cast<float>(look.image.height);
    switch (look.fit) {
        case SpriteLook::Fit::Stretch: {
            const AtlasPart& picture =
                pictureAt(e, std::min(rect.width() / paintedWidth, rect.height() / paintedHeight));
            // Rectangle and picture are cut by the same fraction, so the picture is cropped and
            // not squeezed: at fill 0.25 a 200-pixel rectangle shows the left quarter over 50
            // pixels.
            ScreenRect where = rect;
            where.right = rect.left + rect.width() * fill;
            batch_.add(&picture, where, tint, {0.0f, 0.0f, fill, 1.0f});
            break;
        }
        case SpriteLook::Fit::NineSlice:
            nineSlice(e, rect, tint, scale);
            break;
        case SpriteLook::Fit::Icon: {
            // The veil covers the whole rectangle and takes no tint; it must come before the icon
            // to lie under it.
            if (look.veil.a > 0.0f) batch_.add(nullptr, rect, look.veil);
            const float side = std::min(rect.width(), rect.height());
            const float x = rect.left + (rect.width() - side) / 2.0f;
            const float y = rect.top + (rect.height() - side) / 2.0f;
            batch_.add(&pictureAt(e, side / std::max(paintedWidth, paintedHeight)),
                       {x, y, x + side, y + side}, tint);
            break;
        }
        case SpriteLook::Fit::Bar: {
            nineSlice(e, rect, tint, scale);
            // The fill lies inside the track's border, at least 2 pixels in at small scales. It
            // keeps its own colour and takes only the tint's alpha, so it fades with the track.
            const float inset = std::max(2.0f, 4.0f * scale);
            const ScreenRect inner{rect.left + inset, rect.top + inset, rect.right - inset,
                                   rect.bottom - inset};
            ScreenRect bar = inner;
            bar.right = inner.left + inner.width() * fill;
            Rgba colour = barColour(fill);
            colour.a *= tint.a;
            if (bar.width() > 0.0f) batch_.add(nullptr, bar, colour);
            break;
        }
    }
    if (!look.caption.empty()) caption(look.caption, rect, scale);
}

// Texture cuts are fractions of the picture, so they hold for every shrunk size; one fraction
// serves both axes, which needs a square picture. For a 96-pixel picture with corner 30 the cut is
// at 0.3125, and a drawn corner of 18 asks for a share of 0.6.
void SpriteBook::nineSlice(Entry& e, const ScreenRect& rect, const Rgba& tint, float scale) {
    const float size = static_cast<float>(e.look.image.width);
    const float edgeUv = static_cast<float>(e.look.corner) / size;
    const float corner = drawnCorner(e.look, rect, scale);
    // Shrunk so its corners are drawn at about their own size.
    const AtlasPart& picture =
        pictureAt(e, e.look.corner > 0 ? corner / static_cast<float>(e.look.corner) : 1.0f);
    const float xs[4] = {rect.left, rect.left + corner, rect.right - corner, rect.right};
    const float ys[4] = {rect.top, rect.top + corner, rect.bottom - corner, rect.bottom};
    const float us[4] = {0.0f, edgeUv, 1.0f - edgeUv, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const ScreenRect where{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            // A rectangle just two corners wide or high has an empty middle column or row.
            if (where.width() <= 0.0f || where.height() <= 0.0f) continue;
            if (e.look.hollow && row == 1 && column == 1) continue;
            batch_.add(&picture, where, tint, {us[column], us[row], us[column + 1], us[row + 1]});
        }
}

// Follows one substitution only: the pressed sprite's own pressedSprite is not looked at. The
// result may refer to the argument, so it must not outlive it.
const std::string& SpriteBook::drawnSprite(const std::string& sprite, bool pressed) {
    const std::string& instead = entry(sprite).look.pressedSprite;
    return pressed && !instead.empty() ? instead : sprite;
}

std::optional<Rgba> SpriteBook::plainColour(const std::string& sprite, bool pressed) {
    return entry(drawnSprite(sprite, pressed)).plain;
}

void SpriteBook::drawCaption(const std::string& sprite, const ScreenRect& rect, float scale,
                             bool pressed) {
    const std::string& words = entry(drawnSprite(sprite, pressed)).look.caption;
    if (!words.empty()) caption(words, rect, scale);
}

void SpriteBook::caption(const std::string& words, const ScreenRect& rect, float scale) {
    const platform::Font* font = text_.font();
    if (!font) return;
    // As large as the picture allows, never wider than it.
    float size = std::min(rect.height() * 0.5f, 64.0f * scale);
    const float width = font->lineWidth(words, size);
    // Width is taken to grow in proportion to size: words 360 wide at size 40 in a 300-pixel
    // rectangle may take 270, so the size becomes 30.
    if (width > rect.width() * 0.9f) size *= rect.width() * 0.9f / width;
    text_.drawText(batch_, words, std::round(size), platform::TextAlign::Center, rect,
                   {1, 1, 1, 1});
}

}  // namespace app
