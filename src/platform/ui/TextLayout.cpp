/*
 * Breaks text into lines that suit a rectangle's width, then gives each line a left x and a
 * baseline y. Newlines split paragraphs first and spaces split words within them; the block is
 * centred vertically, while the alignment sets only x. Labels take the same path once their font
 * size is scaled to whole pixels.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace platform {

namespace {

// Appends the lines of one paragraph (text without newlines).
void wrapParagraph(const Font& font, std::string_view paragraph, float size, float width,
                   std::vector<TextLine>& lines) {
    std::string line;
    std::size_t start = 0;
    // The <= lets an empty paragraph run once and yield an empty line, so blank lines keep their
    // height.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word too wide by itself is never split: it stays whole on its line, and placeText then
        // reports that the text does not fit.
        if (!line.empty() && font.lineWidth(candidate, size) > width) {
            lines.push_back({line, font.lineWidth(line, size)});
            candidate = std::string(word);
        }
        line = std::move(candidate);
        start = end + 1;
    }
    lines.push_back({line, font.lineWidth(line, size)});
}

}  // namespace

std::vector<TextLine> wrapText(const Font& font, std::string_view text, float size, float width) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrapParagraph(font, text.substr(start, end == std::string_view::npos ? end : end - start),
                      size, width, lines);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

PlacedText placeText(const Font& font, std::string_view text, float pixelSize, TextAlign align,
                     const ScreenRect& rect) {
    PlacedText placed;
    placed.size = pixelSize;
    // wrapText would return one empty line here, so leaving early keeps the result without lines.
    if (text.empty()) return placed;
    const std::vector<TextLine> lines = wrapText(font, text, pixelSize, rect.width());
    const float lineHeight = font.lineHeight(pixelSize);
    const float height = lineHeight * static_cast<float>(lines.size());
    // With a rect 100 high from 0 and three lines of 20, top is 20 and the baselines are 20, 40
    // and 60 plus the ascent. Text taller than the rect spills equally above and below.
    const float top = rect.top + (rect.height() - height) / 2.0f;
    placed.fits = height <= rect.height();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        placed.fits = placed.fits && line.width <= rect.width();
        const float x = align == TextAlign::Left ? rect.left
                        : align == TextAlign::Right
                            ? rect.right - line.width
                            : rect.left + (rect.width() - line.width) / 2.0f;
        placed.lines.push_back(
            {line.text, x, top + lineHeight * static_cast<float>(i) + font.ascent(pixelSize)});
    }
    return placed;
}

float labelPixelSize(const UIText& label, float scale) {
    // Size 15 at scale 1.5 gives 22.5, rounded to 23; tiny scales stop at 1.
    return std::max(1.0f, std::round(label.fontSize * scale));
}

PlacedText placeLabel(const Font& font, const UIText& label, const ScreenRect& rect, float scale) {
    return placeText(font, label.text, labelPixelSize(label, scale), label.align, rect);
}

}  // namespace platform
