#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/render/ui/QuadBatch.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace app {

// Draws laid-out text with the game's font: white glyphs tinted as asked, each with a dark
// outline baked into its picture so it reads over any scene. Glyph pictures are made once per
// pixel size, for the printable ASCII range, into the UI's atlas; any other character draws
// as a replacement mark.
class TextDrawer {
public:
    TextDrawer();
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // None when the font file is missing (said once in the log); nothing is written then.
    const platform::Font* font() const { return font_.get(); }
    void draw(QuadBatch& batch, const platform::PlacedText& text, const Rgba& colour);
    // WORDS placed in RECT as placeText places them, laid out once and kept while the same
    // words show in the same place: what labels that change seldom are drawn with.
    void drawText(QuadBatch& batch, std::string_view words, float pixelSize,
                  platform::TextAlign align, const platform::ScreenRect& rect, const Rgba& colour);
    // Forgets the laid-out text not drawn since the last call: once a frame.
    void endFrame();

private:
    struct GlyphSet;
    struct Glyph {
        platform::ScreenRect where;
        AtlasPart picture;
    };
    using Placement =
        std::tuple<std::string, float, platform::TextAlign, float, float, float, float>;
    // Orders placements by their words as views, so a lookup needs no string of its own
    // (tuples of string and string_view do not compare with each other in every library).
    struct PlacementOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return asViews(a) < asViews(b);
        }
        template <typename P>
        static auto asViews(const P& p) {
            return std::apply(
                [](const auto& words, const auto&... rest) {
                    return std::make_tuple(std::string_view(words), rest...);
                },
                p);
        }
    };
    struct Laid {
        std::vector<Glyph> glyphs;
        bool drawn = true;
    };
    GlyphSet& glyphsFor(UiAtlas& atlas, int pixelSize);
    void layGlyphs(UiAtlas& atlas, const platform::PlacedText& text, std::vector<Glyph>& out);
    std::unique_ptr<platform::Font> font_;
    std::map<int, std::unique_ptr<GlyphSet>> glyphSets_;
    std::map<Placement, Laid, PlacementOrder> laidOut_;
    std::vector<Glyph> scratch_;  // the glyphs of text drawn once
};

}  // namespace app
