#pragma once
#include <functional>

#include "app/render/ui/Quad.h"
#include "platform/render/TextureImage.h"

namespace app {

// Pictures drawn in code from signed distances (negative inside a shape), smoothed over a
// pixel: the UI's sprites and icons.
float roundedBoxDistance(float x, float y, float halfWidth, float halfHeight, float radius);
float segmentDistance(float px, float py, float ax, float ay, float bx, float by);

// Paints over the picture where SHAPE (a signed distance at a pixel centre) is inside, in the
// colour SHADE gives for the row (0 at the top, 1 at the foot).
void paint(platform::TextureImage& image, const std::function<Rgba(float)>& shade,
           const std::function<float(float, float)>& shape);
void paint(platform::TextureImage& image, const Rgba& colour,
           const std::function<float(float, float)>& shape);

Rgba lerp(const Rgba& a, const Rgba& b, float t);

}  // namespace app
