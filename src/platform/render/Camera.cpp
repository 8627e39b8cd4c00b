/*
 * Looks up the camera a frame is seen from, passing over tagged objects whose camera is missing or
 * disabled.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Camera* Camera::main(const Engine& engine) {
    for (auto* object : engine.findAllWithTag("MainCamera"))
        if (auto* camera = object->getComponent<Camera>(); camera && camera->enabled())
            return camera;
    return nullptr;
}

}  // namespace platform
