#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/nav/Navigator.h"

namespace platform {

class NavAgent;

// The navigation of one run: its navigator and the agents that walk on it. At each fixed
// step, before the physics world, agents hand over where their bodies are, the navigator
// moves them all at once, and agents put their objects where they walked to; so a kinematic
// body follows its agent in the same step and a dynamic one is driven by it.
class Navigation : public FrameService {
public:
    explicit Navigation(std::unique_ptr<Navigator> navigator);

    Navigator& navigator() { return *navigator_; }
    // Tests walk agents on a navigator of their own; set before a scene loads.
    void useNavigator(std::unique_ptr<Navigator> navigator) { navigator_ = std::move(navigator); }
    void fixedStep(double seconds) override;
    void sceneUnloading() override;

    void join(NavAgent& agent);
    void leave(NavAgent& agent);

private:
    std::unique_ptr<Navigator> navigator_;
    std::vector<NavAgent*> agents_;  // in the order they joined
};

}  // namespace platform
