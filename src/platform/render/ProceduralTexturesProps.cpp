#include "platform/render/ProceduralTexturesProps.h"

#include <cmath>

namespace platform {

namespace {

constexpr Texel wall{232, 232, 230};
constexpr Texel paneGlass{58, 72, 92};
constexpr Texel sill{250, 250, 250};
constexpr Texel dark{52, 52, 58};
constexpr Texel nightWall{44, 46, 60};
constexpr Texel lamplight{255, 214, 120};
constexpr Texel hazardYellow{240, 190, 30};

float cell(float t, int count) { return t * count - std::floor(t * count); }
// A fixed pattern over the cells of a grid: whether cell (i, j) is one of the chosen ones.
bool chosen(int i, int j, int oneIn) { return ((i * 7 + j * 13 + i * j * 5) % oneIn) == 0; }

// Three storeys of four windows, each with a sill.
Texel windows(float u, float v) {
    const float cu = cell(u, 4);
    const float cv = cell(v, 3);
    if (within(cu, 0.2f, 0.8f) && within(cv, 0.2f, 0.7f))
        return cu + cv < 0.75f ? Texel{84, 100, 122} : paneGlass;  // a glint in the upper corner
    if (within(cu, 0.16f, 0.84f) && within(cv, 0.7f, 0.78f)) return sill;
    if (cv > 0.95f) return Texel{196, 196, 196};  // the storey line
    return wall;
}

// The ground floor: a door in the middle, a shop window on each side, a sign band over them.
Texel groundFloor(float u, float v) {
    if (v > 0.93f) return Texel{150, 150, 150};  // plinth
    if (within(u, 0.42f, 0.58f) && v > 0.3f) return within(u, 0.45f, 0.55f) ? dark : sill;
    if ((within(u, 0.07f, 0.37f) || within(u, 0.63f, 0.93f)) && within(v, 0.36f, 0.86f))
        return paneGlass;
    if (within(v, 0.08f, 0.22f) && within(u, 0.05f, 0.95f)) return Texel{70, 70, 76};
    return wall;
}

// A glass wall: panes between light mullions, two rows a storey.
Texel curtainWall(float u, float v) {
    const float cu = cell(u, 6);
    const float cv = cell(v, 6);
    if (cu < 0.07f || cv < 0.07f) return Texel{225, 228, 232};
    const auto shade = static_cast<std::uint8_t>(150 + 50 * (1.0f - cv));
    return Texel{shade, static_cast<std::uint8_t>(shade + 15),
                 static_cast<std::uint8_t>(shade + 30)};
}

// Night: a dark wall with some of its windows lit.
Texel litWindows(float u, float v) {
    const float cu = cell(u, 4);
    const float cv = cell(v, 3);
    if (within(cu, 0.2f, 0.8f) && within(cv, 0.2f, 0.7f)) {
        const int i = static_cast<int>(u * 4);
        const int j = static_cast<int>(v * 3);
        return chosen(i, j, 3) || chosen(j, i + 1, 4) ? lamplight : Texel{26, 30, 44};
    }
    return nightWall;
}

Texel litGroundFloor(float u, float v) {
    if (within(u, 0.42f, 0.58f) && v > 0.3f) return Texel{200, 170, 110};
    if ((within(u, 0.07f, 0.37f) || within(u, 0.63f, 0.93f)) && within(v, 0.36f, 0.86f))
        return lamplight;
    if (within(v, 0.08f, 0.22f) && within(u, 0.05f, 0.95f)) return Texel{90, 200, 230};  // sign
    return nightWall;
}

// A container's corrugated side, with its top and bottom rails.
Texel containerRibs(float u, float v) {
    if (v < 0.06f || v > 0.94f) return Texel{168, 168, 168};
    return cell(u, 24) < 0.5f ? Texel{240, 240, 240} : Texel{196, 196, 196};
}

// Paving slabs, four by four, each a little lighter or darker than the next.
Texel paving(float u, float v) {
    const float cu = cell(u, 4);
    const float cv = cell(v, 4);
    if (cu < 0.05f || cv < 0.05f) return Texel{160, 160, 160};
    const bool lighter = chosen(static_cast<int>(u * 4), static_cast<int>(v * 4), 3);
    return lighter ? Texel{240, 240, 240} : Texel{222, 222, 222};
}

// The level's edge: a band of hazard stripes along the top of plain concrete panels.
Texel edgeWall(float u, float v) {
    if (v < 0.4f) return cell(u * 8 + v, 2) < 0.5f ? hazardYellow : Texel{30, 30, 32};
    if (cell(u, 4) < 0.02f) return Texel{120, 122, 126};
    return Texel{168, 170, 174};
}

}  // namespace

const std::map<std::string, TexturePainter>& propPainters() {
    static const std::map<std::string, TexturePainter> table = {
        {"facade_windows", windows},
        {"facade_ground", groundFloor},
        {"facade_curtain", curtainWall},
        {"facade_lit", litWindows},
        {"facade_lit_ground", litGroundFloor},
        {"container_ribs", containerRibs},
        {"paving", paving},
        {"edge_wall", edgeWall},
    };
    return table;
}

}  // namespace platform
