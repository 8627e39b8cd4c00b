#pragma once

namespace game {

void registerLevelClasses();

}  // namespace game
