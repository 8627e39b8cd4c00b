#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/render/ProceduralTexturesProps.h"

namespace platform {

namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr int size = 128;

constexpr Rgb white{242, 244, 248};
constexpr Rgb blue{30, 80, 215};
constexpr Rgb navy{18, 32, 100};
constexpr Rgb black{22, 22, 26};
constexpr Rgb gold{240, 196, 60};
constexpr Rgb glass{70, 95, 120};

// Paints every pixel with COLOUR(u, v), u and v in 0..1 from the top left.
TextureImage paint(const std::function<Rgb(float u, float v)>& colour) {
    TextureImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb c = colour((x + 0.5f) / size, (y + 0.5f) / size);
            std::uint8_t* p = image.at(x, y);
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    return image;
}

// A badge in the middle of a face: a gold shield outline on the body colour.
bool badge(float u, float v) {
    const float du = std::abs(u - 0.5f);
    return within(v, 0.38f, 0.62f) && du < 0.09f - std::max(0.0f, v - 0.55f) * 0.6f &&
           du > 0.05f - std::max(0.0f, v - 0.55f) * 0.6f;
}

// Every face of the car's body shows one picture: windows above, a band and a badge along the
// middle, dark sills below, so the car reads as a police car from any side.
Rgb carSkin(float u, float v, Rgb body, Rgb band, bool checkered) {
    if (within(v, 0.08f, 0.3f) && within(u, 0.1f, 0.9f) && !within(u, 0.48f, 0.52f)) return glass;
    if (v > 0.86f) return black;
    if (within(v, 0.45f, 0.7f)) {
        if (checkered) {
            const int cell = static_cast<int>(u * 12) + static_cast<int>((v - 0.45f) * 8);
            return cell % 2 ? band : white;
        }
        return badge(u, v) ? gold : band;
    }
    return body;
}

// The robot's torso and limbs: a chest plate with a badge and a belt line.
Rgb roboSkin(float u, float v, Rgb body, Rgb trim, bool striped) {
    if (within(v, 0.05f, 0.14f) || v > 0.9f) return trim;
    if (within(u, 0.05f, 0.1f) || within(u, 0.9f, 0.95f)) return trim;
    if (striped && within(v, 0.7f, 0.82f)) return (static_cast<int>(u * 10) % 2) ? trim : white;
    if (badge(u, v)) return gold;
    if (within(u, 0.3f, 0.7f) && within(v, 0.2f, 0.34f)) return glass;
    return body;
}

// Asphalt across the road's width with solid edge lines and a dashed centre line; the
// texture repeats along the road.
Rgb road(float u, float v) {
    if (within(u, 0.04f, 0.07f) || within(u, 0.93f, 0.96f)) return white;
    if (within(u, 0.485f, 0.515f) && v < 0.5f) return Rgb{245, 210, 70};
    return Rgb{80, 82, 86};
}

// Belt ribs across the belt with arrows; the belt's offset scrolls it.
Rgb conveyor(float u, float v) {
    if (u < 0.06f || u > 0.94f) return Rgb{240, 190, 30};
    const float arrow = std::abs(u - 0.5f) * 0.6f;
    if (within(v - arrow, 0.2f, 0.32f) && within(u, 0.2f, 0.8f)) return Rgb{230, 230, 235};
    return static_cast<int>(v * 16) % 2 ? Rgb{55, 56, 62} : Rgb{38, 39, 44};
}

// A smooth value noise on a lattice of CELLS a side that wraps, so the picture tiles.
float wrappedNoise(float u, float v, int cells) {
    auto corner = [cells](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(((x % cells) + cells) % cells) * 73856093u ^
                          static_cast<std::uint32_t>(((y % cells) + cells) % cells) * 19349663u ^
                          static_cast<std::uint32_t>(cells) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h % 1024u) / 1023.0f;
    };
    const float x = u * static_cast<float>(cells);
    const float y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float fx = smooth(x - static_cast<float>(x0));
    const float fy = smooth(y - static_cast<float>(y0));
    const float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * fx;
    const float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Cloud cover that tiles across the sky: its brightness is how much of the sky a cloud hides,
// with clear gaps between soft-edged clouds.
Rgb clouds(float u, float v) {
    const float n = 0.55f * wrappedNoise(u, v, 4) + 0.3f * wrappedNoise(u, v, 8) +
                    0.15f * wrappedNoise(u, v, 16);
    const auto cover = static_cast<std::uint8_t>(std::clamp((n - 0.5f) * 3.0f, 0.0f, 1.0f) * 255);
    return Rgb{cover, cover, cover};
}

const std::map<std::string, std::function<Rgb(float, float)>>& painters() {
    static const std::map<std::string, std::function<Rgb(float, float)>> table = {
        {"PoliceCarBlue", [](float u, float v) { return carSkin(u, v, blue, white, false); }},
        {"PoliceCarWhite", [](float u, float v) { return carSkin(u, v, white, navy, false); }},
        {"PoliceCarStripe", [](float u, float v) { return carSkin(u, v, navy, black, true); }},
        {"PoliceRoboBlue", [](float u, float v) { return roboSkin(u, v, blue, white, false); }},
        {"PoliceRoboWhite", [](float u, float v) { return roboSkin(u, v, white, navy, false); }},
        {"PoliceRoboStripe", [](float u, float v) { return roboSkin(u, v, navy, gold, true); }},
        {"road", road},
        {"conveyor_belt", conveyor},
        {"clouds", clouds},
    };
    return table;
}

}  // namespace

TextureImage proceduralTexture(const std::string& name) {
    if (const auto found = painters().find(name); found != painters().end())
        return paint(found->second);
    const auto prop = propPainters().find(name);
    return prop == propPainters().end() ? TextureImage() : paint(prop->second);
}

}  // namespace platform
