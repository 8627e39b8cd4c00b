/*
 * Runs each fixed step over raw agent pointers it does not own, so an agent has to leave before it
 * is destroyed.
 */
#include "platform/nav/Navigation.h"

#include <algorithm>

#include "platform/nav/NavAgent.h"

namespace platform {

Navigation::Navigation(std::unique_ptr<Navigator> navigator) : navigator_(std::move(navigator)) {}

void Navigation::fixedStep(double seconds) {
    // Every agent reports before the one update, so none is moved against a neighbour's stale
    // position.
    for (auto* agent : agents_) agent->beforeStep(*navigator_);
    navigator_->update(static_cast<float>(seconds));
    for (auto* agent : agents_) agent->afterStep(*navigator_, static_cast<float>(seconds));
}

void Navigation::sceneUnloading() {
    agents_.clear();
    navigator_->clear();
}

void Navigation::join(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void Navigation::leave(NavAgent& agent) { std::erase(agents_, &agent); }

}  // namespace platform
