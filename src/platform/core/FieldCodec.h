/*
 * Converts fields between three forms: JSON in scene data, the C++ value a field holds, and the
 * Value that scripts see. Each codec offers the same four static functions, so the templates for
 * vectors and enums can be built on the codec of another type. Bad scene data makes load throw
 * LoadError, while a script value that doesn't fit makes set return false. References are resolved
 * through LoadContext while loading, so the objects must be entered there, and their components
 * attached, before a field that refers to them is read.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Value.h"

namespace platform {

// How one field type is read from scene data, seen by scripts and named in the class schema
// (typeName). Modules add specialisations for their own types (materials, bindings, templates).
template <class T, class Enable = void>
struct FieldCodec;

// The registered name of a component class, for messages.
std::string registeredClassName(std::type_index type);

// The noreturn mark matters to callers: loadComponentOwner ends with this call instead of a
// return.
[[noreturn]] void failField(const std::string& expected, const nlohmann::json& got);
// The length of an array field (failing on anything else) and one of its entries: the
// array codec below reads through these so that this header needs no JSON parser.
std::size_t fieldArraySize(const nlohmann::json& j);
// Returns a reference into J, so it is good only while J lives and is unchanged.
const nlohmann::json& fieldArrayEntry(const nlohmann::json& j, std::size_t index);

template <>
struct FieldCodec<int> {
    static std::string typeName() { return "int"; }
    static void load(const nlohmann::json& j, int& out, LoadContext&);
    static Value get(const int& v) { return v; }
    // The result tells whether the value could be read as an int; the conversion rules are those
    // of Value, not of this codec.
    static bool set(const Value& v, int& out) { return v.toInt(out); }
};

template <>
struct FieldCodec<float> {
    static std::string typeName() { return "float"; }
    static void load(const nlohmann::json& j, float& out, LoadContext&);
    static Value get(const float& v) { return v; }
    static bool set(const Value& v, float& out) { return v.toFloat(out); }
};

template <>
struct FieldCodec<bool> {
    static std::string typeName() { return "bool"; }
    static void load(const nlohmann::json& j, bool& out, LoadContext&);
    static Value get(const bool& v) { return v; }
    static bool set(const Value& v, bool& out) {
        auto b = v.as<bool>();
        // The comma expression assigns and then yields true. A value of another type gives false
        // and leaves OUT as it was.
        return b ? (out = *b, true) : false;
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string typeName() { return "text"; }
    static void load(const nlohmann::json& j, std::string& out, LoadContext&);
    static Value get(const std::string& v) { return v; }
    static bool set(const Value& v, std::string& out) {
        auto s = v.as<std::string>();
        return s ? (out = *s, true) : false;
    }
};

// Covers enum types through the int codec, so they appear as plain numbers in scene data, in
// scripts and in the schema.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string typeName() { return "int"; }
    static void load(const nlohmann::json& j, E& out, LoadContext& ctx) {
        // Read into a separate int since an E can't be bound to the int codec's int&. If the load
        // throws, OUT hasn't been touched.
        int raw = 0;
        FieldCodec<int>::load(j, raw, ctx);
        out = static_cast<E>(raw);
    }
    static Value get(const E& v) { return static_cast<int>(v); }
    static bool set(const Value& v, E& out) {
        int raw = 0;
        return v.toInt(raw) ? (out = static_cast<E>(raw), true) : false;
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string typeName() { return "vec3"; }
    static void load(const nlohmann::json& j, Vec3& out, LoadContext&);
    static Value get(const Vec3& v) { return v; }
    static bool set(const Value& v, Vec3& out) {
        auto p = v.as<Vec3>();
        return p ? (out = *p, true) : false;
    }
};

template <>
struct FieldCodec<Quat> {
    static std::string typeName() { return "rotation"; }
    // [x, y, z, w], or {"euler": [x, y, z]} in degrees.
    static void load(const nlohmann::json& j, Quat& out, LoadContext&);
    static Value get(const Quat& v) { return v; }
    static bool set(const Value& v, Quat& out) {
        auto q = v.as<Quat>();
        // Goes through rotationFromComponents just as load does for four numbers, so a rotation
        // set by a script and one read from data are built the same way.
        return q ? (out = rotationFromComponents(q->x, q->y, q->z, q->w), true) : false;
    }
};

template <>
struct FieldCodec<Pose> {
    static std::string typeName() { return "pose"; }
    // {"position": [x, y, z], "rotation": [x, y, z, w] or {"euler": [...]}}
    static void load(const nlohmann::json& j, Pose& out, LoadContext& ctx);
    // Scripts get a list of two entries, position then rotation.
    static Value get(const Pose& v) { return Value::List{v.position, v.rotation}; }
    // Refuses every value, so a script can read a pose field but can't assign it.
    static bool set(const Value&, Pose&) { return false; }
};

// An object reference is the id of an object of the same file, or null.
template <>
struct FieldCodec<ObjectRef> {
    static std::string typeName() { return "object"; }
    static void load(const nlohmann::json& j, ObjectRef& out, LoadContext& ctx);
    static Value get(const ObjectRef& v) { return v; }
    // None clears the reference and counts as success. A value that holds no object is refused and
    // the old reference stays.
    static bool set(const Value& v, ObjectRef& out) {
        if (v.isNone()) return out = ObjectRef(), true;
        auto* o = v.object();
        return o ? (out = ObjectRef(o), true) : false;
    }
};

// Not a template, so the JSON handling stays in the source file and the codec below needs only the
// owner it returns, or null for a JSON null.
SceneObject* loadComponentOwner(const nlohmann::json& j, LoadContext& ctx);

// A component reference is {"ref": id} naming the object that carries it, or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string typeName() {
        return "ref " + registeredClassName(std::type_index(typeid(T)));
    }
    // Goes from id to object to component: {"ref": 7} finds the object entered under 7, then asks
    // it for its T. That component must already be on the object, or the load fails with the
    // object's name and the class it lacks.
    static void load(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        SceneObject* owner = loadComponentOwner(j, ctx);
        if (!owner) return void(out = Ref<T>());
        T* component = owner->getComponent<T>();
        if (!component)
            throw LoadError("object '" + owner->name() + "' carries no " +
                            registeredClassName(std::type_index(typeid(T))));
        out = Ref<T>(component);
    }
    // An empty reference becomes a none value, which set turns back into an empty reference.
    // Otherwise the value carries both the owning object and the component.
    static Value get(const Ref<T>& v) {
        return v.get() ? Value(AnyComponentRef{ObjectRef(&v.get()->object()), v.get()})
                       : Value();
    }
    // Tries none, then a component reference, then an object that carries a T. A component of an
    // unrelated class fails the dynamic_cast and goes on to the object test instead of being
    // refused at once. When nothing fits, OUT is unchanged.
    static bool set(const Value& v, Ref<T>& out) {
        if (v.isNone()) return out = Ref<T>(), true;
        if (auto r = v.as<AnyComponentRef>())
            if (auto* t = dynamic_cast<T*>(r->get())) return out = Ref<T>(t), true;
        if (auto* o = v.object())
            if (auto* t = o->getComponent<T>()) return out = Ref<T>(t), true;
        return false;
    }
};

// Works for whatever T has a codec, vectors included: the type name of a vector of int vectors is
// "int[][]".
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string typeName() { return FieldCodec<T>::typeName() + "[]"; }
    static void load(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        const std::size_t count = fieldArraySize(j);
        out.clear();
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // A fresh item each time, so nothing left from the entry before can show through.
            T item{};
            try {
                FieldCodec<T>::load(fieldArrayEntry(j, i), item, ctx);
            } catch (const LoadError& e) {
                // Rethrown with the index in front, so nested arrays build up a path: a bad value
                // in the first place of the third inner array reads "entry 2: entry 0: expected
                // ...".
                throw LoadError("entry " + std::to_string(i) + ": " + e.what());
            }
            out.push_back(std::move(item));
        }
    }
    static Value get(const std::vector<T>& v) {
        Value::List list;
        for (auto& item : v) list.push_back(FieldCodec<T>::get(item));
        return list;
    }
    static bool set(const Value& v, std::vector<T>& out) {
        auto list = v.as<Value::List>();
        if (!list) return false;
        // Filled on the side and moved into OUT only once every entry has converted. If the second
        // of three is refused, the field keeps its whole old list.
        std::vector<T> items(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!FieldCodec<T>::set((*list)[i], items[i])) return false;
        out = std::move(items);
        return true;
    }
};

}  // namespace platform
