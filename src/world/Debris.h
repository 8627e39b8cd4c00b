#pragma once
#include <string>

namespace platform {
class SceneObject;
}

namespace game {

// How long the wreck of an enemy or a traffic vehicle stays where it died.
inline constexpr double debrisLifeSeconds = 5.0;

// Places a copy of PIECES at the world pose of WRECK and has it removed after its life.
void leaveDebris(const platform::SceneObject& wreck, const std::string& pieces);

}  // namespace game
