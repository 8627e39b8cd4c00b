/*
 * Loads, checks and runs calls that scene data names by class and operation. Loading verifies a
 * binding against its target and keeps the names as text; invoke looks them up again through
 * callOperation, which repeats the check before it runs anything. Problems travel as a text that
 * is empty on success: loading throws it as a LoadError, while invoke only logs it. Built-in
 * operations are looked for before registered classes.
 */
#include "platform/core/Binding.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneJson.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// An operation that belongs to no component. The run functions read their argument and target
// without testing them, so they must be reached through callOperation, which has checked both by
// then.
struct BuiltInOperation {
    const char* className;
    const char* name;
    ArgKind argument;
    bool needsTarget;
    void (*run)(Engine&, SceneObject*, const Value&);
};

const BuiltInOperation builtIns[] = {
    {"SceneObject", "SetActive", ArgKind::Bool, true,
     [](Engine&, SceneObject* target, const Value& v) { target->setActive(*v.as<bool>()); }},
    {"SceneObject", "Remove", ArgKind::None, true,
     [](Engine& engine, SceneObject* target, const Value&) { engine.remove(*target); }},
    {"Engine", "SetTimeScale", ArgKind::Float, false,
     [](Engine& engine, SceneObject*, const Value& v) {
         // The starting 1 is only a fallback, since an argument that is neither int nor float has
         // been turned away before this runs.
         float scale = 1.0f;
         v.toFloat(scale);
         engine.setTimeScale(scale);
     }},
    {"Engine", "LoadScene", ArgKind::Text, false,
     [](Engine& engine, SceneObject*, const Value& v) {
         engine.scenes().request(*v.as<std::string>());
     }},
};

const BuiltInOperation* findBuiltIn(const std::string& className, const std::string& name) {
    for (auto& op : builtIns)
        if (className == op.className && name == op.name) return &op;
    return nullptr;
}

// Tells a wrong operation on a built-in class from a class nobody knows, so that the error text
// names the right mistake.
bool isBuiltInClass(const std::string& className) {
    for (auto& op : builtIns)
        if (className == op.className) return true;
    return false;
}

// Compares the stored type strictly, with one widening: an int also fits a Float operation, so 2
// and 2.5 both suit SetTimeScale, while 2.5 does not fit an Int one.
bool argumentFits(ArgKind kind, const Value& v) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(v.data);
        case ArgKind::Int:
            return v.as<int>() != nullptr;
        case ArgKind::Float:
            return v.as<int>() || v.as<float>();
        case ArgKind::Bool:
            return v.as<bool>() != nullptr;
        case ArgKind::Text:
            return v.as<std::string>() != nullptr;
        case ArgKind::Object:
        // Only the shape is judged here. Whether the object really carries the wanted component is
        // found out when the operation converts the argument.
        case ArgKind::Component:
            return v.as<ObjectRef>() || v.as<AnyComponentRef>() ||
                   std::holds_alternative<std::monostate>(v.data);
    }
    return false;
}

// Turns the JSON of an argument into the Value type it will be checked as; a missing "arg" never
// gets here and leaves the argument none.
Value argumentFromJson(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return j.get<bool>();
    // Must come before the general number test, which is true for integers too: 3 stays an int,
    // while 3.0 becomes a float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_object() && j.contains("ref")) {
        SceneObject* owner = loadComponentOwner(j, ctx);
        // A reference without "class" means the object itself; with one, the component has to be
        // on that object already, or the load fails.
        if (!j.contains("class")) return ObjectRef(owner);
        const std::string className = j["class"].get<std::string>();
        Component* component = owner->componentByClass(className);
        if (!component) throw LoadError("object '" + owner->name() + "' carries no " + className);
        return AnyComponentRef{ObjectRef(owner), component};
    }
    failField("an argument (number, bool, text or {\"ref\": id})", j);
}

}  // namespace

