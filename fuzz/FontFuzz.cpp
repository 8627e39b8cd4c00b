// Feeds arbitrary bytes to the font loader, then measures and draws text with what it
// accepts: the glyph reader reads the glyph tables only then. Every input must be refused or
// read within its bytes, never crash or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto font = platform::Font::fromBytes(bytes);
    if (!font) return 0;
    // Plain letters, composed ones (accents are glyphs built of parts), the replacement mark
    // and code points the input chooses.
    std::u32string points = U"Ra\u00e9\u00c5\ufffd";
    for (std::size_t i = 0; i + 2 < size && points.size() < 12; i += size / 7 + 1)
        points.push_back(static_cast<char32_t>(data[i] << 8 | data[i + 1]));
    (void)font->lineWidth("Robocar \xC3\xA9\xC3\x85 \xEF\xBF\xBD", 24.0f);
    (void)font->lineHeight(24.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        (void)font->glyph(points[i], 24.0f);
        if (i > 0) (void)font->kerning(points[i - 1], points[i], 24.0f);
    }
    return 0;
}
