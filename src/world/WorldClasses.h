#pragma once

namespace game {

void registerWorldClasses();

}  // namespace game
