#pragma once
#include <map>

#include "platform/nav/Navigator.h"

namespace testing_support {

// A navigator for unit tests: no mesh, every point walkable, agents walk straight at their
// destination at their speed and stop at their distance. It counts the plans it is asked for.
class StraightLineNavigator : public platform::Navigator {
public:
    int plans = 0;

    bool build(const platform::NavGeometry&) override { return true; }
    void clear() override { agents_.clear(); }
    std::vector<platform::Vec3> findPath(const platform::Vec3& from,
                                         const platform::Vec3& to) const override {
        return {from, to};
    }
    std::optional<platform::Vec3> nearestPoint(const platform::Vec3& point, float,
                                               float) const override {
        return point;
    }
    platform::AgentId addAgent(const platform::Vec3& position,
                               const platform::AgentSettings& settings) override;
    void removeAgent(platform::AgentId agent) override { agents_.erase(agent); }
    void setSettings(platform::AgentId agent, const platform::AgentSettings& settings) override;
    void setDestination(platform::AgentId agent, const platform::Vec3& destination) override;
    void place(platform::AgentId agent, const platform::Vec3& position) override;
    platform::AgentState state(platform::AgentId agent) const override;
    void update(float seconds) override;

private:
    struct Walker {
        platform::AgentSettings settings;
        platform::AgentState state;
        std::optional<platform::Vec3> destination;
    };
    std::map<platform::AgentId, Walker> agents_;
    platform::AgentId next_ = 1;
};

}  // namespace testing_support
