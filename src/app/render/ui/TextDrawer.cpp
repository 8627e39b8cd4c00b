/*
 * Draws text as one atlas quad per visible glyph. The first use of a pixel size bakes printable
 * ASCII and a replacement sign into the atlas, each glyph with its outline; laying out text then
 * only places those pictures along a pen. draw() takes text already placed and lays it out on each
 * call, while drawText() places the words itself and keeps the result for later frames. endFrame()
 * must follow each frame's drawing, as it drops the layouts that frame did not use.
 */
#include "app/render/ui/TextDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"

namespace app {

namespace {

// The range baked for each size, 95 characters; a codepoint outside it shows the replacement
// glyph.
constexpr char32_t firstPrintable = 0x20;
constexpr char32_t lastPrintable = 0x7E;
constexpr char32_t replacement = 0xFFFD;
constexpr float outlineAlpha = 0.85f;
constexpr float outlineShade[3] = {0.02f, 0.03f, 0.08f};

// The glyph's coverage, white, over a dark outline made of its coverage moved by OUTLINE
// pixels to each diagonal; premultiplied, with a margin of OUTLINE round it.
platform::TextureImage outlinedGlyph(const platform::Font::Glyph& glyph, int outline) {
    platform::TextureImage picture(glyph.width + 2 * outline, glyph.height + 2 * outline);
    // Maps picture pixels to glyph pixels. Outside the glyph it gives 0, so the moved copies can
    // be read past its edges.
    auto coverage = [&](int x, int y) {
        x -= outline;
        y -= outline;
        if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 0.0f;
        return glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] / 255.0f;
    };
    const std::array<std::pair<int, int>, 4> diagonals{
        {{-outline, -outline}, {outline, -outline}, {-outline, outline}, {outline, outline}}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            float clear = 1.0f;  // what the four dark copies let through, laid over each other
            // Where one copy covers fully, 0.15 shows through; where two do, 0.0225.
            for (auto [dx, dy] : diagonals) clear *= 1.0f - outlineAlpha * coverage(x - dx, y - dy);
            const float dark = 1.0f - clear, fill = coverage(x, y);
            // The white fill lies over the dark outline. With fill 0.5 and dark 0.85, alpha is
            // 0.925 and red is 0.5085. The glyph is white so that a tint colours it, while the
            // outline stays nearly black.
            const float alpha = fill + dark * (1.0f - fill);
            std::uint8_t* p = picture.at(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(
                    std::lround((fill + outlineShade[c] * dark * (1.0f - fill)) * 255.0f));
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    return picture;
}

}  // namespace

struct TextDrawer::GlyphSet {
    struct Slot {
        AtlasPart picture;
        int width = 0, height = 0, left = 0, top = 0;
        float advance = 0.0f;
    };
    std::map<char32_t, Slot> slots;

