#pragma once
#include <map>
#include <memory>

#include "app/render/GlTexture.h"
#include "app/render/ui/QuadBatch.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace app {

// Draws laid-out text with the game's font: white glyphs tinted as asked, with a dark
// outline so they read over any scene. Glyph pictures are made once per pixel size, for
// the printable ASCII range; any other character draws as a replacement mark.
class TextDrawer {
public:
    TextDrawer();
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // None when the font file is missing (said once in the log); nothing is written then.
    const platform::Font* font() const { return font_.get(); }
    void draw(QuadBatch& batch, const platform::PlacedText& text, const Rgba& colour);

private:
    struct Atlas;
    Atlas& atlasFor(int pixelSize);
    std::unique_ptr<platform::Font> font_;
    std::map<int, std::unique_ptr<Atlas>> atlases_;
};

}  // namespace app
