#pragma once
#include "platform/render/TextureImage.h"

namespace app {

// PICTURE with each colour multiplied by its alpha, as the UI's atlas holds pictures: so
// filtering and shrinking never darken the edge of a shape.
platform::TextureImage premultiplied(const platform::TextureImage& picture);

// A premultiplied PICTURE shrunk to WIDTH x HEIGHT (no larger than it), each pixel the
// average of the area of PICTURE it covers.
platform::TextureImage shrunk(const platform::TextureImage& picture, int width, int height);

}  // namespace app
