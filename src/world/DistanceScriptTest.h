#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"

namespace game {

// A distance bar: the distance to `cube` in whole units over the whole-unit distance to
// `cube1` measured at start-up.
class DistanceScriptTest : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<DistanceScriptTest>& c);

    platform::ObjectRef cube;
    platform::ObjectRef cube1;
    float distance = 0.0f;
    platform::Ref<platform::UIImage> fillbar;

    void start() override;
    void update() override;

private:
    int distanceCurrent = 0;
};

}  // namespace game
