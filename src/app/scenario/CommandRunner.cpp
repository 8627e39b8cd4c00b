/*
 * Carries out one parsed script command against a scenario session. runCommand first tells the
 * session's replays when a command changes the game directly, then visits the command variant with
 * an Executor, which has one call operator per command type. Simple commands go straight to the
 * session or its engine; those with a target resolve it first, and the value found there decides
 * how the script's text is read. A failed expectation comes back as text, while a line that cannot
 * run throws. The Executor keeps only references and lasts for one command.
 */
#include "app/scenario/CommandRunner.h"

#include <nlohmann/json.hpp>

#include "app/scenario/Reading.h"
#include "app/scenario/ScenarioSession.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/TargetResolver.h"
#include "platform/core/Binding.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UIButton.h"

namespace app {

using platform::Component;
using platform::SceneObject;
using platform::Value;

namespace {

// Puts the quotes back on a token that was quoted as a whole, so a message tells "5" from 5.
std::string written(const Token& token) {
    return token.wholeQuoted ? "\"" + token.text + "\"" : token.text;
}

// The engine reads an override as scene data; a script writes it as it writes any value of
// that field ("1 2 3" for a vector, plain words for text).
std::string overrideText(const command::Override& o) {
    const platform::ClassInfo& info = *platform::ClassRegistry::instance().find(o.className);
    // A new instance supplies the field's default value. Only its type matters below: it picks the
    // form in which the override is written.
    const Value current = info.field(o.field)->get(*info.create());
    // dump adds the quotes and the escapes, so text that itself holds a quote or a backslash stays
    // valid JSON.
    if (current.as<std::string>()) return nlohmann::json(o.value.text).dump();
    if (current.as<platform::Vec3>() || current.as<platform::Quat>()) {
        // The empty reader is never called: valueLike uses it only for references, and CURRENT is
        // a vector or a rotation here.
        const Value v = valueLike(current, o.value, {});
        // The written "1 2 3" becomes the array [1.0,2.0,3.0].
        if (auto* p = v.as<platform::Vec3>()) return nlohmann::json{p->x, p->y, p->z}.dump();
        // No null check is needed: for a rotation, valueLike returns a Quat or throws. The array
        // keeps the script's order, x y z w.
        auto* q = v.as<platform::Quat>();
        return nlohmann::json{q->x, q->y, q->z, q->w}.dump();
    }
    // Other kinds, numbers and true/false among them, pass on just as written, with no check of
    // the text here.
    return o.value.text;
}

// Text quoted in messages, so "a b" reads as one value.
std::string shown(const Reading& reading) {
    // get_if gives null for clock ticks and absent keys, so those print bare; only a Value that
    // holds text gets quotes.
    const auto* value = std::get_if<Value>(&reading);
    const bool text = value && value->as<std::string>();
    return text ? "\"" + formatReading(reading) + "\"" : formatReading(reading);
}

// std::visit needs an overload for each alternative of Command, so a new command type does not
// compile until it has one here. An overload returns {} when the line passes and a message when an
// expectation fails.
class Executor {
public:
    Executor(ScenarioSession& session, std::ostream& out, const std::string& where)
        : session_(session), out_(out), where_(where) {}

    using Outcome = std::optional<std::string>;

