#pragma once

namespace game {

// Adds every behaviour class of the game to the class registry (once per process).
void registerGameClasses();

}  // namespace game
