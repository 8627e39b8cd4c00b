#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The level intro's camera flight: along the played level's path, whose children are its
// waypoints in order, past the level's landmark and enemy groups to the last one, behind the
// car. The camera passes through each waypoint looking the way it faces, on a smooth curve,
// slow at the start and the end, and rests on the last once the flight's time is over. It
// works the main camera's Camera on its own object, which the scene leaves off.
class IntroFlyOver : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<IntroFlyOver>& c);

    std::vector<platform::ObjectRef> paths;  // one per level
    float seconds = 6.0f;

    void start() override;
    void lateUpdate() override;

private:
    void place(float share);

    const platform::SceneObject* path_ = nullptr;
    float elapsed_ = 0.0f;
};

}  // namespace game
