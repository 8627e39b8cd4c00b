#pragma once

namespace game {

void registerFlowClasses();

}  // namespace game
