/*
 * Prepares pictures for smooth filtering: one function multiplies colours by alpha, the other
 * shrinks by averaging areas. Shrinking works one axis at a time, with weights worked out once per
 * axis and shared by all its rows or columns. It averages the four channels alike, so it needs its
 * input premultiplied, or the colour of clear pixels would bleed into the edges.
 */
#include "app/render/ui/PictureScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

// How much of each source pixel along one axis falls into each of COUNT target pixels: the
// weights of target I start at first[I].
struct Spans {
    std::vector<int> first;
    std::vector<std::vector<float>> weights;
};

// From 3 pixels to 2 the step is 1.5: target 0 takes source 0 and half of source 1, with weights
// 0.667 and 0.333, and target 1 starts at source 1 with 0.333 and 0.667. The weights of a target
// add up to one, apart from rounding.
Spans spans(int from, int to) {
    Spans s;
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float start = static_cast<float>(i) * step, end = start + step;
        const int firstPixel = static_cast<int>(std::floor(start));
        std::vector<float> w;
        // The test against the source size matters at the last target, whose end may round to just
        // past the final pixel.
        for (int p = firstPixel; p < from && static_cast<float>(p) < end; ++p) {
            const float covered =
                std::min(end, static_cast<float>(p + 1)) - std::max(start, static_cast<float>(p));
            w.push_back(covered / step);
        }
        s.first.push_back(firstPixel);
        s.weights.push_back(std::move(w));
    }
    return s;
}

}  // namespace

platform::TextureImage premultiplied(const platform::TextureImage& picture) {
    platform::TextureImage out = picture;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const int alpha = out.rgba[i + 3];
        // Adding 127 rounds to the nearest value instead of down: 200 at alpha 127 is 99.6 and
        // becomes 100.
        for (std::size_t c = 0; c < 3; ++c)
            out.rgba[i + c] = static_cast<std::uint8_t>((out.rgba[i + c] * alpha + 127) / 255);
    }
    return out;
}

platform::TextureImage shrunk(const platform::TextureImage& picture, int width, int height) {
    // A size beyond the picture's is cut back to it, so nothing is ever enlarged. The picture
    // needs at least one pixel each way for these bounds to hold.
    width = std::clamp(width, 1, picture.width);
    height = std::clamp(height, 1, picture.height);
    if (width == picture.width && height == picture.height) return picture;
    const Spans across = spans(picture.width, width), down = spans(picture.height, height);
    // Across first, into floats, then down.
    std::vector<float> rows(static_cast<std::size_t>(width * picture.height) * 4, 0.0f);
    // The buffer between the passes has the new width but still the old height.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < width; ++x) {
            float* into = &rows[(static_cast<std::size_t>(y) * width + x) * 4];
            const auto& w = across.weights[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < w.size(); ++k) {
                const std::uint8_t* p =
                    picture.at(across.first[static_cast<std::size_t>(x)] + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) into[c] += w[k] * p[c];
            }
        }
    platform::TextureImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const auto& w = down.weights[static_cast<std::size_t>(y)];
            for (std::size_t k = 0; k < w.size(); ++k) {
                const int row = down.first[static_cast<std::size_t>(y)] + static_cast<int>(k);
                const float* p = &rows[(static_cast<std::size_t>(row) * width + x) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += w[k] * p[c];
            }
            std::uint8_t* to = out.at(x, y);
            // Values are rounded only here, after both passes, so the error does not build up. The
            // clamp catches sums that float arithmetic carries slightly out of range.
            for (int c = 0; c < 4; ++c)
                to[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
        }
    return out;
}

}  // namespace app
