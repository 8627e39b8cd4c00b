/*
 * Turns the words of a script line into a Target without looking at the scene. parseTarget tries
 * the fixed prefixes first, then @ for objects, and takes what remains as a run value or a class,
 * while one Cursor remembers how far the word has been read. Bases that can be followed further
 * end in parseSteps, which reads the rest of the word as a chain of steps. Classes, statics and
 * button operations are checked against the class registry here, so a misspelt one is reported
 * before anything is resolved.
 */
#include <charconv>

#include "app/scenario/Reading.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/Target.h"
#include "platform/core/ClassRegistry.h"

namespace app {

namespace {

// A # is not among these, so Wheel#2 reads as one name, while Wheel[#2] stops after Wheel.
bool isNameEnd(char c) { return c == '.' || c == '[' || c == ']' || c == ':' || c == '/'; }

// Reads a target word left to right; quoted characters are always part of a name.
class Cursor {
public:
    // Only a reference is kept, so the token has to outlive the cursor.
    explicit Cursor(const Token& token) : token_(token) {}

    bool atEnd() const { return at_ == token_.text.size(); }
    bool peek(char c) const { return !atEnd() && token_.isSyntax(at_, c); }
    bool take(char c) { return peek(c) ? (++at_, true) : false; }
    void expect(char c, const char* what) {
        if (!take(c))
            throw ScriptError(std::string("expected ") + what + " in '" + shownToken(written()) +
                              "'");
    }
    // Matches the whole prefix or consumes nothing, which lets the caller try one prefix after
    // another from the same place. A quoted character does not match, so a word with store: inside
    // quotes is not a store target.
    bool takePrefix(std::string_view prefix) {
        for (std::size_t k = 0; k < prefix.size(); ++k)
            if (at_ + k >= token_.text.size() || !token_.isSyntax(at_ + k, prefix[k])) return false;
        at_ += prefix.size();
        return true;
    }
    // Runs to the next unquoted separator and leaves it for the caller. In @"Main.Camera".active
    // the first dot stays in the name and the second ends it.
    std::string name(const char* what) {
        const std::size_t start = at_;
        while (!atEnd() && !(isNameEnd(token_.text[at_]) && !token_.quoted[at_])) ++at_;
        if (at_ == start)
            throw ScriptError(std::string("expected ") + what + " in '" + shownToken(written()) +
                              "'");
        return token_.text.substr(start, at_ - start);
    }
    // Moves to the end and returns the text from the old position, separators included:
    // store:a.b[1] has the key a.b[1]. The result may be empty.
    std::string rest() { return token_.text.substr(std::exchange(at_, token_.text.size())); }
    // from_chars accepts no sign or leading space here and reports a value too big for size_t as
    // an error. Text after the digits stays unread: for 12] the cursor moves two characters and
    // the caller then expects the bracket.
    std::size_t number() {
        std::size_t value = 0;
        const char* begin = token_.text.data() + at_;
        const char* end = token_.text.data() + token_.text.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || ptr == begin)
            throw ScriptError("expected a whole number in '" + shownToken(written()) + "'");
        at_ += static_cast<std::size_t>(ptr - begin);
        return value;
    }
    // Valid only before the end; parseSteps calls it under its atEnd check.
    char current() const { return token_.text[at_]; }
    const std::string& written() const { return token_.text; }

private:
    const Token& token_;
    std::size_t at_ = 0;
};

const platform::ClassInfo& knownClass(const std::string& name) {
    const platform::ClassInfo* info = platform::ClassRegistry::instance().find(name);
    if (!info) throw ScriptError("unknown class '" + shownToken(name) + "'");
    return *info;
}

// No bracket means the first match, so Wheel and Wheel[#0] are the same. Once a bracket is there
// the # is required, so Wheel[2] is refused.
std::size_t instanceIndex(Cursor& in) {
    if (!in.peek('[')) return 0;
    in.take('[');
    in.expect('#', "'#' of an instance index [#i]");
    const std::size_t index = in.number();
    in.expect(']', "']'");
    return index;
}

// Each round consumes a step or throws, so the loop ends with the whole word read. From
// .wheels[2]:Car it stores a Member, an Index of 2 and a Component, in the order they will be
// followed.
void parseSteps(Cursor& in, Target& target) {
    while (!in.atEnd()) {
        if (in.take('.')) {
            target.steps.push_back({TargetStep::Kind::Member, in.name("a field or property")});
        } else if (in.take('[')) {
            // Without this test number() would still fail on the #, but with a message that does
            // not explain the misplaced index.
            if (in.peek('#'))
                throw ScriptError("an instance index [#i] goes right after a class or a name");
            const std::size_t index = in.number();
            in.expect(']', "']'");
            target.steps.push_back({TargetStep::Kind::Index, {}, index});
        } else if (in.take(':')) {
            std::string className = in.name("a class");
            // Checks only that the class exists; whether the object carries it is settled when the
            // target is resolved. The check must come before the move below.
            knownClass(className);
            target.steps.push_back({TargetStep::Kind::Component, std::move(className)});
        } else {
            throw ScriptError(std::string("unexpected '") + in.current() + "' in '" +
                              shownToken(in.written()) + "'");
        }
    }
}

// The first name is read before it is clear which form this is; a slash after it moves that name
// to the front of objectPath. A path takes no instance index: @A/B[#1] is refused by parseSteps.
void parseObject(Cursor& in, Target& target) {
    target.name = in.name("an object name");
    if (in.peek('/')) {
        target.base = Target::Base::ObjectPath;
        target.objectPath.push_back(std::move(target.name));
        while (in.take('/')) target.objectPath.push_back(in.name("an object name"));
    } else {
        target.base = Target::Base::NamedObject;
        target.instance = instanceIndex(in);
    }
}

// Bases that are a whole word: the run's own values.
bool parseRunValue(const std::string& word, Target& target) {
    // Compared before the class lookup, so a class with one of these names cannot be reached as a
    // bare word.
    static const std::pair<const char*, Target::Base> words[] = {
        {"scene", Target::Base::Scene},
        {"time", Target::Base::Time},
        {"timescale", Target::Base::TimeScale},
        {"clock", Target::Base::Clock}};
    for (auto& [text, base] : words)
        if (word == text) return target.base = base, true;
    return false;
}

}  // namespace

