/*
 * Links a component to its engine and class record, and keeps onEnable and onDisable paired
 * through live_.
 */
#include "platform/core/Component.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::className() const { return info_->name; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake() or under an inactive object only the flag changes; Engine::enableComponent
    // can call onEnable later.
    if (enabled && created_ && !live_ && object_->activeInHierarchy()) {
        live_ = true;
        onEnable();
    } else if (!enabled && live_) {
        live_ = false;
        onDisable();
    }
}

}  // namespace platform
