/*
 * Looks up component classes by name or C++ type, and the fields, operations, sequences and
 * statics in their records. byName_ owns the records and byType_ points at the same ones, so both
 * ways lead to one ClassInfo. A failed lookup gives null. registeredClassName turns a type into
 * readable text, falling back on the demangled C++ name when the type has no record.
 */
#include "platform/core/ClassRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {
// Scans in order, so the first of two items with the same name wins. The result points into the
// vector and lasts only until that vector is changed.
template <class Item>
const Item* findNamed(const std::vector<Item>& items, const std::string& name) {
    for (auto& item : items)
        if (item.name == name) return &item;
    return nullptr;
}
}  // namespace

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "true or false";
        case ArgKind::Text: return "a text";
        case ArgKind::Object: return "an object";
        case ArgKind::Component: return "a component";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

const FieldInfo* ClassInfo::field(const std::string& n) const { return findNamed(fields, n); }
const OperationInfo* ClassInfo::operation(const std::string& n) const {
    return findNamed(operations, n);
}
const SequenceInfo* ClassInfo::sequence(const std::string& n) const {
    return findNamed(sequences, n);
}
// Operations without a member key are passed over, so an empty key finds nothing instead of the
// first operation that lacks one.
const OperationInfo* ClassInfo::operationFor(const std::string& member) const {
    for (auto& op : operations)
        if (!op.member.empty() && op.member == member) return &op;
    return nullptr;
}
const SequenceInfo* ClassInfo::sequenceFor(const std::string& member) const {
    for (auto& s : sequences)
        if (s.member == member) return &s;
    return nullptr;
}
const StaticFieldInfo* ClassInfo::staticField(const std::string& n) const {
    return findNamed(statics, n);
}

ClassRegistry& ClassRegistry::instance() {
    // Built on the first call, so code running during static initialization can already use it.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// An unknown class and an unknown field both give null.
const StaticFieldInfo* ClassRegistry::findStatic(const std::string& className,
                                                 const std::string& field) const {
    const ClassInfo* info = find(className);
    return info ? info->staticField(field) : nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::classes() const {
    std::vector<const ClassInfo*> all;
    all.reserve(byName_.size());
    for (const auto& [name, info] : byName_) all.push_back(info.get());
    // The hash map has no dependable order; sorting by name gives callers a stable list.
    std::sort(all.begin(), all.end(),
              [](const ClassInfo* a, const ClassInfo* b) { return a->name < b->name; });
    return all;
}

std::string registeredClassName(std::type_index type) {
    if (const ClassInfo* info = ClassRegistry::instance().find(type)) return info->name;
    // A base class that is never registered (Collider, DrivenVehicle) goes by its own name,
    // not the compiler's mangled one.
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. A status other
    // than 0 means there is no result, and the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 ? demangled.get() : type.name();
    // Keeps what follows the last scope mark: "platform::Collider" becomes "Collider".
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void ClassRegistry::resetAllStatics() const {
    // An empty std::function throws when called, hence the test. The map's order is unspecified,
    // so one class's reset must not depend on another's.
    for (auto& [name, info] : byName_)
        if (info->resetStatics) info->resetStatics();
}

}  // namespace platform