std::string checkOperation(const std::string& className, const std::string& operation,
                           const Value& argument) {
    ArgKind kind;
    if (auto* builtIn = findBuiltIn(className, operation)) {
        kind = builtIn->argument;
    } else {
        const ClassInfo* info = ClassRegistry::instance().find(className);
        // The registry is asked even for a built-in class name, so this message appears only when
        // no registered class has that name either.
        if (!info && isBuiltInClass(className))
            return className + " has no operation '" + operation + "'";
        if (!info) return "unknown class '" + shownText(className) + "'";
        const OperationInfo* op = info->operation(operation);
        if (!op) return className + " has no operation '" + operation + "'";
        kind = op->argument;
    }
    if (!argumentFits(kind, argument))
        return className + "." + operation + " takes " + argKindName(kind) + ", got " +
               shownText(formatValue(argument));
    return {};
}

std::string callOperation(Engine& engine, SceneObject* target, const std::string& className,
                          const std::string& operation, const Value& argument) {
    // Checked on every call, because the names may come from callers that never went through
    // loading.
    if (std::string problem = checkOperation(className, operation, argument); !problem.empty())
        return problem;
    if (auto* builtIn = findBuiltIn(className, operation)) {
        if (builtIn->needsTarget && !target) return className + "." + operation + " needs a target";
        builtIn->run(engine, target, argument);
        return {};
    }
    if (!target) return className + "." + operation + " needs a target";
    Component* component = target->componentByClass(className);
    if (!component) return "object '" + target->name() + "' carries no " + className;
    // The operation is known to exist from the check above, but its call can still refuse: an
    // object reference fits a Component argument by kind, yet fails if that object has no such
    // component.
    if (!component->classInfo().operation(operation)->call(*component, argument))
        return className + "." + operation + " cannot take " + formatValue(argument);
    return {};
}

void Binding::invoke(Engine& engine) const {
    SceneObject* object = target.get();
    // An id with no object behind it is a target that is gone, which is no error and is not
    // logged. With no id, as for Engine calls, the call goes on.
    if (target.id() && !object) return;  // the target has died
    std::string problem = callOperation(engine, object, className, operation, argument);
    if (!problem.empty()) logLine("binding not run: " + problem);
}

void FieldCodec<Binding>::load(const nlohmann::json& j, Binding& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("class") || !j.contains("op"))
        failField("a binding {\"target\", \"class\", \"op\", \"arg\"}", j);
    // Filled aside and moved out at the end, so an error thrown on the way leaves the caller's
    // binding as it was.
    Binding b;
    const nlohmann::json target = j.value("target", nlohmann::json());
    FieldCodec<ObjectRef>::load(target, b.target, ctx);
    b.className = j["class"].get<std::string>();
    b.operation = j["op"].get<std::string>();
    if (j.contains("arg")) b.argument = argumentFromJson(j["arg"], ctx);
    // Checking at load makes a misspelt operation or a wrong argument stop the scene from loading
    // rather than show up at the first click.
    if (std::string problem = checkOperation(b.className, b.operation, b.argument);
        !problem.empty())
        throw LoadError(problem);
    const bool builtInWithoutTarget = b.className == "Engine";
    if (!builtInWithoutTarget) {
        SceneObject* object = b.target.get();
        if (!object) throw LoadError(b.className + "." + b.operation + " needs a target");
        // A SceneObject operation acts on the target itself, so only other classes need a matching
        // component on it.
        if (b.className != "SceneObject" && !object->componentByClass(b.className))
            throw LoadError("object '" + object->name() + "' carries no " + b.className);
    }
    out = std::move(b);
}

// A readable form for display, not for loading back: the target is left out, and without an
// argument so are the brackets, as in SceneObject.Remove.
Value FieldCodec<Binding>::get(const Binding& b) {
    std::string text = b.className + "." + b.operation;
    if (!std::holds_alternative<std::monostate>(b.argument.data))
        text += "(" + formatValue(b.argument) + ")";
    return text;
}

}  // namespace platform
