#pragma once

namespace app {

// Adds every behaviour class of the game to the class registry and connects the hooks
// by which one game folder reaches another through the platform (once per process).
void registerGameClasses();

}  // namespace app
