#pragma once

namespace game {

void registerGarageClasses();

}  // namespace game
