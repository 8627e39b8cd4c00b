#pragma once
#include <string>

#include "app/scenario/Target.h"
#include "app/scenario/TargetResolver.h"

namespace platform {
class Component;
class SceneObject;
}  // namespace platform

namespace app {

// A property of a scene object, as scripts read and set it: .active, .position, .child[k],
// and those of the UI element or audio source it carries (.text, .fill, .playing ...).
// SELF is the component the path went through, if any: its own .enabled, and the element
// itself when it is one. INDEX is the [k] of .child[k].
Resolved property(platform::SceneObject& object, platform::Component* self, const std::string& name,
                  const TargetStep* index);

// Whether the property takes a [k] right after it.
bool takesIndex(const std::string& name);

}  // namespace app
