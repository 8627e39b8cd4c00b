#pragma once
#include <map>
#include <optional>
#include <string>

#include "app/scenario/ScenarioSession.h"

namespace monkey {

// What must hold after every event, whatever was played: cash never negative, ownership and
// upgrade flags 0 or 1, levels, the selection and the chest counters in range, and at most
// one outcome per level. A stored value the monkey wrote itself (MONKEY_STORED, key to value
// as written) is not held against the game. Returns what is broken.
std::optional<std::string> brokenInvariant(app::ScenarioSession& session,
                                           const std::map<std::string, std::string>& monkeyStored);

}  // namespace monkey
