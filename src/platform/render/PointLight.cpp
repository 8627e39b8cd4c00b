/*
 * Registers a lamp's colour and range by name with the class builder.
 */
#include "platform/render/PointLight.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void PointLight::describe(ClassBuilder<PointLight>& c) {
    c.field("color", &PointLight::color).field("range", &PointLight::range);
}

}  // namespace platform
