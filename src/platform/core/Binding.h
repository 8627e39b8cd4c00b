#pragma once
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace platform {

class Engine;

// A call of a named operation wired in scene data: buttons, scene events, animation events.
// Besides component operations, two built-in classes exist:
//   SceneObject.SetActive(bool) and SceneObject.Remove() (at the frame's end) on the target
//   object, and
//   Engine.SetTimeScale(float) / Engine.LoadScene(text) with no target.
struct Binding {
    ObjectRef target;
    std::string className;
    std::string operation;
    Value argument;

    // Runs the call; a target that has died makes it do nothing.
    void invoke(Engine& engine) const;
};

// Calls OPERATION of the first component of CLASS on TARGET (or a built-in operation).
// Returns an empty text on success, else why the call could not be made.
std::string callOperation(Engine& engine, SceneObject* target, const std::string& className,
                          const std::string& operation, const Value& argument);

// Checks that CLASS has OPERATION and that ARGUMENT fits it; empty text when it does.
std::string checkOperation(const std::string& className, const std::string& operation,
                           const Value& argument);

template <>
struct FieldCodec<Binding> {
    static std::string typeName() { return "binding"; }
    // {"target": id | null, "class": "GameplayScript", "op": "okBtnClicked", "arg": ...}
    static void load(const nlohmann::json& j, Binding& out, LoadContext& ctx);
    static Value get(const Binding& b);
    static bool set(const Value&, Binding&) { return false; }
};

}  // namespace platform
