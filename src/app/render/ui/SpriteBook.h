#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteLooks.h"
#include "app/render/ui/TextDrawer.h"
#include "platform/ui/UILayout.h"

namespace app {

// The UI's sprites in the atlas, each painted the first time its name is drawn and shrunk
// there to about the size it is drawn at (never more than a fifth larger), and how each kind
// is laid into its rectangle.
class SpriteBook {
public:
    SpriteBook(QuadBatch& batch, TextDrawer& text) : batch_(batch), text_(text) {}

    // SPRITE in RECT, tinted; FILL is a bar's amount (and crops a stretched picture); a
    // PRESSED button's sprite draws its pressed look where it has one.
    void draw(const std::string& sprite, const platform::ScreenRect& rect, const Rgba& tint,
              float fill, float scale, bool pressed = false);

    // The one colour SPRITE (as a PRESSED button draws it) paints all over any rectangle,
    // premultiplied and before its tint; none for a picture with any shape or shading.
    std::optional<Rgba> plainColour(const std::string& sprite, bool pressed);
    // The sprite's own words over RECT, without its picture.
    void drawCaption(const std::string& sprite, const platform::ScreenRect& rect, float scale,
                     bool pressed = false);

    // Whether SPRITE is drawn as an icon, centred with its proportions kept.
    bool isIcon(const std::string& sprite) {
        return entry(sprite).look.fit == SpriteLook::Fit::Icon;
    }

private:
    struct Entry {
        SpriteLook look;
        platform::TextureImage premultiplied;
        std::map<int, AtlasPart> shrinks;  // by steps of a quarter halving
        std::optional<Rgba> plain;         // a stretched picture of one colour
    };
    Entry& entry(const std::string& sprite);
    // The sprite's picture for drawing it at SHARE of its painted size.
    const AtlasPart& pictureAt(Entry& entry, float share);
    void nineSlice(Entry& entry, const platform::ScreenRect& rect, const Rgba& tint, float scale);
    const std::string& drawnSprite(const std::string& sprite, bool pressed);
    void caption(const std::string& words, const platform::ScreenRect& rect, float scale);

    QuadBatch& batch_;
    TextDrawer& text_;
    std::map<std::string, Entry> entries_;
};

// The colour of a bar that is FILL full: green, through yellow, to red when nearly empty.
Rgba barColour(float fill);

}  // namespace app
