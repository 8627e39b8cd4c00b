/*
 * Checks how scenario script lines are split into tokens and how bad lines are reported. The token
 * tests call tokenizeLine directly; the others write a script file, run it through the
 * ScenarioTest fixture and examine the exit code and the printed output. Error text is compared
 * from its start, so a change of wording in the parser shows up here.
 */
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/Token.h"

namespace {

using testing_support::ScenarioTest;

// Keeps only the text of each token and drops what was quoted, which the test of quote marks
// checks on the tokens themselves.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> texts;
    for (auto& token : app::tokenizeLine(line)) texts.push_back(token.text);
    return texts;
}

TEST(ScriptTokens, QuotesKeepSpacesAndCommentsStartOnlyAtAWord) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // A # inside a word, as in Probe[#1], or inside quotes is plain text; it opens a comment only
    // where a word would begin. Quotes may start in the middle of a word (log:"a b" is one token),
    // \" gives a quote character, and an empty pair of quotes still counts as a token.
    const Case cases[] = {
        {"expect @Hud.text == \"Kills 0/5\"", {"expect", "@Hud.text", "==", "Kills 0/5"}},
        {"  frames\t3  # three more", {"frames", "3"}},
        {"# only a comment", {}},
        {"", {}},
        {"print Probe[#1].label", {"print", "Probe[#1].label"}},
        {"expect log:\"a b\" == 1", {"expect", "log:a b", "==", "1"}},
        {"set @Hud.text \"say \\\"hi\\\" # not a comment\"",
         {"set", "@Hud.text", "say \"hi\" # not a comment"}},
        {"set @Hud.text \"\"", {"set", "@Hud.text", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(words(c.line), c.words);
    }
}

TEST(ScriptTokens, MarksQuotedTextSoItIsNeverSyntax) {
    const auto tokens = app::tokenizeLine("@\"Main.Camera\".active \"none\" none \"a\"b");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].text, "@Main.Camera.active");
    // Positions count in the text with the quotes taken out: in @Main.Camera.active the dots are
    // at 5 and 12. Only the second was outside the quotes, so only it may separate an object's
    // name from its field.
    EXPECT_FALSE(tokens[0].isSyntax(5, '.'));  // inside the quotes
    EXPECT_TRUE(tokens[0].isSyntax(12, '.'));
    // The quoted and the bare none have the same text, and this flag is what tells them apart.
    EXPECT_TRUE(tokens[1].wholeQuoted);
    EXPECT_FALSE(tokens[2].wholeQuoted);
    EXPECT_FALSE(tokens[3].wholeQuoted);  // "a"b is a word with a quoted part
    EXPECT_THROW(app::tokenizeLine("print \"open"), app::ScriptError);
}

