#pragma once
#include "app/render/ui/Quad.h"

namespace app {

// What layers of one colour over the whole screen make of the colour x under them:
// add + keep * x, in premultiplied colour as the UI blends. A layer of colour c and alpha a is
// add = c * a, keep = 1 - a. The 3D pass and the UI under such layers draw their colours so
// tinted, instead of the layers being blended over a whole screen of pixels.
struct ScreenTint {
    float addR = 0.0f;
    float addG = 0.0f;
    float addB = 0.0f;
    float keep = 1.0f;

    // A layer of premultiplied COLOUR.
    static ScreenTint ofLayer(const Rgba& premultiplied) {
        return {premultiplied.r, premultiplied.g, premultiplied.b, 1.0f - premultiplied.a};
    }
    // This tint over what BELOW leaves: both layers at once.
    ScreenTint over(const ScreenTint& below) const {
        return {addR + keep * below.addR, addG + keep * below.addG, addB + keep * below.addB,
                keep * below.keep};
    }
    bool hidesAll() const { return keep <= 0.0f; }
};

}  // namespace app
