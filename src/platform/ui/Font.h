#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// A TrueType font read from a file: what laying text out needs (advances, kerning, heights)
// and the glyph pictures the window draws text with. Sizes are pixel heights from the font's
// highest ascent to its lowest descent.
class Font {
public:
    // None when the file cannot be read or holds no font the glyph reader can safely read
    // (fontFault says why).
    static std::unique_ptr<Font> load(const std::filesystem::path& file);
    static std::unique_ptr<Font> fromBytes(std::string_view bytes);
    // The game's font: the file ROBOCAR_FONT names, else DejaVu Sans Bold from the system's
    // fonts.
    static const std::filesystem::path& defaultFile();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Width of one line of TEXT (UTF-8) at SIZE, kerning included.
    float lineWidth(std::string_view text, float size) const;
    // From one line's top to the next one's.
    float lineHeight(float size) const;
    // From a line's top to its baseline.
    float ascent(float size) const;

    // The glyph of CODEPOINT as an 8-bit coverage picture, placed from the pen position on
    // the baseline; ADVANCE moves the pen on.
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen to the picture's left column
        int top = 0;   // from the baseline to the picture's top row (negative: above it)
        float advance = 0.0f;
        std::vector<std::uint8_t> coverage;  // rows from the top
    };
    Glyph glyph(char32_t codepoint, float size) const;
    float kerning(char32_t left, char32_t right, float size) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> codepointsOf(std::string_view text);

}  // namespace platform
