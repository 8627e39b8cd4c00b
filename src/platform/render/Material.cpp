/*
 * Binds the material's fields to the string names they are registered under, apart from the C++
 * member names.
 */
#include "platform/render/Material.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void Material::describe(ClassBuilder<Material>& c) {
    c.field("mainTexture", &Material::mainTexture)
        .field("color", &Material::color)
        .field("textureOffset", &Material::textureOffset)
        .field("emission", &Material::emission);
}

}  // namespace platform
