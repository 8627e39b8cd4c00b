#pragma once
#include <string>

namespace platform {

class SceneObject;

// A service of a run that takes part in the frame without being a component: input and
// advert callbacks at the frame's start, a physics world at each fixed step, the store's
// commit at the frame's end.
class FrameService {
public:
    virtual ~FrameService() = default;
    // Step 1 of the frame; real seconds since the previous frame.
    virtual void beginFrame(double /*realSeconds*/) {}
    // Step 3: advance the world by one fixed step, then hand out contacts.
    virtual void fixedStep(double /*seconds*/) {}
    // Step 8: the scene is about to be replaced.
    virtual void sceneUnloading() {}
    // Step 8: the old scene is gone and NAME's objects are built, before any of their moments.
    virtual void sceneStarting(const std::string& /*name*/) {}
    // A scene has loaded: its objects have had their creation and enable moments.
    virtual void sceneLoaded() {}
    // OBJECT was given another parent (whether or not that changed its activity).
    virtual void objectReparented(SceneObject& /*object*/) {}
    // After step 8: the frame is over.
    virtual void endFrame() {}
};

}  // namespace platform
