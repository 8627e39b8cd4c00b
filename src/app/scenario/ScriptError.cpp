/*
 * Shortens script text for error messages by calling platform::shownText.
 */
#include "app/scenario/ScriptError.h"

#include "platform/core/SceneJson.h"

namespace app {

std::string shownToken(std::string_view text) { return platform::shownText(text); }

}  // namespace app