    Outcome operator()(const command::StoreSet& c) {
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The command is const, so V is a const reference; decay_t strips that, and
                // without it none of these comparisons would match. Exactly the branch for the
                // stored type is compiled in, so an int is never written as a float.
                if constexpr (std::is_same_v<T, int>) session_.store().setInt(c.key, v);
                if constexpr (std::is_same_v<T, float>) session_.store().setFloat(c.key, v);
                if constexpr (std::is_same_v<T, std::string>) session_.store().setText(c.key, v);
            },
            c.value);
        return {};
    }
    Outcome operator()(const command::StoreClear&) {
        session_.store().clear();
        return {};
    }
    Outcome operator()(const command::Seed& c) {
        session_.seed(c.seed);
        return {};
    }
    Outcome operator()(const command::ClockSet& c) {
        session_.engine().clock().set(c.ticks);
        return {};
    }
    Outcome operator()(const command::ClockAdvance& c) {
        session_.engine().clock().advance(c.seconds);
        return {};
    }
    Outcome operator()(const command::Ads& c) {
        auto& settings = session_.adsSettings();
        using Setting = command::Ads::Setting;
        // FLAG is a reference into the session's settings, so the assignment below takes effect
        // there. A setting other than the two tested falls to rewardedWatchedToEnd.
        bool& flag = c.setting == Setting::Interstitial ? settings.interstitialAvailable
                     : c.setting == Setting::Rewarded   ? settings.rewardedAvailable
                                                        : settings.rewardedWatchedToEnd;
        flag = c.on;
        return {};
    }
    Outcome operator()(const command::MapScene& c) {
        session_.mapScene(c.name, c.fileBase);
        return {};
    }
    Outcome operator()(const command::Override& c) {
        // The text is converted before overrideField is called, so a vector that does not parse
        // throws without registering an override.
        session_.overrideField(c.className, c.field, overrideText(c));
        return {};
    }
    Outcome operator()(const command::Open& c) {
        session_.open(c.scene);
        return {};
    }
    Outcome operator()(const command::Restart&) {
        session_.restart();
        return {};
    }
    Outcome operator()(const command::FrameTime& c) {
        session_.setFrameTime(c.seconds);
        return {};
    }
    Outcome operator()(const command::Frames& c) {
        session_.runFrames(c.count);
        return {};
    }
    Outcome operator()(const command::Wait& c) {
        session_.wait(c.seconds);
        return {};
    }
    Outcome operator()(const command::Call& c) {
        call(c);
        return {};
    }
    Outcome operator()(const command::Pointer& c) {
        point(c);
        return {};
    }
    Outcome operator()(const command::Touch& c) {
        platform::PointerInput& fingers = session_.pointers();
        // A tap is the one finger scripts tap with, kept apart from numbered touches.
        const auto finger = c.action == command::Touch::Action::Tap ? tapFinger : c.finger;
        using Action = command::Touch::Action;
        // A tap passes through both the down and the up line, at the same point and with no frame
        // run in between by this command.
        if (c.action == Action::Down || c.action == Action::Tap) fingers.down(finger, c.x, c.y);
        if (c.action == Action::Move) fingers.move(finger, c.x, c.y);
        if (c.action == Action::Up || c.action == Action::Tap) fingers.up(finger, c.x, c.y);
        return {};
    }
    Outcome operator()(const command::Set& c) {
        Resolved target = resolveTarget(session_, c.target);
        // Read-only targets resolve with an empty setter, as .name and .childCount do.
        if (!target.set) throw ScriptError(shownToken(c.target.written) + " cannot be set");
        // The current value is read only for its type, which decides how the new text is parsed.
        const Value value = valueLike(std::get<Value>(target.reading), c.value, reader());
        // Parsing does not settle the type for good: 2.5 written for an int target comes out as a
        // float. The setter has the last word, and its false becomes the error.
        if (!target.set(value))
            throw ScriptError(shownToken(c.target.written) + " cannot take " +
                              shownToken(written(c.value)));
        return {};
    }
    Outcome operator()(const command::Print& c) {
        out_ << where_ << ": " << c.target.written << " = "
             << formatReading(resolveTarget(session_, c.target).reading) << '\n';
        return {};
    }
    Outcome operator()(const command::Expect& c) {
        const Reading actual = resolveTarget(session_, c.target).reading;
        // ACTUAL has to be read first, as its kind decides how the expected text is parsed: 5
        // becomes a float against a float, and text against text.
        const Reading expected = readingLike(actual, c.expected, reader());
        if (holds(actual, c.compare, expected)) return {};
        return "expected " + shownToken(c.target.written) + " " + compareSymbol(c.compare) + " " +
               shownToken(written(c.expected)) + ", got " + shown(actual);
    }
    Outcome operator()(const command::Spawn& c) {
        platform::Engine& engine = session_.engine();
        SceneObject* copy = engine.instantiate(c.templateName, c.position, yawRotation(c.yaw));
        if (!copy) throw ScriptError("template '" + shownToken(c.templateName) + "' did not load");
        // Renamed only after it exists, because the copy's own name is the starting point. The
        // line printed next gives the final name, which later script lines can use.
        copy->setName(unusedName(copy->name(), *copy));
        out_ << where_ << ": spawned @" << copy->name() << '\n';
        return {};
    }
    Outcome operator()(const command::Place& c) {
        Value value;
        // VALUE is not used further: a target that names a component moves the object that carries
        // it.
        SceneObject& object = objectOf(c.target, value);
        object.setPosition(c.position);
        // Without a yaw in the script the object keeps its rotation. With one, the whole rotation
        // is replaced, pitch and roll included.
        if (c.yaw) object.setRotation(yawRotation(*c.yaw));
        // A teleport leaves the body at rest where it lands.
        if (auto* body = object.getComponent<platform::RigidBody>()) {
            body->setVelocity(platform::Vec3(0.0f));
            body->setAngularVelocity(platform::Vec3(0.0f));
        }
        return {};
    }
    // Applied at the next frame's first step, as a device's report would be.
    Outcome operator()(const command::Device& c) {
        session_.input().post(c.event);
        return {};
    }
    Outcome operator()(const command::ExpectLog& c) {
        if (session_.checkLog(c.text)) return {};
        return "expected log \"" + c.text + "\", got " + describeRecentLines();
    }

private:
    static constexpr platform::PointerInput::FingerId tapFinger = -2;

