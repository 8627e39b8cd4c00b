/*
 * Keeps one record per agent in a map and does all walking in update. The setters and place only
 * change that record; update turns a destination into a velocity and a new position, which state
 * hands back. An unknown id is ignored, or gives a default state.
 */
#include "StraightLineNavigator.h"

#include <algorithm>

namespace testing_support {

using platform::Vec3;

platform::AgentId StraightLineNavigator::addAgent(const Vec3& position,
                                                  const platform::AgentSettings& settings) {
    Walker& walker = agents_[next_];
    walker.settings = settings;
    walker.state.position = position;
    walker.state.onMesh = true;
    return next_++;
}

void StraightLineNavigator::setSettings(platform::AgentId agent,
                                        const platform::AgentSettings& settings) {
    if (auto it = agents_.find(agent); it != agents_.end()) it->second.settings = settings;
}

void StraightLineNavigator::setDestination(platform::AgentId agent, const Vec3& destination) {
    // Counted before the lookup, so a request for an unknown agent counts too.
    ++plans;
    if (auto it = agents_.find(agent); it != agents_.end()) {
        it->second.destination = destination;
        it->second.state.path = platform::PathStatus::Complete;
    }
}

void StraightLineNavigator::place(platform::AgentId agent, const Vec3& position) {
    if (auto it = agents_.find(agent); it != agents_.end()) it->second.state.position = position;
}

platform::AgentState StraightLineNavigator::state(platform::AgentId agent) const {
    auto it = agents_.find(agent);
    return it == agents_.end() ? platform::AgentState{} : it->second.state;
}

void StraightLineNavigator::update(float seconds) {
    for (auto& [id, walker] : agents_) {
        // Reset first, so an agent with no destination or already close enough reports zero
        // velocity.
        walker.state.velocity = Vec3(0.0f);
        if (!walker.destination) continue;
        const Vec3 to = *walker.destination - walker.state.position;
        const float left = glm::length(to) - walker.settings.stoppingDistance;
        if (left <= 0.0f) continue;
        // The last step is cut to what is left: with 0.3 to go at speed 4 over 0.1 s, it moves
        // 0.3, not 0.4, and reports a velocity of 3.
        const float step = std::min(left, walker.settings.maxSpeed * seconds);
        walker.state.velocity = glm::normalize(to) * (step / seconds);
        walker.state.position += glm::normalize(to) * step;
    }
}

}  // namespace testing_support
