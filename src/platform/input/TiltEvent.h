#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/input/InputListening.h"

namespace platform {

// Scene wiring for tilt steering: runs its bindings at each new reading of the device's
// acceleration, while it is active and enabled.
class TiltEvent : public InputListening {
public:
    static void describe(ClassBuilder<TiltEvent>& c);

    std::vector<Binding> bindings;

    void accelerationRead(const Vec3&) override {
        const std::vector<Binding> calls = bindings;
        for (auto& binding : calls) binding.invoke(engine());
    }
};

}  // namespace platform