    // Turns about the y axis alone; x and z angles are zero.
    static platform::Quat yawRotation(float degrees) {
        return platform::rotationFromEulerDegrees(platform::Vec3(0.0f, degrees, 0.0f));
    }

    // The copy's own name, or with a number after it when another object has that name, so
    // that @NAME reaches this very copy.
    std::string unusedName(const std::string& name, const SceneObject& copy) {
        // The copy is skipped by address. It is already among the engine's objects, so its own
        // name would otherwise always count as taken.
        auto taken = [&](const std::string& candidate) {
            for (auto& object : session_.engine().objects())
                if (object.get() != &copy && object->name() == candidate) return true;
            return false;
        };
        if (!taken(name)) return name;
        // Counting starts at 2: with Coin and Coin2 in the scene, a new Coin becomes Coin3. The
        // loop ends because the scene holds a finite number of objects.
        for (int k = 2;; ++k)
            if (!taken(name + std::to_string(k))) return name + std::to_string(k);
    }

    // Lets the parsing functions resolve a token that names another object or component. The
    // function captures this, so it must not be kept beyond the executor.
    TargetReader reader() {
        return [this](const Token& token) { return readTargetValue(session_, token); };
    }

    // Hands the resolved value back through VALUE besides returning the object, so that call and
    // point can see whether the target named a certain component. A value that leads to no object,
    // such as none or a number, throws.
    SceneObject& objectOf(const Target& target, Value& value) {
        value = std::get<Value>(resolveTarget(session_, target).reading);
        SceneObject* object = value.object();
        if (!object)
            throw ScriptError(shownToken(target.written) + " is not an object or a component");
        return *object;
    }

    // As a button or scene event would: the behaviour named, or the first component of the
    // object that has the operation.
    void call(const command::Call& c) {
        Value value;
        SceneObject& object = objectOf(c.target, value);
        Component* component = nullptr;
        if (auto* ref = value.as<platform::AnyComponentRef>()) {
            component = ref->get();
        } else {
            // The order of the components decides: when two of them have the operation, the
            // earlier one gets the call.
            for (auto& candidate : object.components())
                if (candidate->classInfo().operation(c.operation)) {
                    component = candidate.get();
                    break;
                }
        }
        // Objects themselves have SetActive, as in a binding.
        const bool objectOperation = !component && c.operation == "SetActive";
        if (!component && !objectOperation)
            throw ScriptError("object '" + object.name() + "' carries nothing with operation '" +
                              c.operation + "'");
        // The kind is needed before the argument can be parsed. operationKind also throws when the
        // component named in the target lacks the operation, which the search above does not
        // cover.
        const auto kind =
            component ? operationKind(*component, c.operation) : platform::ArgKind::Bool;
        // Stays an empty Value when the script writes no argument.
        Value argument;
        if (c.argument) argument = argumentFor(kind, *c.argument, reader());
        // Both ways report alike: an empty string for success, else the text for the error.
        const std::string problem =
            component ? callOn(*component, c.operation, argument)
                      : platform::callOperation(session_.engine(), &object, "SceneObject",
                                                c.operation, argument);
        if (!problem.empty()) throw ScriptError(problem);
    }

