/*
 * Checks what a failed scene load reports and what it leaves behind. The loader tests write scene
 * text to a file through loadErrorOf, which loads it at once and hands back the message of the
 * LoadError; they then search that message for the file, object, field or position at fault. The
 * first test also keeps a scene loaded throughout and checks that it is untouched. Later ones
 * cover animator data, nesting up to and past 256 levels, and values of megabytes, which must be
 * cut short in the message. The last one tries the cutting function alone.
 */
#include <fstream>

#include "PlatformFixture.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneJson.h"

namespace platform_tests {
namespace {

// Text of a scene whose one Probe has VALUE as its counter; the value starts at column 59.
std::string probeCounterScene(const std::string& value) {
    // Five brackets are open where VALUE starts: the scene, the object list, the object, the
    // component list and the component. The nesting test counts on that number as well as on the
    // column.
    return R"({"objects": [{"components": [{"type": "Probe", "counter": )" + value + "}]}]}";
}

class LoaderErrors : public PlatformFixture {
protected:
    // The message of the LoadError that loading "Bad" raises; fails the test on anything else.
    std::string loadErrorOf(const std::string& fileText) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine reads it. Each call overwrites the same Bad.json.
        std::ofstream(assets.dir() / "scenes" / "Bad.json") << fileText;
        try {
            engine().loadSceneNow("Bad");
        } catch (const platform::LoadError& e) {
            return e.what();
        } catch (const std::exception& e) {
            // ADD_FAILURE lets the test go on; the empty text then fails the caller's searches as
            // well.
            ADD_FAILURE() << "not a LoadError: " << e.what();
            return {};
        }
        ADD_FAILURE() << "loaded without an error";
        return {};
    }
    static std::string sceneText(const json& objects) { return json{{"objects", objects}}.dump(); }
};

TEST_F(LoaderErrors, EachFaultNamesTheFileTheObjectAndTheFieldAndKeepsTheOldScene) {
    // The tag is set by hand, as a number, to get a wrong type under a key of the object itself
    // rather than in a component.
    json withTag = sceneObject(1, "Thing");
    withTag["tag"] = 5;
    const auto probeWith = [](const json& fields) {
        json probe = ts::component("Probe", fields);
        return sceneObject(1, "Thing", {probe});
    };
    // Each text in mentions must appear somewhere in the message; their order does not matter.
    struct Case {
        const char* name;
        std::string fileText;
        std::vector<std::string> mentions;
    };
    // The faults run from wrong scene content to broken JSON and a wrong outer shape. The text
    // that breaks off after the object Early is 76 characters long, so the parser stops at column
    // 77, with Early already read.
    const Case cases[] = {
        {"unknown component type",
         sceneText(json::array({sceneObject(1, "Thing", {ts::component("Hoverboard")})})),
         {"Thing", "Hoverboard"}},
        {"unknown field in a child",
         sceneText(json::array(
             {sceneObject(7, "Parent", json::array(),
                          {sceneObject(1, "Thing", {ts::component("Probe", {{"bogus", 1}})})})})),
         {"Thing", "Probe.bogus", "unknown field"}},
        {"unknown operation",
         sceneText(json::array({probeWith({{"onPoke", {binding(1, "Probe", "Jump")}}})})),
         {"Thing", "Probe.onPoke", "Jump"}},
        {"unknown operation of an object",
         sceneText(json::array({probeWith({{"onPoke", {binding(1, "SceneObject", "Fly")}}})})),
         {"Thing", "Probe.onPoke", "SceneObject has no operation 'Fly'"}},
        {"wrong argument kind",
         sceneText(json::array({probeWith({{"onPoke", {binding(1, "Probe", "Add", "five")}}})})),
         {"Thing", "Probe.onPoke", "Probe.Add"}},
        {"id used twice",
         sceneText(json::array({sceneObject(1, "First"), sceneObject(1, "Twin")})),
         {"Twin", "id 1"}},
        {"reference to an undefined id",
         sceneText(json::array({probeWith({{"other", 99}})})),
         {"Thing", "Probe.other", "99"}},
        {"wrong value type of a field",
         sceneText(json::array({probeWith({{"counter", "many"}})})),
         {"Thing", "Probe.counter", "an integer"}},
        {"wrong value type of an object key",
         sceneText(json::array({withTag})),
         {"Thing", "tag", "a text"}},
        {"component that is not an object",
         sceneText(json::array({sceneObject(1, "Thing", {5})})),
         {"Thing", "type"}},
        {"unknown clip",
         sceneText(json::array(
             {sceneObject(1, "Thing", {ts::component("AudioSource", {{"clip", "siren"}})})})),
         {"Thing", "AudioSource.clip", "the name of a clip"}},
        {"rectangle edges short of four",
         sceneText(json::array(
             {sceneObject(1, "Thing", {ts::component("UIRect", {{"anchors", {0, 0, 1}}})})})),
         {"Thing", "UIRect.anchors", "four numbers"}},
        {"unknown text alignment",
         sceneText(json::array(
             {sceneObject(1, "Thing", {ts::component("UIText", {{"align", "middle"}})})})),
         {"Thing", "UIText.align", "\"left\""}},
        {"unknown particle look",
         sceneText(json::array(
             {sceneObject(1, "Thing", {ts::component("ParticleEffect", {{"look", "confetti"}})})})),
         {"Thing", "ParticleEffect.look", "\"explosion\""}},
        {"not JSON", "{\"objects\": [", {"JSON"}},
        // Built objects are taken back when the file breaks further on.
        {"not JSON after an object",
         R"({"objects": [{"name": "Early", "components": [{"type": "Probe"}]}, {"name": )",
         {"not valid JSON", "line 1, column 77"}},
        {"number out of range", probeCounterScene("1e999"), {"not valid JSON", "1e999"}},
        {"not an object", "[]", {"needs an \"objects\" array"}},
        {"no object list", R"({"things": []})", {"needs an \"objects\" array"}},
        {"object list not an array", R"({"objects": {"name": "Thing"}})", {"must be an array"}},
        {"object list twice",
         R"({"objects": [{"name": "Early"}], "objects": []})",
         {"\"objects\" is given twice"}},
    };

    // Keeper is the scene that must outlive each failed load. Its onPoke pings itself, so that its
    // wiring can be tried afterwards.
    load(json::array({sceneObject(
        1, "Keeper",
        {ts::component("Probe", {{"label", "k"}, {"onPoke", {binding(1, "Probe", "Ping")}}})})}));
    const std::size_t objectCount = engine().objects().size();
    // With the entries of this load dropped, anything that shows up in the loop comes from a
    // failed load.
    takeJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = loadErrorOf(c.fileText);
        EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << message;
        // A failed load must leave neither its name nor a leftover object behind.
        EXPECT_EQ(engine().sceneName(), "Test");
        EXPECT_EQ(engine().objects().size(), objectCount);
        EXPECT_TRUE(takeJournal().empty());  // no moment of a half-built object, no death
    }