// Every bad line stops the file before anything runs, with exit 2 and FILE:LINE.
TEST_F(ScenarioTest, ALineThatDoesNotParseStopsTheFileBeforeItRuns) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Each reason needs to hold only the beginning of the message, so "expected ticks" also
    // matches a longer text that goes on to quote the bad value.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"frames three", "expected a frame count, got 'three'"},
        {"frames -1", "frames needs 0 or more"},
        {"spawn EnemyChaser \"1 2\"", "expected a position \"x y z\", got '1 2'"},
        {"place @Car \"1 2 3\" left", "expected a yaw in degrees, got 'left'"},
        {"tap \"640\"", "expected a point \"x y\", got '640'"},
        {"touch press 1 \"10 10\"", "a finger goes down, moves or goes up, not 'press'"},
        {"touch down -1 \"10 10\"", "finger numbers are 0 or more"},
        {"print ray \"0 0 0\" \"0 0 1\"", "usage: print TARGET"},
        {"expect distance @A < 3", "usage: expect TARGET OP VALUE"},
        {"expect ray \"0 0 0\" \"0 1\" 5 == none", "expected a vector \"x y z\""},
        {"print count:tag:", "count:tag: needs a name"},
        {"frametime 0", "seconds must be above 0"},
        // Beyond what game time and the clock can hold.
        {"wait nan", "seconds must be a number from -1e7 to 1e7, got 'nan'"},
        {"wait inf", "seconds must be a number from -1e7 to 1e7, got 'inf'"},
        {"frametime 1e300", "seconds must be a number from -1e7 to 1e7, got '1e300'"},
        {"clock advance -inf", "seconds must be a number from -1e7 to 1e7, got '-inf'"},
        {"clock advance 1e300", "seconds must be a number from -1e7 to 1e7, got '1e300'"},
        {"store set Cash double 5", "store values are int, float or text"},
        {"store set Cash int 5.5", "expected an integer"},
        {"clock set -5", "expected ticks"},
        {"ads outcome maybe", "expected watched or closed"},
        {"scenes Gameplay=../elsewhere",
         "scene '../elsewhere' must be a plain name in the scenes folder"},
        {"open /tmp/Gameplay", "scene '/tmp/Gameplay' must be a plain name in the scenes folder"},
        {"override Probe.nothing 1", "Probe has no field 'nothing'"},
        {"expect Nobody.counter == 1", "unknown class 'Nobody'"},
        {"expect Probe.counter === 1", "expected one of == != < <= > >= ~"},
        {"expect Probe.counter == 1 2", "usage: expect TARGET OP VALUE"},
        {"print static:Probe.counter", "Probe has no static 'counter'"},
        {"press button:Probe.Fly", "Probe has no operation 'Fly'"},
        {"print @Player:Nobody", "unknown class 'Nobody'"},
        {"print Probe.numbers[#1]", "an instance index [#i] goes right after a class or a name"},
        {"print Probe[#x]", "expected a whole number"},
        {"print scene.name", "'scene' takes no path"},
        {"print ads:clicks", "ads: counts 'interstitials' or 'rewarded'"},
        {"print @\"Hud", "unterminated quote"},
        {"call Probe", "usage: call TARGET OPERATION [ARG]"},
        {"axis Throttle 1", "axes are Horizontal, Vertical, \"Mouse X\" and \"Mouse Y\""},
        {"axis Horizontal full", "expected a number, got 'full'"},
        {"key push Return", "expected down or up, got 'push'"},
        {"key down", "usage: key down|up NAME"},
        {"key down Bogus", "unknown key 'Bogus'"},
        {"tilt \"0.5 0\"", "expected an acceleration \"x y z\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto file = script("bad.scenario", "print scene\n# a comment\n" + c.line + "\n");
        EXPECT_EQ(run({file}), 2);
        // Only the reason and the verdict: the print on line 1 never ran.
        const std::string first = output.substr(0, output.find('\n'));
        // rfind with position 0 can match only at the very start, so this asks whether the line
        // begins with the file, the line number and the reason.
        EXPECT_EQ(first.rfind(file.string() + ":3: " + c.reason, 0), 0u) << first;
        // The whole rest of the output is spelled out, so a line printed by the valid first
        // command would fail the comparison.
        EXPECT_EQ(output.substr(first.size()),
                  "\nFAIL " + file.string() + "\n0 of 1 scenario files passed\n");
    }
}

// A huge token is quoted cut, with its size, whether the parser, the target or the run
// refuses it: never a line as long as the token.
TEST_F(ScenarioTest, ErrorsQuoteHugeTokensCut) {
    const std::string huge(100000, 'x');
    const std::string lines[] = {
        "click @" + huge,
        "press " + huge,

        "store set K int " + huge,
        "expect " + huge + " == 1",
        "expect store:K == " + huge,
        "tap " + huge,
        "open " + huge,
        huge,
        "spawn " + huge + " \"0 0 0\"",
        "key down " + huge,
        "axis " + huge + " 1",
    };
    // The trace takes 20 characters, or a failure would itself print the whole token.
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 20));
        // The scene is opened first so that lines which parse have objects to look among and can
        // fail while running.
        const auto file = script("huge.scenario", "open Fixture\n" + line + "\n");
        // Any code but 0 will do, since some of these lines may be refused in parsing and others
        // only when run.
        EXPECT_NE(run({file}), 0);
        const std::string first = output.substr(0, output.find('\n'));
        // The limit covers the whole first line, with the file's path and the message around the
        // cut token.
        EXPECT_LT(first.size(), 1000u) << first.substr(0, 300);
        // The size follows an opening bracket. Matching just its first digits accepts 100000 and
        // also 100001, the length when the @ is counted with the name.
        EXPECT_NE(first.find("(100"), std::string::npos) << first.substr(0, 300);
    }
}

}  // namespace
