/*
 * Registers an image's fields; fill bypasses setFill() here, and fill() clamps it when read.
 */
#include "platform/ui/UIImage.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void UIImage::describe(ClassBuilder<UIImage>& c) {
    c.field("sprite", &UIImage::sprite)
        .field("fill", &UIImage::fill_)
        .field("color", &UIImage::color)
        .field("alpha", &UIImage::alpha);
}

}  // namespace platform
