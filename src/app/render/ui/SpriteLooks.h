#pragma once
#include <string>

#include "app/render/ui/Quad.h"
#include "platform/render/TextureImage.h"

namespace app {

// How a sprite of the UI is drawn, and its picture, made in code for every sprite name the
// scenes use: no image files.
struct SpriteLook {
    enum class Fit {
        Stretch,    // the picture fills the rectangle
        NineSlice,  // panels and buttons: corners kept, edges and middle stretched
        Icon,       // centred, its proportions kept
        Bar,        // a track with a fill from the left, coloured by how full it is
    };
    Fit fit = Fit::Stretch;
    platform::TextureImage image;
    int corner = 0;             // nine-slice corner in picture pixels
    float screenCorner = 0.0f;  // the corner drawn on a 720-line screen, in pixels
    Rgba veil{0, 0, 0, 0};      // drawn over the whole rectangle under an icon
    std::string caption;        // the picture's own words (banners, badges), drawn over it
    bool known = true;          // false: a plain panel stands in for a name with no look
    std::string pressedSprite;  // drawn instead while its button is held, if any
    bool hollow = false;        // a nine-slice whose middle is left out (nothing drawn there)
};

SpriteLook spriteLook(const std::string& name);
// IMAGE drawn as an icon.
SpriteLook iconLook(platform::TextureImage image);

}  // namespace app
