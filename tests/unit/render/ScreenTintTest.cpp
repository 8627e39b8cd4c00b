// Whole-screen layers folded into one tint make of a colour what blending them over it one
// after another, bottom first, makes of it.
#include <gtest/gtest.h>

#include <vector>

#include "app/render/ui/ScreenTint.h"

namespace {

using app::Rgba;
using app::ScreenTint;

// A premultiplied layer blended over an opaque colour, as the UI's blending does.
Rgba blendOver(const Rgba& layer, const Rgba& under) {
    const float keep = 1.0f - layer.a;
    return {layer.r + under.r * keep, layer.g + under.g * keep, layer.b + under.b * keep, 1.0f};
}

TEST(ScreenTint, FoldedLayersTintAsTheyBlendInOrder) {
    struct Case {
        const char* name;
        std::vector<Rgba> layers;  // premultiplied, bottom first
    };
    const Case cases[] = {
        {"none", {}},
        {"a black dim", {{0, 0, 0, 0.6f}}},
        {"a coloured shade", {{0.2f, 0.05f, 0.1f, 0.4f}}},
        {"a dialog's shade under a dim", {{0, 0, 0, 0.5f}, {0, 0, 0, 0.6f}}},
        {"coloured layers, order matters", {{0.3f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.25f, 0.25f}}},
        {"an opaque layer under a shade", {{0.05f, 0.08f, 0.18f, 1.0f}, {0, 0, 0, 0.5f}}},
    };
    const Rgba colours[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0.8f, 0.3f, 0.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenTint folded;  // built from the top down, as the UI pass walks its layers
        for (auto layer = c.layers.rbegin(); layer != c.layers.rend(); ++layer)
            folded = folded.over(ScreenTint::ofLayer(*layer));
        for (const Rgba& colour : colours) {
            Rgba blended = colour;
            for (const Rgba& layer : c.layers) blended = blendOver(layer, blended);
            EXPECT_NEAR(colour.r * folded.keep + folded.addR, blended.r, 1e-6f);
            EXPECT_NEAR(colour.g * folded.keep + folded.addG, blended.g, 1e-6f);
            EXPECT_NEAR(colour.b * folded.keep + folded.addB, blended.b, 1e-6f);
        }
    }
}

}  // namespace
