#pragma once
#include <vector>

#include "app/render/ui/MinimapDrawer.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace app {

// What the UI pass draws of the scene, found in one walk over its active objects a frame: the
// UI's own objects in scene order, the images floating over the world and the minimap's
// pieces. The lists keep their room between frames, so a frame allocates nothing.
struct DrawnObjects {
    std::vector<const platform::SceneObject*> widgets;   // with a UI rectangle
    std::vector<const platform::SceneObject*> floating;  // with an image and no rectangle
    MinimapPieces minimap;

    void find(const platform::Engine& engine);
};

}  // namespace app
