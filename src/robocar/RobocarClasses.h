#pragma once

namespace game {

void registerRobocarClasses();

}  // namespace game
