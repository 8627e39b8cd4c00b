/*
 * Checks that a good font passes and loads, and that damaged ones are refused with the right
 * reason. The damaged files are made from the system font: its bytes are read, a few are
 * overwritten or cut off, and the result goes to fontFault as bytes and to Font::load as a file.
 * The byte helpers work on big-endian numbers, as TrueType stores them, and tableAt finds the
 * table whose field is to be spoiled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "../store/StoreTestFolder.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontCheck.h"

namespace {

using platform::Font;

const char* const systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string fontBytes() { return platform::readBytes(systemFont); }

// The casts to unsigned char keep bytes of 0x80 and up from turning negative; the top byte is
// widened to 32 bits before the shift by 24, which could overflow an int.
std::uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<unsigned char>(b[at + 1]) << 16 |
           static_cast<unsigned char>(b[at + 2]) << 8 | static_cast<unsigned char>(b[at + 3]);
}

// Stores the low 16 bits of VALUE, high byte first: 0x0102 becomes 01 02.
void put16(std::string& b, std::size_t at, unsigned value) {
    b[at] = static_cast<char>(value >> 8);
    b[at + 1] = static_cast<char>(value & 0xFF);
}

// Where the table TAG starts in the font.
std::size_t tableAt(const std::string& b, const char* tag) {
    // The table count sits at byte 4. The 16-byte records follow the 12-byte header, each with its
    // tag first and its offset 8 bytes in: for i = 2 the tag is at 44 and the offset at 52.
    const std::size_t count =
        static_cast<unsigned char>(b[4]) << 8 | static_cast<unsigned char>(b[5]);
    for (std::size_t i = 0; i < count; ++i)
        if (b.compare(12 + 16 * i, 4, tag) == 0) return u32(b, 12 + 16 * i + 8);
    throw std::runtime_error(std::string("no table ") + tag);
}

class FontFiles : public platform::StoreTestFolder {};

TEST_F(FontFiles, TheGamesFontIsReadWhole) {
    const std::string bytes = fontBytes();
    ASSERT_FALSE(bytes.empty()) << systemFont;
    EXPECT_EQ(platform::fontFault(bytes), std::nullopt);
    auto font = Font::load(systemFont);
    ASSERT_NE(font, nullptr);
    // The bytes C3 A9 are é in UTF-8. Nine characters at size 32 must come out wider than 64, just
    // over 7 each on average.
    EXPECT_GT(font->lineWidth("Robocar \xC3\xA9", 32.0f), 64.0f);
    EXPECT_FALSE(font->glyph(U'R', 32.0f).coverage.empty());
}

// Each damage is refused by name before the glyph reader sees it, when loading and when the
// window checks the file.
TEST_F(FontFiles, EmptyOrDamagedFontsAreRefused) {
    struct Case {
        const char* damage;
        std::function<void(std::string&)> apply;
        const char* why;
    };
    // Eleven bytes are one short of the 12-byte header. A count of 0xFFFF tables would need a
    // directory reaching to byte 12 + 16 * 65535 = 1048572. Halving keeps the directory but loses
    // the data of tables further back.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "it is empty"},
        {"a header cut", [](std::string& b) { b.resize(11); }, "shorter than a font's header"},
        {"the table count raised", [](std::string& b) { put16(b, 4, 0xFFFF); },
         "its table directory runs past the end"},
        {"cut in half", [](std::string& b) { b.resize(b.size() / 2); },
         "a table lies outside the file"},
        {"a collection", [](std::string& b) { b.replace(0, 4, "ttcf"); }, "a font collection"},
        {"no horizontal metrics", [](std::string& b) { put16(b, tableAt(b, "hhea") + 34, 0); },
         "horizontal metrics count is out of range"},
        {"more glyphs than the tables hold",
         [](std::string& b) { put16(b, tableAt(b, "maxp") + 4, 0xFFFF); },
         "hmtx table is cut short"},
        {"a glyph's contours out of order",
         [](std::string& b) {
             // Glyph "R": the first simple glyph with two contours in the table.
             const std::size_t glyf = tableAt(b, "glyf");
             const std::size_t loca = tableAt(b, "loca");
             for (std::size_t g = 1;; ++g) {
                 // Entries of loca are read as 32-bit numbers, four bytes per glyph, and count
                 // from the start of glyf.
                 const std::size_t at = glyf + u32(b, loca + 4 * g);
                 // A glyph starts with its contour count in 16 bits: high byte 0, low byte 2.
                 if (static_cast<unsigned char>(b[at + 1]) == 2 && b[at] == 0) {
                     // The glyph header takes ten bytes, so the end points of the two contours sit
                     // at 10 and 12.
                     put16(b, at + 12, 0);  // the second contour ends before the first
                     return;
                 }
             }
         },
         "contours are out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each damage starts from an intact copy, so none adds to the one before.
        std::string bytes = fontBytes();
        c.apply(bytes);
        const auto fault = platform::fontFault(bytes);
        // An ASSERT, because the next line dereferences the fault.
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find(c.why), std::string::npos) << *fault;
        const auto file = folder_ / "damaged.ttf";
        platform::writeBytes(file, bytes);
        EXPECT_EQ(Font::load(file), nullptr);
    }
}

}  // namespace
