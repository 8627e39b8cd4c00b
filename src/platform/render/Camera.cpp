/*
 * Finds the camera the frame is seen from and registers the lens and culling fields by name.
 */
#include "platform/render/Camera.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Camera* Camera::main(const Engine& engine) {
    // A tagged object whose camera is missing or disabled is passed over for the next; callers
    // must handle null.
    for (auto* object : engine.findAllWithTag("MainCamera"))
        if (auto* camera = object->getComponent<Camera>(); camera && camera->enabled())
            return camera;
    return nullptr;
}

void Camera::describe(ClassBuilder<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView)
        .field("farClip", &Camera::farClip)
        .field("layerCullDistances", &Camera::layerCullDistances);
}

}  // namespace platform
