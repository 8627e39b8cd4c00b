/*
 * Turns signed distances into smooth-edged pixels. The painter samples a shape at each pixel's
 * centre, makes coverage of the distance and blends the colour over what the picture already
 * holds, so successive calls build up layers. Colours are stored unmultiplied by alpha.
 */
#include "app/render/ui/Painting.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Coverage of a shape from its signed distance (negative inside), smoothed over a pixel.
float coverage(float distance) { return clamp01(0.5f - distance); }

}  // namespace

// The box is centred on the origin. It is shrunk by the radius, measured as a sharp box and grown
// back, which rounds the corners. For half sides 20 and 13 and radius 1, the point (23, 0) gives
// qx 4 and qy -12, so the distance is 4 - 1 = 3.
float roundedBoxDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - halfWidth + radius;
    const float qy = std::abs(y) - halfHeight + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    // The nearest point's share of the way from a to b, held to the segment's ends. The two ends
    // must differ, as the squared length divides.
    const float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

void paint(platform::TextureImage& image, const std::function<Rgba(float)>& shade,
           const std::function<float(float, float)>& shape) {
    for (int y = 0; y < image.height; ++y) {
        const Rgba colour = shade(static_cast<float>(y) / static_cast<float>(image.height));
        for (int x = 0; x < image.width; ++x) {
            const float a = coverage(shape(x + 0.5f, y + 0.5f)) * colour.a;
            if (a <= 0.0f) continue;
            std::uint8_t* p = image.at(x, y);
            const float below = p[3] / 255.0f;
            const float out = a + below * (1.0f - a);
            const float mix[3] = {colour.r, colour.g, colour.b};
            for (int c = 0; c < 3; ++c) {
                const float under = p[c] / 255.0f;
                // Dividing by the new alpha undoes the weighting, and skipping zero coverage above
                // keeps that alpha from being zero. White at half coverage over opaque black gives
                // alpha 1 and a value of 0.5, stored as 128.
                const float value = (mix[c] * a + under * below * (1.0f - a)) / out;
                p[c] = static_cast<std::uint8_t>(std::lround(clamp01(value) * 255.0f));
            }
            p[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
        }
    }
}

void paint(platform::TextureImage& image, const Rgba& colour,
           const std::function<float(float, float)>& shape) {
    paint(
        image, [&](float) { return colour; }, shape);
}

Rgba lerp(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace app
