/*
 * Draws outlined text from glyph pictures packed into one texture per pixel size. The first draw
 * at a size makes atlasFor rasterise printable ASCII and the replacement sign, pack them and
 * upload the result; later draws at that size look up slots and queue quads. draw walks the placed
 * lines five times, four for the outline and once for the letters. Without a font it draws
 * nothing.
 */
#include "app/render/ui/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace app {

namespace {
constexpr char32_t firstPrintable = 0x20;
constexpr char32_t lastPrintable = 0x7E;
constexpr char32_t replacement = 0xFFFD;
constexpr int padding = 1;  // between glyphs, so linear sampling never bleeds
}  // namespace

struct TextDrawer::Atlas {
    struct Slot {
        TextureRect part;
        int width = 0, height = 0, left = 0, top = 0;
        float advance = 0.0f;
    };
    std::map<char32_t, Slot> slots;
    std::unique_ptr<GlTexture> texture;

    const Slot& slot(char32_t codepoint) const {
        auto it = slots.find(codepoint);
        // at throws when the key is absent, so an atlas must hold the replacement sign; atlasFor
        // adds it after the ASCII range.
        return it != slots.end() ? it->second : slots.at(replacement);
    }
};

TextDrawer::TextDrawer() : font_(platform::Font::load(platform::Font::defaultFile())) {
    if (!font_)
        platform::logLine("no text is drawn: the font " + platform::Font::defaultFile().string() +
                          " cannot be read (Debian package fonts-dejavu-core)");
}

// Defined here, where Atlas is complete, because deleting one needs its full type.
TextDrawer::~TextDrawer() = default;

TextDrawer::Atlas& TextDrawer::atlasFor(int pixelSize) {
    // Empty on the first request for a size. font_ must be loaded by now, which draw has checked.
    auto& atlas = atlases_[pixelSize];
    if (atlas) return *atlas;
    atlas = std::make_unique<Atlas>();
    std::vector<std::pair<char32_t, platform::Font::Glyph>> glyphs;
    for (char32_t c = firstPrintable; c <= lastPrintable; ++c)
        glyphs.emplace_back(c, font_->glyph(c, static_cast<float>(pixelSize)));
    glyphs.emplace_back(replacement, font_->glyph(replacement, static_cast<float>(pixelSize)));

    // Shelves, left to right and top to bottom.
    const int width = pixelSize > 64 ? 2048 : pixelSize > 28 ? 1024 : 512;
    int x = padding, y = padding, shelf = 0;
    // Places are worked out first because the image's height is known only once all glyphs are
    // laid out.
    std::vector<std::pair<int, int>> places;
    for (auto& [c, glyph] : glyphs) {
        // At width 512 a glyph 12 wide at x 500 would need 513, so it opens a new shelf below the
        // tallest glyph of this one.
        if (x + glyph.width + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        places.emplace_back(x, y);
        x += glyph.width + padding;
        shelf = std::max(shelf, glyph.height);
    }
    const int height = y + shelf + padding;
    platform::TextureImage image(width, height);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [c, glyph] = glyphs[i];
        const auto [gx, gy] = places[i];
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column) {
                std::uint8_t* pixel = image.at(gx + column, gy + row);
                // White with the coverage in alpha, so the tint alone sets the colour.
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)];
            }
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        atlas->slots[c] = Atlas::Slot{
            TextureRect{gx / w, gy / h, (gx + glyph.width) / w, (gy + glyph.height) / h},
            glyph.width,
            glyph.height,
            glyph.left,
            glyph.top,
            glyph.advance};
    }
    atlas->texture = std::make_unique<GlTexture>(image, GlTexture::Wrap::Clamp, false);
    return *atlas;
}

void TextDrawer::draw(QuadBatch& batch, const platform::PlacedText& text, const Rgba& colour) {
    if (!font_ || text.lines.empty()) return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.size)));
    const Atlas& atlas = atlasFor(pixelSize);
    // A size of 36 gets 2 pixels; small text keeps 1.
    const float outline = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 18.0f));
    const Rgba dark{0.02f, 0.03f, 0.08f, 0.85f * colour.a};
    const std::pair<float, float> outlineOffsets[] = {
        {-outline, -outline}, {outline, -outline}, {-outline, outline}, {outline, outline}};

    auto pass = [&](float dx, float dy, const Rgba& tint) {
        for (const auto& line : text.lines) {
            const std::vector<char32_t> points = platform::codepointsOf(line.text);
            float pen = line.x;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Atlas::Slot& slot = atlas.slot(points[i]);
                // A glyph with no pixels, such as a space, queues nothing but still moves the pen.
                if (slot.width > 0) {
                    // Whole pixels keep the glyphs sharp, while pen keeps its fraction: advances
                    // of 7.4 land at 0, 7 and 15, where rounding each advance would drift to 14.
                    const float x = std::round(pen) + static_cast<float>(slot.left) + dx;
                    const float y = std::round(line.baseline) + static_cast<float>(slot.top) + dy;
                    batch.add(atlas.texture.get(),
                              {x, y, x + static_cast<float>(slot.width),
                               y + static_cast<float>(slot.height)},
                              tint, slot.part);
                }
                pen += slot.advance;
                if (i + 1 < points.size())
                    pen += font_->kerning(points[i], points[i + 1], static_cast<float>(pixelSize));
            }
        }
    };
    // Outlines of the whole text go first, so no letter is covered by its neighbour's outline.
    for (auto [dx, dy] : outlineOffsets) pass(dx, dy, dark);
    pass(0.0f, 0.0f, colour);
}

}  // namespace app
