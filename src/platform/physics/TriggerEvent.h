#pragma once
#include <string>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace platform {

// Scene wiring next to a trigger volume: runs its bindings each time a body whose object
// carries `tag` enters the volume (a collider without a body counts by its own object).
class TriggerEvent : public Component {
public:
    static void describe(ClassBuilder<TriggerEvent>& c);

    std::string tag;
    std::vector<Binding> bindings;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace platform