    // The old scene still runs.
    component<Probe>("Keeper").Poke();
    // Keeper has run no frame until now, so its start comes after the Ping, and its counter, which
    // goes up with each frame, ends at 2.
    frames(2);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"k:Ping", "k:start"}));
    EXPECT_EQ(component<Probe>("Keeper").counter, 2);
}

TEST_F(LoaderErrors, BadClipsAndTransitionsAreNamed) {
    // Only the Animator's fields differ between the cases; the object is Dancer in each of them.
    auto withAnimator = [](json fields) {
        return sceneText(
            json::array({sceneObject(1, "Dancer", {ts::component("Animator", fields)})}));
    };
    // Each key made here gives a position. Passing 1 before 0 breaks the order of time, and
    // pairing such a key with one that gives euler makes two keys of one track disagree.
    auto key = [](float time) { return json{{"time", time}, {"position", {0, 0, 0}}}; };
    struct Case {
        const char* name;
        json fields;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"keys out of order",
         {{"clips",
           {{{"name", "Fold"}, {"children", {{{"path", "Arm"}, {"keys", {key(1), key(0)}}}}}}}}},
         {"Dancer", "Fold", "Arm", "order of time"}},
        {"a curve on a field nobody has",
         {{"clips",
           {{{"name", "Pull"},
             {"curves",
              {{{"class", "ThirdPersonCamera"},
                {"field", "zoom"},
                {"keys", {{{"time", 0}, {"value", 1}}}}}}}}}}},
         {"Pull", "zoom", "ThirdPersonCamera"}},
        {"a transition with no condition",
         {{"transitions", {{{"to", "Walk"}}}}},
         {"Dancer", "Walk", "needs a bool"}},
        {"keys that give different things",
         {{"clips",
           {{{"name", "Fold"},
             {"root", {{"keys", {key(0), {{"time", 1}, {"euler", {0, 0, 0}}}}}}}}}}},
         {"Fold", "root track", "same of position"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = loadErrorOf(withAnimator(c.fields));
        for (auto& mention : c.mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << message;
    }
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    // Reserving the full length avoids regrowing the text, which reaches 8 MB in the test of huge
    // values.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The brackets are balanced, so depth is the only thing that keeps these from being valid JSON for
// the loader.
std::string nestedArrays(std::size_t depth) { return repeated("[", depth) + repeated("]", depth); }

// Deep data is refused where it starts, before anything walks it; the scene's own five levels
// plus the field's count toward the limit.
TEST_F(LoaderErrors, NestingBeyondTheLimitIsRefusedWithItsPlace) {
    // Each step opens an object and its children array, two levels, on top of the two of the outer
    // shell, so a depth of d nests 2 + 2 * d levels.
    const auto nestedChildren = [](std::size_t depth) {
        return R"({"objects": [)" + repeated(R"({"children": [)", depth) + repeated("]}", depth) +
               "]}";
    };
    const std::size_t deep = 20000;
    const std::string deepChildren = nestedChildren(deep);
    struct Case {
        const char* name;
        std::string fileText;
        std::string place;
    };
    const Case cases[] = {
        {"arrays in a field", probeCounterScene(nestedArrays(deep)), "line 1, column 310"},
        {"objects in a field",
         probeCounterScene(repeated(R"({"a": )", deep) + "1" + repeated("}", deep)),
         "line 1, column 1565"},
        {"children of children", deepChildren, "line 1, column 1792"},
        {"on a later line", "{\n\"objects\":\n" + nestedArrays(deep) + "}", "line 3, column 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = loadErrorOf(c.fileText);
        EXPECT_NE(message.find("Bad.json: nested deeper than 256 levels at " + c.place),
                  std::string::npos)
            << message;
    }

    // Brackets inside texts do not count; data at the limit reaches the field's own check.
    EXPECT_NE(loadErrorOf(probeCounterScene('"' + repeated("[", deep) + '"')).find("an integer"),
              std::string::npos);
    // 5 + 251 = 256 levels are still allowed, so the complaint is the field's own: it wants a
    // number.
    const std::string atLimit = loadErrorOf(probeCounterScene(nestedArrays(251)));
    EXPECT_NE(atLimit.find("Probe.counter: expected an integer"), std::string::npos) << atLimit;
    // One array more makes 257 levels, and the message is about the depth instead of the field's
    // type.
    EXPECT_NE(loadErrorOf(probeCounterScene(nestedArrays(252))).find("nested deeper"),
              std::string::npos);
    // 2 + 2 * 127 = 256 levels, the deepest that still loads. Each step makes one object, hence
    // the 127 below.
    std::ofstream(assets.dir() / "scenes" / "Deepest.json") << nestedChildren(127);
    engine().loadSceneNow("Deepest");
    EXPECT_EQ(engine().objects().size(), 127u);

    // A field override given as text is held to the same limit.
    engine().scenes().overrideField("Probe", "counter", nestedArrays(deep));
    // The counter in the file is a plain 1, so the fault comes from the override. No scene levels
    // count toward its depth, so level 257 is its 257th bracket, at column 257 rather than 310.
    EXPECT_NE(loadErrorOf(probeCounterScene("1"))
                  .find("override Probe.counter: nested deeper than 256 levels at line 1, "
                        "column 257"),
              std::string::npos);
}

TEST_F(LoaderErrors, HugeValuesAreCutInMessages) {
    const std::size_t count = 4 * 1024 * 1024;
    // One bracket, count - 1 pairs of "0," and the closing "0]" make 2 * count + 1 = 8388609
    // bytes.
    const std::string zeros = "[" + repeated("0,", count - 1) + "0]";
    const std::string longText(3'000'000, 'x');
    struct Case {
        const char* name;
        std::string fileText;
        std::string mention;
        // The size in bytes before the cut, which the message must give after the ellipsis.
        std::size_t fullSize;
    };
    // A text value is counted with its two quotes, 3000000 + 2 bytes, while the unknown key is
    // counted without them.
    const Case cases[] = {
        {"array as a field value", probeCounterScene(zeros), "Probe.counter: expected an integer",
         zeros.size()},
        {"text as a field value", probeCounterScene('"' + longText + '"'), "Probe.counter",
         longText.size() + 2},
        {"unknown key", R"({"objects": [{")" + longText + R"(": 1}]})", "unknown key",
         longText.size()},
        // The parser quotes the text it stopped in: '"xx…x'.
        {"unterminated text", R"({"objects": ")" + longText, "not valid JSON", longText.size() + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = loadErrorOf(c.fileText);
        // The bound is on the whole message, file and field names included, so a value quoted in
        // full anywhere in it would break it.
        EXPECT_LT(message.size(), 600u);
        EXPECT_NE(message.find(c.mention), std::string::npos) << message;
        EXPECT_NE(message.find("… (" + std::to_string(c.fullSize) + " bytes)"), std::string::npos)
            << message;
    }
}

TEST(ShownText, ShortTextIsWholeAndACutNeverSplitsACharacter) {
    EXPECT_EQ(platform::shownText("short"), "short");
    // 1 + 2 * 150 = 301 bytes, with each accent starting at an odd index.
    const std::string accents = "a" + repeated("é", 150);  // two bytes each
    // The first 199 bytes are the "a" and 99 whole accents. The 200th byte is the first half of
    // the next accent, so the cut falls before it. The number in parentheses counts the bytes of
    // the full text, not its characters.
    EXPECT_EQ(platform::shownText(accents), accents.substr(0, 199) + "… (301 bytes)");
}

}  // namespace
}  // namespace platform_tests
