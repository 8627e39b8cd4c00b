/*
 * Looks up the named properties that scripts read and set on scene objects. A table maps each name
 * to a small function that reads the current value and, where the property can be written, adds a
 * setter. property checks the name and the index, then calls that function with the object and the
 * component the path went through. The setters hold references to the object or component, so a
 * Resolved must be used before its owner is destroyed.
 */
#include "app/scenario/ObjectProperties.h"

#include <map>

#include "app/scenario/ScriptError.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace app {

using platform::Component;
using platform::ObjectRef;
using platform::SceneObject;
using platform::Value;

namespace {

// The element of type T: SELF when it is one, else the first on the object.
template <class T>
T& element(SceneObject& object, Component* self, const char* className) {
    // dynamic_cast gives null for a null SELF, so a path without a component needs no test of its
    // own. A SELF of another type also falls through: .text reached through an image finds the
    // label on the same object.
    if (auto* t = dynamic_cast<T*>(self)) return *t;
    if (auto* t = object.getComponent<T>()) return *t;
    throw ScriptError("object '" + object.name() + "' carries no " + className);
}

// On an object, .enabled is that of the UI element it carries.
Component& enabledOwner(SceneObject& object, Component* self) {
    // A component named in the path is taken whatever its type; the UI types matter only for the
    // search below. There the component order decides, so an image placed before a button is the
    // one switched.
    if (self) return *self;
    for (auto& c : object.components())
        if (dynamic_cast<platform::UIText*>(c.get()) || dynamic_cast<platform::UIImage*>(c.get()) ||
            dynamic_cast<platform::UIButton*>(c.get()))
            return *c;
    throw ScriptError("object '" + object.name() + "' carries no UI element");
}

// Wraps APPLY in a type check: a value that does not hold a T changes nothing and returns false,
// which the set command reports as an error. T is named by the caller, Apply is deduced.
template <class T, class Apply>
std::function<bool(const Value&)> setter(Apply apply) {
    return [apply](const Value& v) {
        auto* typed = v.as<T>();
        if (!typed) return false;
        apply(*typed);
        return true;
    };
}

// Unlike setter<float>, this takes whatever toFloat can turn into a float, not just a value stored
// as one.
std::function<bool(const Value&)> floatSetter(std::function<void(float)> apply) {
    return [apply](const Value& v) {
        float f = 0.0f;
        if (!v.toFloat(f)) return false;
        apply(f);
        return true;
    };
}

using Read = Resolved (*)(SceneObject&, Component*, std::size_t);

// The table is built once, on the first call, and shared from then on. Its lambdas capture
// nothing, which is what lets them convert to the plain function pointer Read; what they need
// comes in as arguments.
const std::map<std::string, Read>& properties() {
    static const std::map<std::string, Read> table = {
        {"active",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.activeSelf()),
                             setter<bool>([&o](bool on) { o.setActive(on); })};
         }},
        {"activeInHierarchy",
         [](SceneObject& o, Component*, std::size_t) {
             // The empty second member marks a read-only property: a set command finds no setter
             // and throws.
             return Resolved{Value(o.activeInHierarchy()), {}};
         }},
        {"name",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.name()), {}};
         }},
        {"tag",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.tag()), {}};
         }},
        {"layer",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.layer()), {}};
         }},
        {"position",
         [](SceneObject& o, Component*, std::size_t) {
             // Each setter captures the object by reference, not the position read here, so it
             // acts on the object as it is when called.
             return Resolved{
                 Value(o.position()),
                 setter<platform::Vec3>([&o](const platform::Vec3& p) { o.setPosition(p); })};
         }},
        // One coordinate of the world position, for comparing against a bound.
        {"x",
         [](SceneObject& o, Component*, std::size_t) {
             // Read-only, like .y and .z below: to move an object along one axis a script sets the
             // whole .position.
             return Resolved{Value(o.position().x), {}};
         }},
        {"y",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.position().y), {}};
         }},
        {"z",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.position().z), {}};
         }},
        {"localPosition",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(o.localPosition()), {}};
         }},
        {"rotation",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{
                 Value(o.rotation()),
                 setter<platform::Quat>([&o](const platform::Quat& q) { o.setRotation(q); })};
         }},
        {"childCount",
         [](SceneObject& o, Component*, std::size_t) {
             // Cast to int, the kind of number for which valueLike has a branch, so that an
             // expected count parses and compares as a number.
             return Resolved{Value(static_cast<int>(o.childCount())), {}};
         }},
        {"child",
         [](SceneObject& o, Component*, std::size_t k) {
             // K comes straight from the script. The null test turns an index with no child into
             // an error that gives the count, so the ObjectRef below holds a real child.
             SceneObject* child = o.child(k);
             if (!child)
                 throw ScriptError("'" + o.name() + "' has no child " + std::to_string(k) + " (" +
                                   std::to_string(o.childCount()) + " children)");
             return Resolved{Value(ObjectRef(child)), {}};
         }},
        {"parent",
         [](SceneObject& o, Component*, std::size_t) {
             return Resolved{Value(ObjectRef(o.parent())), {}};
         }},
        {"text",
         [](SceneObject& o, Component* self, std::size_t) {
             auto& label = element<platform::UIText>(o, self, "UIText");
             // The setter writes the label's field directly and keeps a reference to the label,
             // not to the object.
             return Resolved{Value(label.text), setter<std::string>([&label](const std::string& t) {
                                 label.text = t;
                             })};
         }},
        {"fill",
         [](SceneObject& o, Component* self, std::size_t) {
             auto& image = element<platform::UIImage>(o, self, "UIImage");
             return Resolved{Value(image.fill()),
                             floatSetter([&image](float f) { image.setFill(f); })};
         }},
        {"enabled",
         [](SceneObject& o, Component* self, std::size_t) {
             // The owner is chosen once, so the setter acts on the very component whose state was
             // read.
             Component& c = enabledOwner(o, self);
             return Resolved{Value(c.enabled()), setter<bool>([&c](bool on) { c.setEnabled(on); })};
         }},
        {"interactable",
         [](SceneObject& o, Component* self, std::size_t) {
             auto& button = element<platform::UIButton>(o, self, "UIButton");
             return Resolved{Value(button.interactable()),
                             setter<bool>([&button](bool on) { button.setInteractable(on); })};
         }},
        {"playing",
         [](SceneObject& o, Component* self, std::size_t) {
             // element throws when there is no audio source, so an object without one is an error
             // here and does not read as false.
             return Resolved{
                 Value(element<platform::AudioSource>(o, self, "AudioSource").playing()), {}};
         }},
        {"plays",
         [](SceneObject& o, Component* self, std::size_t) {
             return Resolved{Value(element<platform::AudioSource>(o, self, "AudioSource").plays()),
                             {}};
         }},
    };
    return table;
}

}  // namespace

// A further indexed property must be named here as well as in the table, or property will not
// insist on its index.
bool takesIndex(const std::string& name) { return name == "child"; }

Resolved property(SceneObject& object, Component* self, const std::string& name,
                  const TargetStep* index) {
    auto found = properties().find(name);
    if (found == properties().end()) {
        // The message names what the path ended on: the component's class if it went through one,
        // else the object.
        const std::string owner = self ? self->className() : "object '" + object.name() + "'";
        throw ScriptError(owner + " has no field or property '" + shownToken(name) + "'");
    }
    if (takesIndex(name) && !index) throw ScriptError("." + shownToken(name) + " needs [k]");
    // The 0 is a filler for properties that ignore the index; .child without one has already been
    // refused above.
    return found->second(object, self, index ? index->index : 0);
}

}  // namespace app
