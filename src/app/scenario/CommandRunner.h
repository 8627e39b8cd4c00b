#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "app/scenario/Script.h"

namespace app {

class ScenarioSession;

// Runs one command of a script. Returns the failure of an expectation that does not hold
// ("expected … got …"), nothing when the line passes; throws ScriptError when the line
// cannot run. `print` writes to OUT after WHERE ("FILE:LINE").
std::optional<std::string> runCommand(ScenarioSession& session, const Command& command,
                                      std::ostream& out, const std::string& where);

}  // namespace app
