#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/render/GlTexture.h"
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteLooks.h"
#include "app/render/ui/TextDrawer.h"
#include "platform/ui/UILayout.h"

namespace app {

// The UI's sprites on the GPU, each made the first time a sprite name is drawn, and how
// each kind is laid into its rectangle.
class SpriteBook {
public:
    SpriteBook(QuadBatch& batch, TextDrawer& text) : batch_(batch), text_(text) {}

    // SPRITE in RECT, tinted; FILL is a bar's amount (and crops a stretched picture); a
    // PRESSED button's sprite draws its pressed look where it has one.
    void draw(const std::string& sprite, const platform::ScreenRect& rect, const Rgba& tint,
              float fill, float scale, bool pressed = false);

    // Whether SPRITE is drawn as an icon, centred with its proportions kept.
    bool isIcon(const std::string& sprite) { return entry(sprite).look.fit == SpriteLook::Fit::Icon; }

private:
    struct Entry {
        SpriteLook look;
        std::unique_ptr<GlTexture> texture;
    };
    const Entry& entry(const std::string& sprite);
    void nineSlice(const Entry& entry, const platform::ScreenRect& rect, const Rgba& tint,
                   float scale);
    void caption(const std::string& words, const platform::ScreenRect& rect, float scale);

    QuadBatch& batch_;
    TextDrawer& text_;
    std::map<std::string, Entry> entries_;
};

// The colour of a bar that is FILL full: green, through yellow, to red when nearly empty.
Rgba barColour(float fill);

}  // namespace app
