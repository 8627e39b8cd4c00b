#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

using Texel = std::array<std::uint8_t, 3>;
using TexturePainter = std::function<Texel(float u, float v)>;

// Whether VALUE lies in [LOW, HIGH): the bands and cells the painters draw.
inline bool within(float value, float low, float high) { return value >= low && value < high; }

// The pictures of the street and setting props: facades (storeys of windows, a ground floor
// with doors, glass walls, lit windows at night), container ribs, paving and the hazard band
// of a level's edge. u and v run 0..1 from the top left. The light parts of a tinted picture
// are near white, so the material's colour paints them.
const std::map<std::string, TexturePainter>& propPainters();

}  // namespace platform
