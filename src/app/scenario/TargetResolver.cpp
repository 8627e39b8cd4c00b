/*
 * Finds what a parsed Target points at in the running scene and returns its reading, with a setter
 * where it can be written. resolveTarget gets a starting point from base, then follows the steps
 * in order, each working on the reading the previous one left. Lookups search the session's engine
 * afresh on each call, as no state is kept here between calls. Script errors gain the target's own
 * text on the way out. A distance target goes through resolveTarget again for each of its two
 * objects.
 */
#include "app/scenario/TargetResolver.h"

#include "app/scenario/ObjectProperties.h"
#include "app/scenario/ScenarioSession.h"
#include "app/scenario/ScriptError.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIButton.h"

namespace app {

using platform::AnyComponentRef;
using platform::Component;
using platform::ObjectRef;
using platform::SceneObject;
using platform::Value;

namespace {

// Pairs the component with its object, so later steps can reach the component's fields as well as
// the object's properties.
Value componentValue(Component& component) {
    return AnyComponentRef{ObjectRef(&component.object()), &component};
}

// The INDEX-th component in scene order that MATCHES, whether its object is active or not.
template <class Match>
Value nthComponent(ScenarioSession& session, std::size_t index, Match&& matches,
                   const std::string& what) {
    // The counter moves only on a match, because && skips seen++ otherwise. For index 1 the first
    // match compares 0 and the second compares 1 and is returned. When the search fails, seen
    // holds the total number of matches for the message.
    std::size_t seen = 0;
    for (auto& object : session.engine().objects())
        for (auto& component : object->components())
            if (matches(*component) && seen++ == index) return componentValue(*component);
    throw ScriptError("no " + shownToken(what) + " #" + std::to_string(index) + " in the scene (" +
                      std::to_string(seen) + " found)");
}

// Counts objects of that name in engine order, inactive ones included, so @Name can find an object
// that count:name: leaves out.
Value namedObject(ScenarioSession& session, const std::string& name, std::size_t index) {
    std::size_t seen = 0;
    for (auto& object : session.engine().objects())
        if (object->name() == name && seen++ == index) return ObjectRef(object.get());
    throw ScriptError("no object '" + shownToken(name) + "' #" + std::to_string(index) +
                      " in the scene (" + std::to_string(seen) + " found)");
}

// Takes the first parentless object with the first name, then goes down one child per name. There
// is no backtracking: if that object lacks the next child the path fails, even when another
// top-level object shares its name. The list must not be empty, which parseObject ensures by
// storing at least two names.
Value objectAlongPath(ScenarioSession& session, const std::vector<std::string>& names) {
    SceneObject* object = nullptr;
    for (auto& candidate : session.engine().objects())
        if (!candidate->parent() && candidate->name() == names.front()) {
            object = candidate.get();
            break;
        }
    if (!object) throw ScriptError("no top-level object '" + shownToken(names.front()) + "'");
    for (std::size_t i = 1; i < names.size(); ++i) {
        SceneObject* child = object->findChild(names[i]);
        if (!child) throw ScriptError("'" + object->name() + "' has no child '" + names[i] + "'");
        object = child;
    }
    return ObjectRef(object);
}

// Counts only what is active through its whole hierarchy and not already waiting for removal, so
// an object being destroyed drops out of the count before it leaves the engine's list.
int activeObjectsNamed(const platform::Engine& engine, const std::string& name) {
    int count = 0;
    for (auto& object : engine.objects())
        if (object->name() == name && object->activeInHierarchy() && !object->isRemovalPending())
            ++count;
    return count;
}

// The name of the first object a ray strikes (origin, direction, length), or "none".
std::string firstStruck(const platform::Engine& engine, const std::vector<float>& ray) {
    // The physics world is an optional service; a scene without one reads as a ray that strikes
    // nothing.
    auto* world = engine.service<platform::PhysicsWorld>();
    if (!world) return "none";
    const auto hit = world->raycast(platform::Vec3(ray[0], ray[1], ray[2]),
                                    platform::Vec3(ray[3], ray[4], ray[5]), ray[6]);
    // A hit that carries no object also reads as "none".
    return hit && hit->object ? hit->object->name() : "none";
}

// Both targets go through the full resolver, so each may have its own steps and instance index.
// Positions (0,0,0) and (3,4,0) give 5.
float distanceBetween(ScenarioSession& session, const std::vector<Target>& pair) {
    platform::Vec3 at[2];
    for (std::size_t i = 0; i < 2; ++i) {
        // Kept in a local because value points into it and the Resolved it came from is gone after
        // this line.
        const Reading reading = resolveTarget(session, pair[i]).reading;
        const Value* value = std::get_if<Value>(&reading);
        SceneObject* object = value ? value->object() : nullptr;
        if (!object) throw ScriptError("'" + shownToken(pair[i].written) + "' is not an object");
        at[i] = object->position();
    }
    return glm::length(at[0] - at[1]);
}

// Uses the lookup result without a test, relying on parseTarget having refused unknown classes and
// statics. The static is read now, while its setter is passed on for the caller to use later.
Resolved staticField(const Target& target) {
    const auto* info =
        platform::ClassRegistry::instance().findStatic(target.className, target.name);
    return {info->get(), info->set};
}

// Of these bases only Static can supply a setter; the others return an empty one, which marks the
// target as read-only unless a later step replaces it.
Resolved base(ScenarioSession& session, const Target& target) {
    using Base = Target::Base;
    platform::Engine& engine = session.engine();
    switch (target.base) {
        case Base::Store: {
            auto stored = session.store().value(target.name);
            // A key that was not stored is a reading of its own rather than an error, so a script
            // can still ask about it.
            if (!stored) return {Absent{}, {}};
            // The store holds one of several types; visit wraps whichever is present as a Value.
            return {std::visit([](auto& v) { return Value(v); }, *stored), {}};
        }
        case Base::Static:
            return staticField(target);
        case Base::Scene:
            return {Value(engine.sceneName()), {}};
        case Base::Time:
            return {Value(static_cast<float>(engine.timeSeconds())), {}};
        case Base::TimeScale:
            return {Value(engine.timeScale()), {}};
        case Base::AdsInterstitials:
            return {Value(session.ads().interstitialsShown()), {}};
        case Base::AdsRewarded:
            return {Value(session.ads().rewardedShown()), {}};
        case Base::LogCount:
            return {Value(static_cast<int>(session.logCount(target.name))), {}};
        case Base::Clock:
            return {engine.clock().now(), {}};
        case Base::Behaviour:
            return {nthComponent(
                        session, target.instance,
                        [&](Component& c) { return c.classInfo().isA(target.className); },
                        target.className),
                    {}};
        case Base::NamedObject:
            return {namedObject(session, target.name, target.instance), {}};
        case Base::ObjectPath:
            return {objectAlongPath(session, target.objectPath), {}};
        case Base::Button:
            return {nthComponent(
                        session, target.instance,
                        [&](Component& c) {
                            // The cast gives null for components that are not buttons, and those
                            // are not counted. The index therefore runs only over buttons calling
                            // this operation: button:Shop.buy[#1] is the second one that calls
                            // Shop.buy.
                            auto* button = dynamic_cast<platform::UIButton*>(&c);
                            return button && button->calls(target.className, target.name);
                        },
                        "button calling " + target.className + "." + target.name),
                    {}};
        case Base::CountTag:
            return {Value(static_cast<int>(engine.findAllWithTag(target.name).size())), {}};
        case Base::CountName:
            return {Value(activeObjectsNamed(engine, target.name)), {}};
        case Base::Ray:
            return {Value(firstStruck(engine, target.ray)), {}};
        case Base::Distance:
            return {Value(distanceBetween(session, target.between)), {}};
    }
    // The switch covers each enumerator, so this is reached only by a base value outside the
    // enum's list.
    throw ScriptError("unknown target");
}

// A field of the component's class wins over a property of the same name; other names go to
// property with both the object and the component. A plain object has properties only. The index
// is non-null when the caller found that the name takes one.
Resolved member(const Value& current, const std::string& name, const TargetStep* index) {
    if (current.isNone()) throw ScriptError("cannot read ." + shownToken(name) + " of none");
    if (auto* ref = current.as<AnyComponentRef>()) {
        Component& component = *ref->get();
        if (const auto* field = component.classInfo().field(name))
            return {field->get(component),
                    [&component, field](const Value& v) { return field->set(component, v); }};
        return property(component.object(), &component, name, index);
    }
    if (auto* object = current.object()) return property(*object, nullptr, name, index);
    throw ScriptError("cannot read ." + shownToken(name) + " of " + platform::formatValue(current));
}

// Returns a copy of the element without a setter, so list elements can be read but not written.
// The last valid index is size minus one: [3] on a list of 3 throws.
Resolved element(const Value& current, std::size_t index) {
    auto* list = current.as<Value::List>();
    if (!list) throw ScriptError("[" + std::to_string(index) + "] needs a list");
    if (index >= list->size())
        throw ScriptError("[" + std::to_string(index) + "] is past the end of a list of " +
                          std::to_string(list->size()));
    return {(*list)[index], {}};
}

// Gives the step after it a component to read from, as in @Car:Wheel.radius, where the radius is
// then looked up on Wheel first.
Resolved componentOf(const Value& current, const std::string& className) {
    SceneObject* object = current.object();
    if (!object) throw ScriptError(":" + className + " needs an object");
    Component* component = object->componentByClass(className);
    if (!component) throw ScriptError("object '" + object->name() + "' carries no " + className);
    return {componentValue(*component), {}};
}

}  // namespace

Resolved resolveTarget(ScenarioSession& session, const Target& target) {
    try {
        Resolved node = base(session, target);
        for (std::size_t i = 0; i < target.steps.size(); ++i) {
            const TargetStep& step = target.steps[i];
            // A reference into node's own reading. It stays valid while the next result is built
            // and must not be used once node has been assigned. A reading that holds no Value
            // cannot be stepped into; parseTarget gives store and clock targets no steps.
            const Value& current = std::get<Value>(node.reading);
            if (step.kind == TargetStep::Kind::Member) {
                // Some members need their index to be read at all, so the following Index step is
                // handed over with the name and ++i skips it. For other members the index waits
                // for the next round, where element applies it to the list just read.
                const bool indexed = i + 1 < target.steps.size() &&
                                     target.steps[i + 1].kind == TargetStep::Kind::Index &&
                                     takesIndex(step.name);
                node = member(current, step.name, indexed ? &target.steps[++i] : nullptr);
            } else if (step.kind == TargetStep::Kind::Index) {
                node = element(current, step.index);
            } else {
                node = componentOf(current, step.name);
            }
        }
        return node;
    } catch (const ScriptError& error) {
        // Adds the written form to the reason. For a distance target an error in one object passes
        // through here twice, so the message names the whole target first and then that object.
        throw ScriptError(shownToken(target.written) + ": " + error.what());
    }
}

// Parses and resolves in one go and drops the setter. Numbers, texts and absent store keys are
// refused, since the result must lead to an object.
Value readTargetValue(ScenarioSession& session, const Token& token) {
    Reading reading = resolveTarget(session, parseTarget(token)).reading;
    const Value* value = std::get_if<Value>(&reading);
    if (!value || !value->object())
        throw ScriptError("'" + shownToken(token.text) + "' is not an object or a component");
    return *value;
}

}  // namespace app
