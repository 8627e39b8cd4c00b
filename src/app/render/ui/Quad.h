#pragma once

namespace app {

// A part of a texture, in 0..1 texture coordinates, v from the top row.
struct TextureRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// Pictures drawn as they are, untinted.
inline constexpr Rgba opaqueWhite{};

}  // namespace app
