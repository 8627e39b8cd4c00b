/*
 * Measures text and draws glyph pictures from a TrueType font through stb_truetype. Bytes pass
 * fontFault before the library sees them, and are then copied into a Face that lives as long as
 * the Font. The measuring methods take font units from the library and multiply them by the Face's
 * scale for the size asked, so widths, kerning and heights agree. lineWidth first splits its text
 * with codepointsOf, which turns broken UTF-8 into replacement characters instead of failing.
 */
#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/AssetFiles.h"
#include "platform/ui/FontCheck.h"

namespace platform {

// info points into data, so the two live together and data must not change once the font is
// initialised.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // Pixels per font unit: with ascent 1900 and descent -500, size 24 gives 24 / 2400 = 0.01.
    // fontFault refuses a font whose ascent is not above its descent, so the divisor is positive.
    float scale(float size) const { return stbtt_ScaleForPixelHeight(&info, size); }
};

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = assetFiles().read(file);
    return bytes ? fromBytes(*bytes) : nullptr;
}

std::unique_ptr<Font> Font::fromBytes(std::string_view bytes) {
    // The glyph reader trusts every offset in the file: it gets only fonts checked whole.
    if (fontFault(bytes)) return nullptr;
    auto face = std::make_unique<Face>();
    // A copy, because the caller's bytes may be gone soon: load's string ends with its return.
    face->data.assign(bytes.begin(), bytes.end());
    if (!stbtt_InitFont(&face->info, face->data.data(), 0)) return nullptr;
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

const std::filesystem::path& Font::defaultFile() {
#ifdef __ANDROID__
    // Packed with the scene data (docs/android.md).
    static const std::filesystem::path builtIn = "DejaVuSans-Bold.ttf";
#else
    static const std::filesystem::path builtIn =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
#endif
    // Worked out at the first call and kept, so a later change of the variable has no effect. An
    // empty variable counts as unset.
    static const std::filesystem::path file = [] {
        const char* chosen = std::getenv("ROBOCAR_FONT");
        return chosen && *chosen ? std::filesystem::path(chosen) : builtIn;
    }();
    return file;
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defined here, where Face is complete, as unique_ptr needs that to delete it.
Font::~Font() = default;

float Font::lineWidth(std::string_view text, float size) const {
    const float scale = face_->scale(size);
    const std::vector<char32_t> points = codepointsOf(text);
    float width = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(points[i]), &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        // Kerning belongs to a pair, so the last code point adds none: three code points give
        // three advances and two kernings.
        if (i + 1 < points.size()) width += kerning(points[i], points[i + 1], size);
    }
    return width;
}

float Font::lineHeight(float size) const {
    // Descent is negative below the baseline, so subtracting it adds: 1900 - (-500) + 100 is 2500
    // units, or 25 pixels at scale 0.01.
    return static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * face_->scale(size);
}

float Font::ascent(float size) const {
    return static_cast<float>(face_->ascent) * face_->scale(size);
}

Font::Glyph Font::glyph(char32_t codepoint, float size) const {
    const float scale = face_->scale(size);
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codepoint), &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    unsigned char* bitmap =
        stbtt_GetCodepointBitmap(&face_->info, scale, scale, static_cast<int>(codepoint),
                                 &glyph.width, &glyph.height, &glyph.left, &glyph.top);
    // A glyph without a shape, such as a space, has no bitmap: coverage stays empty while the
    // advance still moves the pen. The library allocated the bitmap, so the library frees it.
    if (bitmap) {
        glyph.coverage.assign(bitmap, bitmap + glyph.width * glyph.height);
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    return glyph;
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           face_->scale(size);
}

std::vector<char32_t> codepointsOf(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character, such as a stray continuation byte.
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        // Keeps text[i + k] below within the text: for the two bytes E2 82, 0 + 2 >= 2, so the
        // character is cut off.
        const bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            points.push_back(replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, leaving 2; adding six
        // bits twice gives 0x82, then 0x20AC.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        bool wellFormed = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = wellFormed && (next >> 6) == 2;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(wellFormed ? point : replacement);
        // After a malformed sequence only the lead is skipped, so a good character right behind it
        // is still read.
        i += wellFormed ? extra + 1 : 1;
    }
    return points;
}

}  // namespace platform