    static platform::ArgKind operationKind(const Component& component, const std::string& name) {
        const auto* op = component.classInfo().operation(name);
        if (!op)
            throw ScriptError(component.className() + " has no operation '" + shownToken(name) +
                              "'");
        return op->argument;
    }

    static std::string callOn(Component& component, const std::string& name,
                              const Value& argument) {
        // The check runs before the call, so a refused argument never reaches the component and
        // its own message is reported.
        if (auto problem = platform::checkOperation(component.className(), name, argument);
            !problem.empty())
            return problem;
        // The lookup cannot give null here, since call has already been through operationKind for
        // this component and name. False means the operation did not accept the argument.
        if (!component.classInfo().operation(name)->call(component, argument))
            return component.className() + "." + name + " cannot take " +
                   platform::formatValue(argument);
        return {};
    }

    void point(const command::Pointer& c) {
        Value value;
        SceneObject& object = objectOf(c.target, value);
        auto* ref = value.as<platform::AnyComponentRef>();
        // A target that names another component of the object, a label for instance, gives null
        // here and falls back to the object's button.
        auto* button = ref ? dynamic_cast<platform::UIButton*>(ref->get()) : nullptr;
        if (!button) button = object.getComponent<platform::UIButton>();
        if (!button) throw ScriptError("object '" + object.name() + "' carries no UIButton");
        // A button that cannot take the pointer ignores it, as on screen.
        using Action = command::Pointer::Action;
        using platform::ButtonAction;
        auto& pointers = session_.pointers();
        if (c.action == Action::Press) pointers.act(*button, ButtonAction::Press);
        if (c.action == Action::Release) pointers.act(*button, ButtonAction::Release);
        if (c.action == Action::Click) pointers.act(*button, ButtonAction::Click);
    }

    std::string describeRecentLines() const {
        const auto lines = session_.linesSinceLogCheck();
        if (lines.empty()) return "no line since the previous expect log";
        constexpr std::size_t shown = 5;
        std::string text;
        // Sizes are unsigned, so the comparison guards the subtraction: 3 - 5 would wrap to a huge
        // index. With 7 lines FIRST is 2, the last five are quoted, and the text ends with "(and 2
        // lines before)".
        const std::size_t first = lines.size() > shown ? lines.size() - shown : 0;
        for (std::size_t i = first; i < lines.size(); ++i)
            text += (i > first ? ", \"" : "\"") + lines[i] + "\"";
        if (first) text += " (and " + std::to_string(first) + " lines before)";
        return text;
    }

    // The caller owns all three, and they must outlive the executor.
    ScenarioSession& session_;
    std::ostream& out_;
    const std::string& where_;
};

// What a line changes in the game besides the devices, fingers and buttons a replay keeps:
// its word, or none.
const char* reachIntoTheGame(const Command& command) {
    using namespace command;
    // A type not listed, such as Frames or Ads, gives nullptr and goes unreported. A new command
    // that changes the game directly has to be added here, or the replays will not hear of it.
    return std::visit(
        [](const auto& c) -> const char* {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Call>) return "call";
            if constexpr (std::is_same_v<C, Set>) return "set";
            if constexpr (std::is_same_v<C, Place>) return "place";
            if constexpr (std::is_same_v<C, Spawn>) return "spawn";
            if constexpr (std::is_same_v<C, StoreSet> || std::is_same_v<C, StoreClear>)
                return "store";
            if constexpr (std::is_same_v<C, ClockSet> || std::is_same_v<C, ClockAdvance>)
                return "clock";
            if constexpr (std::is_same_v<C, Seed>) return "seed";
            if constexpr (std::is_same_v<C, Override>) return "override";
            if constexpr (std::is_same_v<C, MapScene>) return "scenes";
            return nullptr;
        },
        command);
}

}  // namespace

std::optional<std::string> runCommand(ScenarioSession& session, const Command& command,
                                      std::ostream& out, const std::string& where) {
    // Reported before the command runs, so the replays know of it even when the command then
    // throws.
    if (const char* reach = reachIntoTheGame(command)) {
        // True for the two commands that change what scenes are loaded from, as opposed to the
        // state of the running game.
        const bool sceneData = std::holds_alternative<command::Override>(command) ||
                               std::holds_alternative<command::MapScene>(command);
        session.replays().reachedInto(where, reach, sceneData);
    }
    Executor executor(session, out, where);
    return std::visit(executor, command);
}

}  // namespace app
