/*
 * Turns a component class's description of itself into the ClassInfo that loading, bindings, timed
 * calls and scripts work from. ClassRegistry::add creates the info, lets T::describe fill it
 * through a ClassBuilder, and then files it by type and by name. Each described member is wrapped
 * in a function that takes a plain Component and casts it to T, so callers need not know the
 * class. Arguments pass through ArgTraits, which gives the kind an operation announces and the
 * conversion made at the call.
 */
#pragma once
#include <string>
#include <type_traits>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// The argument of an operation called by name, converted from a binding or a script.
template <class A, class Enable = void>
struct ArgTraits;

// In each specialisation, from returns false when the value does not convert, and the operation is
// then not run.
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static bool from(const Value& v, int& out) { return v.toInt(out); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static bool from(const Value& v, float& out) { return v.toFloat(out); }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool from(const Value& v, bool& out) { return FieldCodec<bool>::set(v, out); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static bool from(const Value& v, std::string& out) {
        return FieldCodec<std::string>::set(v, out);
    }
};
template <>
struct ArgTraits<SceneObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static bool from(const Value& v, SceneObject*& out) {
        // An argument of none is accepted and hands the operation a null pointer, so such
        // operations must expect null; another value that yields no object is refused.
        out = v.object();
        return out != nullptr || v.isNone();
    }
};
template <class C>
struct ArgTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr ArgKind kind = ArgKind::Component;
    static bool from(const Value& v, C*& out) {
        out = nullptr;
        // A component reference is used directly if it is a C. Otherwise the value's object is
        // searched for one, so a binding may name just the object. Unlike an object argument, a
        // null result is refused.
        if (auto r = v.as<AnyComponentRef>()) out = dynamic_cast<C*>(r->get());
        if (!out)
            if (auto* o = v.object()) out = o->getComponent<C>();
        return out != nullptr;
    }
};

// Appends to a ClassInfo it does not own, which must outlive it. The describing calls return the
// builder so that they can be chained.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // The casts to T are unchecked: these functions may only be given components of class T, which
    // is what this info's create makes. The codec of the member's type M does the loading, reading
    // and writing.
    template <class M>
    ClassBuilder& field(const std::string& name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                FieldCodec<M>::load(j, static_cast<T&>(c).*member, ctx);
            },
            [member](const Component& c) {
                return FieldCodec<M>::get(static_cast<const T&>(c).*member);
            },
            [member](Component& c, const Value& v) {
                return FieldCodec<M>::set(v, static_cast<T&>(c).*member);
            },
            [] { return FieldCodec<M>::typeName(); }});
        return *this;
    }

    // Chosen for functions without an argument. The member key is stored so that
    // Behaviour::invoke, which is given the function rather than its name, can find the operation.
    ClassBuilder& op(const std::string& name, void (T::*fn)()) {
        info_.operations.push_back(OperationInfo{name, ArgKind::None,
                                                 [fn](Component& c, const Value&) {
                                                     (static_cast<T&>(c).*fn)();
                                                     return true;
                                                 },
                                                 memberKey(fn)});
        return *this;
    }

    template <class A>
    ClassBuilder& op(const std::string& name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // Reference and const are stripped first, so a function taking const std::string& is
        // announced as Text. The member key stays empty, as timed calls take only functions
        // without an argument.
        info_.operations.push_back(OperationInfo{name, ArgTraits<Arg>::kind,
                                                 [fn](Component& c, const Value& v) {
                                                     // Lives only for this call, so an operation that
                                                     // takes a reference must copy what it wants to keep.
                                                     Arg arg{};
                                                     if (!ArgTraits<Arg>::from(v, arg))
                                                         return false;
                                                     (static_cast<T&>(c).*fn)(arg);
                                                     return true;
                                                 },
                                                 {}});
        return *this;
    }

    // Calling start only makes the Sequence and returns it; running it is left to the caller.
    ClassBuilder& sequence(const std::string& name, Sequence (T::*fn)()) {
        info_.sequences.push_back(
            SequenceInfo{name, [fn](Component& c) { return (static_cast<T&>(c).*fn)(); },
                         memberKey(fn)});
        return *this;
    }

    // Holds the variable's address, not its value, so the variable must live as long as the
    // registry; a class-level static does.
    template <class S>
    ClassBuilder& staticField(const std::string& name, S* variable) {
        info_.statics.push_back(StaticFieldInfo{
            name, [variable] { return FieldCodec<S>::get(*variable); },
            [variable](const Value& v) { return FieldCodec<S>::set(v, *variable); }});
        return *this;
    }

    // The class reaches run service S (S::serviceName names it in load errors).
    template <class S>
    ClassBuilder& uses() {
        // The engine is asked when the check is made, not at registration, so one description
        // serves runs with and without the service.
        info_.services.push_back(ServiceUse{
            S::serviceName, [](const Engine& e) { return e.template service<S>() != nullptr; }});
        return *this;
    }

    // There is one reset function per class: a second call replaces the first, so it has to
    // restore all the class's statics.
    ClassBuilder& resetStatics(void (*reset)()) {
        info_.resetStatics = reset;
        return *this;
    }

    // Every component can be switched on and off from a binding.
    void addCommonOperations() {
        // Works on Component itself and so needs no cast to T.
        info_.operations.push_back(OperationInfo{"SetEnabled", ArgKind::Bool,
                                                 [](Component& c, const Value& v) {
                                                     bool on = false;
                                                     if (!ArgTraits<bool>::from(v, on))
                                                         return false;
                                                     c.setEnabled(on);
                                                     return true;
                                                 },
                                                 {}});
    }

private:
    ClassInfo& info_;
};

// Needs T to be default constructible and to have a static describe that accepts the builder.
template <class T>
void ClassRegistry::add(const std::string& name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->create = [] { return std::make_unique<T>(); };
    // Worked out at compile time from what T overrides: a class with only update and lateUpdate
    // gets bits 2 and 4, that is 4 + 16 = 20.
    info->frameMoments = frameMomentsOf<T>();
    ClassBuilder<T> builder(*info);
    builder.addCommonOperations();
    T::describe(builder);
    // The plain pointer is taken before the move below empties info. It stays valid afterwards,
    // because the move passes on ownership and leaves the ClassInfo where it is.
    byType_[std::type_index(typeid(T))] = info.get();
    byName_[name] = std::move(info);
}

}  // namespace platform
