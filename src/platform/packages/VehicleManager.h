#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {

// The second vehicle package's vehicle manager: of the vehicles it lists, one is in play.
// At start-up it switches every listed vehicle off and the one `startingVehicle` numbers on:
// number N is entry N - 1, and a number that names no entry picks the first.
class VehicleManager : public Component {
public:
    static void describe(ClassBuilder<VehicleManager>& c);

    std::vector<ObjectRef> vehicles;

    // The game's hook for the number to start on; with none, vehicle 1.
    static inline std::function<int(Engine&)> startingVehicle;
    // The list position number N stands for.
    static std::size_t entryFor(int number, std::size_t count) {
        return number >= 1 && static_cast<std::size_t>(number) <= count
                   ? static_cast<std::size_t>(number - 1)
                   : 0;
    }

    SceneObject* selected() const { return selected_.get(); }
    void start() override;

private:
    ObjectRef selected_;
};

}  // namespace platform
