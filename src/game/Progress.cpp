#include "game/Progress.h"

#include <algorithm>

namespace game {

int playableLevel(int storedLevel) { return std::clamp(storedLevel, 1, levelCount); }

int playableVehicle(int storedVehicle) {
    return storedVehicle >= 1 && storedVehicle <= vehicleCount ? storedVehicle : 1;
}

int nextProgress(int level) { return std::clamp(level + 1, 1, levelCount + 1); }

}  // namespace game