    const Slot& slot(char32_t codepoint) const {
        auto it = slots.find(codepoint);
        // glyphsFor() must have baked the replacement, or at() throws.
        return it != slots.end() ? it->second : slots.at(replacement);
    }
};

TextDrawer::TextDrawer() : font_(platform::Font::load(platform::Font::defaultFile())) {
    if (!font_)
        platform::logLine("no text is drawn: the font " + platform::Font::defaultFile().string() +
                          " cannot be read (Debian package fonts-dejavu-core)");
}

// Defined here, where GlyphSet is a complete type, as destroying the owned sets requires.
TextDrawer::~TextDrawer() = default;

// Needs a loaded font; draw() and drawText() check that before coming here.
TextDrawer::GlyphSet& TextDrawer::glyphsFor(UiAtlas& atlas, int pixelSize) {
    auto& set = glyphSets_[pixelSize];
    if (set) return *set;
    set = std::make_unique<GlyphSet>();
    // The outline grows with the size but is at least 1 pixel: 1 at size 12, 2 at 36, 4 at 64.
    const int outline = std::max(1, static_cast<int>(std::lround(pixelSize / 18.0f)));
    auto bake = [&](char32_t c) {
        const platform::Font::Glyph glyph = font_->glyph(c, static_cast<float>(pixelSize));
        GlyphSet::Slot slot;
        slot.advance = glyph.advance;
        // A glyph without pixels, such as the space, keeps only its advance; its zero width tells
        // layGlyphs() to add no quad.
        if (glyph.width > 0 && glyph.height > 0) {
            const platform::TextureImage picture = outlinedGlyph(glyph, outline);
            slot.picture = atlas.add(picture);
            slot.width = picture.width;
            slot.height = picture.height;
            // Moved back by the margin, so the outline does not shift the glyph itself.
            slot.left = glyph.left - outline;
            slot.top = glyph.top - outline;
        }
        set->slots[c] = slot;
    };
    for (char32_t c = firstPrintable; c <= lastPrintable; ++c) bake(c);
    bake(replacement);
    return *set;
}

// Appends to OUT without clearing it. The pen keeps its fraction and only the drawn position is
// rounded, so errors do not add up: advances of 7.4 place glyphs at 0, 7, 15 and 22.
void TextDrawer::layGlyphs(UiAtlas& atlas, const platform::PlacedText& text,
                           std::vector<Glyph>& out) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.size)));
    const GlyphSet& set = glyphsFor(atlas, pixelSize);
    for (const auto& line : text.lines) {
        const std::vector<char32_t> points = platform::codepointsOf(line.text);
        float pen = line.x;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const GlyphSet::Slot& slot = set.slot(points[i]);
            if (slot.width > 0) {
                // Whole pixels, so each glyph's picture lands pixel for pixel.
                const float x = std::round(pen) + static_cast<float>(slot.left);
                const float y = std::round(line.baseline) + static_cast<float>(slot.top);
                out.push_back({{x, y, x + static_cast<float>(slot.width),
                                y + static_cast<float>(slot.height)},
                               slot.picture});
            }
            pen += slot.advance;
            if (i + 1 < points.size())
                pen += font_->kerning(points[i], points[i + 1], static_cast<float>(pixelSize));
        }
    }
}

void TextDrawer::draw(QuadBatch& batch, const platform::PlacedText& text, const Rgba& colour) {
    if (!font_ || text.lines.empty()) return;
    // Clearing keeps the storage, so repeated draws seldom allocate.
    scratch_.clear();
    layGlyphs(batch.atlas(), text, scratch_);
    for (const Glyph& glyph : scratch_) batch.add(&glyph.picture, glyph.where, colour);
}

void TextDrawer::drawText(QuadBatch& batch, std::string_view words, float pixelSize,
                          platform::TextAlign align, const platform::ScreenRect& rect,
                          const Rgba& colour) {
    if (!font_) return;
    // Colour is not part of the key, so text that fades reuses its layout, while a change of size
    // or rectangle, however small, lays it out anew.
    auto found = laidOut_.find(
        std::make_tuple(words, pixelSize, align, rect.left, rect.top, rect.right, rect.bottom));
    if (found == laidOut_.end()) {
        Laid laid;
        layGlyphs(batch.atlas(), platform::placeText(*font_, words, pixelSize, align, rect),
                  laid.glyphs);
        found = laidOut_
                    .emplace(Placement{std::string(words), pixelSize, align, rect.left, rect.top,
                                       rect.right, rect.bottom},
                             std::move(laid))
                    .first;
    }
    found->second.drawn = true;
    for (const Glyph& glyph : found->second.glyphs) batch.add(&glyph.picture, glyph.where, colour);
}

// Unused layouts are erased before the marks are cleared; the other way round, every layout would
// go. Text drawn in one frame but not the next is dropped at the end of the second.
void TextDrawer::endFrame() {
    std::erase_if(laidOut_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [placement, laid] : laidOut_) laid.drawn = false;
}

}  // namespace app
