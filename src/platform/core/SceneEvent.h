#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Binding.h"

namespace platform {

// Scene wiring without game code: runs its bindings at start-up or each time its object
// is enabled, after an optional delay of game time (cancelled if the object goes inactive).
class SceneEvent : public Behaviour {
public:
    static void describe(ClassBuilder<SceneEvent>& c);

    std::string when = "start";  // "start" or "enable"
    float delay = 0.0f;
    std::vector<Binding> bindings;

    void start() override;
    void onEnable() override;
    void Fire();

private:
    Sequence fireAfterDelay();
    void begin();
};

}  // namespace platform
