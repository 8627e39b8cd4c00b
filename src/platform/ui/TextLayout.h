#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace platform {

class Font;

struct TextLine {
    std::string text;
    float width = 0.0f;
};

// TEXT broken at its newlines and, where a line is wider than WIDTH, at the last space that
// keeps it within; a single word wider than WIDTH keeps a line of its own.
std::vector<TextLine> wrapText(const Font& font, std::string_view text, float size, float width);

// A label as it is drawn: its lines, each with its pen position in screen pixels (left end of
// the baseline), centred vertically in the rectangle and aligned as the label says.
struct PlacedLine {
    std::string text;
    float x = 0.0f;
    float baseline = 0.0f;
};
struct PlacedText {
    std::vector<PlacedLine> lines;
    float size = 0.0f;  // pixel height on this screen
    // Whether every line lies within the rectangle, across and down.
    bool fits = true;
};
PlacedText placeText(const Font& font, std::string_view text, float pixelSize, TextAlign align,
                     const ScreenRect& rect);
// A label's size on a screen of SCALE (screen pixels per reference pixel), whole pixels.
float labelPixelSize(const UIText& label, float scale);
// A label at that size.
PlacedText placeLabel(const Font& font, const UIText& label, const ScreenRect& rect, float scale);

}  // namespace platform
