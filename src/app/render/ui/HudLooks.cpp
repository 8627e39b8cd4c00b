#include "app/render/ui/HudLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/render/ui/Painting.h"

namespace app {

namespace {

using platform::TextureImage;

const Rgba darkRim{0.02f, 0.04f, 0.1f, 0.85f};

float ring(float x, float y, float c, float r, float half) {
    return std::abs(std::hypot(x - c, y - c) - r) - half;
}

// A ring: a checkpoint to pass through.
TextureImage checkpointMark() {
    TextureImage image(64, 64);
    paint(image, darkRim, [](float x, float y) { return ring(x, y, 32, 22, 9); });
    paint(image, opaqueWhite, [](float x, float y) { return ring(x, y, 32, 22, 6); });
    return image;
}

// A chequered flag on its pole: the finish.
TextureImage finishMark() {
    TextureImage image(64, 64);
    auto flag = [](float x, float y) { return roundedBoxDistance(x - 36, y - 20, 20, 13, 1); };
    auto pole = [](float x, float y) { return roundedBoxDistance(x - 13, y - 34, 3, 27, 1); };
    paint(image, darkRim, [&](float x, float y) { return std::min(flag(x, y), pole(x, y)) - 3; });
    paint(image, opaqueWhite, [&](float x, float y) { return std::min(flag(x, y), pole(x, y)); });
    paint(image, {0.05f, 0.05f, 0.05f, 1}, [&](float x, float y) {
        const int column = static_cast<int>((x - 16) / 8), row = static_cast<int>((y - 7) / 8.7f);
        return (column + row) % 2 == 0 ? flag(x, y) : 1.0f;
    });
    return image;
}

// A sight ring with a dot, dark-rimmed so it reads on sky and road alike.
TextureImage crosshair() {
    TextureImage image(64, 64);
    auto shape = [](float x, float y) {
        float d = std::min(ring(x, y, 32, 18, 2.5f), std::hypot(x - 32, y - 32) - 3.5f);
        for (auto [ax, ay, bx, by] : {std::array<float, 4>{32, 2, 32, 12}, {32, 52, 32, 62},
                                      {2, 32, 12, 32}, {52, 32, 62, 32}})
            d = std::min(d, segmentDistance(x, y, ax, ay, bx, by) - 2.5f);
        return d;
    };
    paint(image, darkRim, [&](float x, float y) { return shape(x, y) - 2.5f; });
    paint(image, {1.0f, 0.95f, 0.3f, 1}, shape);
    return image;
}

// Red that deepens from the picture's middle to its edges.
TextureImage redEdge() {
    TextureImage image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = std::abs(x - 31.5f) / 32.0f, dy = std::abs(y - 31.5f) / 32.0f;
            const float edge = std::clamp(std::max(dx, dy), 0.0f, 1.0f);
            std::uint8_t* p = image.at(x, y);
            p[0] = 230;
            p[1] = 20;
            p[2] = 20;
            p[3] = static_cast<std::uint8_t>(std::lround(edge * 200.0f));
        }
    return image;
}

}  // namespace

std::optional<SpriteLook> hudLook(const std::string& name) {
    if (name == "minimap_checkpoint") return iconLook(checkpointMark());
    if (name == "minimap_finish") return iconLook(finishMark());
    if (name == "crosshair") return iconLook(crosshair());
    if (name == "hit_flash") {
        // Only a band along the edges is drawn, clear where it ends: the rest of the view costs
        // nothing and stays clear.
        SpriteLook look;
        look.fit = SpriteLook::Fit::NineSlice;
        look.image = redEdge();
        look.corner = 32;
        look.screenCorner = 110;
        look.hollow = true;
        return look;
    }
    return std::nullopt;
}

}  // namespace app
