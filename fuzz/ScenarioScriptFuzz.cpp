// Feeds arbitrary text to the scenario-script parser: every input must parse or fail with a
// ScriptError naming its line, never crash or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/GameRun.h"
#include "app/scenario/Script.h"
#include "app/scenario/ScriptError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (app::registerAllClasses(), true);
    (void)registered;
    try {
        app::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const app::ScriptError&) {
        // Refused with its line: what a bad script should get.
    }
    return 0;
}
