/*
 * Reads one transition from JSON into a local value and hands it over only once all checks pass,
 * so a failed load leaves the target unchanged.
 */
#include "platform/anim/AnimatorTransition.h"

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<AnimatorTransition>::load(const nlohmann::json& j, AnimatorTransition& out,
                                          LoadContext& ctx) {
    if (!j.is_object() || !j.contains("to")) failField("a transition {\"to\", ...}", j);
    // Unknown keys are errors, so a misspelt "atend" cannot quietly drop a condition.
    for (auto& [key, value] : j.items())
        if (key != "from" && key != "to" && key != "bool" && key != "value" && key != "trigger" &&
            key != "atEnd")
            throw LoadError("a transition has no '" + key + "'");
    AnimatorTransition t;
    FieldCodec<std::string>::load(j["to"], t.to, ctx);
    if (j.contains("from")) FieldCodec<std::string>::load(j["from"], t.from, ctx);
    if (j.contains("bool")) FieldCodec<std::string>::load(j["bool"], t.boolName, ctx);
    if (j.contains("value")) FieldCodec<bool>::load(j["value"], t.value, ctx);
    if (j.contains("trigger")) FieldCodec<std::string>::load(j["trigger"], t.trigger, ctx);
    if (j.contains("atEnd")) FieldCodec<bool>::load(j["atEnd"], t.atEnd, ctx);
    // "from" alone is not enough: without one of these three the transition would be taken at the
    // first step in that state.
    if (t.boolName.empty() && t.trigger.empty() && !t.atEnd)
        throw LoadError("a transition to '" + t.to + "' needs a bool, a trigger or atEnd");
    out = std::move(t);
}

}  // namespace platform