// The store, count, log and ads branches return early because the rest of the word is plain text
// there, not steps.
Target parseTarget(const Token& token) {
    Target target;
    target.written = token.text;
    Cursor in(token);
    if (in.takePrefix("store:")) {
        target.base = Target::Base::Store;
        target.name = in.rest();
        if (target.name.empty()) throw ScriptError("store: needs a key");
        return target;
    }
    // The prefix must match in full; count:x passes on to the last branch, where count is looked
    // up as a class.
    for (auto [prefix, base] : {std::pair{"count:tag:", Target::Base::CountTag},
                                std::pair{"count:name:", Target::Base::CountName}}) {
        if (!in.takePrefix(prefix)) continue;
        target.base = base;
        target.name = in.rest();
        if (target.name.empty()) throw ScriptError(std::string(prefix) + " needs a name");
        return target;
    }
    if (in.takePrefix("log:")) {
        target.base = Target::Base::LogCount;
        target.name = in.rest();
        return target;
    }
    if (in.takePrefix("ads:")) {
        const std::string kind = in.rest();
        if (kind != "interstitials" && kind != "rewarded")
            throw ScriptError("ads: counts 'interstitials' or 'rewarded', not '" +
                              shownToken(kind) + "'");
        target.base =
            kind == "rewarded" ? Target::Base::AdsRewarded : Target::Base::AdsInterstitials;
        return target;
    }
    if (in.takePrefix("static:")) {
        target.base = Target::Base::Static;
        target.className = in.name("a class");
        in.expect('.', "'.' before the static field");
        target.name = in.name("a static field");
        if (!knownClass(target.className).staticField(target.name))
            throw ScriptError(shownToken(target.className) + " has no static '" +
                              shownToken(target.name) + "'");
    } else if (in.takePrefix("button:")) {
        target.base = Target::Base::Button;
        target.className = in.name("a class");
        in.expect('.', "'.' before the operation");
        target.name = in.name("an operation");
        if (!knownClass(target.className).operation(target.name))
            throw ScriptError(shownToken(target.className) + " has no operation '" +
                              shownToken(target.name) + "'");
        target.instance = instanceIndex(in);
    } else if (in.take('@')) {
        parseObject(in, target);
    } else {
        const std::string word = in.name("a target");
        if (parseRunValue(word, target)) {
            if (!in.atEnd()) throw ScriptError("'" + shownToken(word) + "' takes no path");
            return target;
        }
        target.base = Target::Base::Behaviour;
        target.className = word;
        knownClass(word);
        target.instance = instanceIndex(in);
    }
    parseSteps(in, target);
    return target;
}

Target parseRayTarget(const Token& origin, const Token& direction, const Token& length) {
    Target target;
    target.base = Target::Base::Ray;
    target.written = "ray \"" + origin.text + "\" \"" + direction.text + "\" " + length.text;
    // Origin fills places 0 to 2, direction 3 to 5 and length 6, and firstStruck reads them by
    // position: "0 1 0" "0 0 1" 5 becomes 0 1 0 0 0 1 5.
    for (const Token* token : {&origin, &direction}) {
        const auto v = numbers(*token, 3, "a vector \"x y z\"");
        target.ray.insert(target.ray.end(), v.begin(), v.end());
    }
    target.ray.push_back(numbers(length, 1, "a length")[0]);
    return target;
}

Target parseDistanceTarget(const Token& a, const Token& b) {
    Target target;
    target.base = Target::Base::Distance;
    target.written = "distance " + a.text + " " + b.text;
    // Each word is parsed as a full target, steps included. One that is no object, such as time,
    // passes here and is refused by distanceBetween.
    target.between = {parseTarget(a), parseTarget(b)};
    return target;
}

}  // namespace app
