#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MemberKey.h"
#include "platform/core/Sequence.h"
#include "platform/core/Value.h"

namespace platform {

class Component;
class Engine;
class LoadContext;

// One described field: the same description serves loading, scripts and debugging.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<Value(const Component&)> get;
    std::function<bool(Component&, const Value&)> set;
    // Asked late, once every class is registered: a reference names its class.
    std::function<std::string()> type;
};

enum class ArgKind { None, Int, Float, Bool, Text, Object, Component };
const char* argKindName(ArgKind kind);

struct OperationInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    // Returns false when the argument does not fit the operation.
    std::function<bool(Component&, const Value&)> call;
    std::string member;  // memberKey of the function, when it takes no argument
};

struct SequenceInfo {
    std::string name;
    std::function<Sequence(Component&)> start;
    std::string member;  // memberKey of the function
};

struct StaticFieldInfo {
    std::string name;
    std::function<Value()> get;
    std::function<bool(const Value&)> set;
};

// A run service a class reaches (the store, the adverts): a scene with the class loads only
// in a run that provides it.
struct ServiceUse {
    std::string name;
    std::function<bool(const Engine&)> provided;
};

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<SequenceInfo> sequences;
    std::vector<StaticFieldInfo> statics;
    std::vector<ServiceUse> services;
    std::function<void()> resetStatics;
    unsigned frameMoments = 0;  // bits by FrameMoment

    bool isA(const std::string& className) const { return className == name; }
    const FieldInfo* field(const std::string& fieldName) const;
    const OperationInfo* operation(const std::string& operationName) const;
    const SequenceInfo* sequence(const std::string& sequenceName) const;
    const OperationInfo* operationFor(const std::string& member) const;
    const SequenceInfo* sequenceFor(const std::string& member) const;
    const StaticFieldInfo* staticField(const std::string& fieldName) const;
};

// Every component class the scene data, bindings, timed calls and scripts can name.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // Defined in ClassBuilder.h, which the registering file includes.
    template <class T>
    void add(const std::string& name);
    bool contains(const std::string& name) const { return byName_.count(name) != 0; }
    const ClassInfo* find(const std::string& name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo& of() const {
        return *byType_.at(std::type_index(typeid(T)));
    }
    const StaticFieldInfo* findStatic(const std::string& className,
                                      const std::string& field) const;
    // Every registered class, by name.
    std::vector<const ClassInfo*> classes() const;
    // Puts every class-level static back to its start-of-app value.
    void resetAllStatics() const;

private:
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace platform
