/*
 * Builds the fixture scene as JSON, writes it into a temporary assets folder and runs scripts
 * against it through the real runner. The constructor registers the script classes and writes the
 * scene, so a test can open it at once. Scripts are written to the same folder, and each run
 * replaces the output text of the run before.
 */
#include "ScenarioFixture.h"

#include <fstream>

#include "../support/GameFixture.h"
#include "ScriptTarget.h"

namespace testing_support {

using nlohmann::json;

namespace {

// Takes the object by value and returns the changed copy, so calls can be nested around
// sceneObject.
json placed(json object, const std::string& tag, int layer, json position) {
    object["tag"] = tag;
    object["layer"] = layer;
    object["position"] = std::move(position);
    return object;
}

// Objects refer to each other by number: the Probe's other is 3, the Hud, and every binding
// targets 1, the Player. Changing a number means changing its references. Order matters too,
// because tests pick equal matches by index, such as Fire before Ok and the first Crate before the
// second.
json fixtureScene() {
    json player = sceneObject(
        1, "Player",
        {component("Probe", {{"label", "player"}, {"other", 3}, {"numbers", {4, 5, 6}}}),
         component("ScriptTarget")},
        {placed(sceneObject(2, "Gun", {component("Probe", {{"label", "gun"}})}), "Untagged", 0,
                {0, 1, 0}),
         sceneObject(5, "Hidden", {component("Probe", {{"label", "hidden"}})}, json::array(),
                     false)});
    json fire =
        sceneObject(4, "Fire",
                    {component("UIButton", {{"onPress", {binding(1, "Probe", "Add", 1)}},
                                            {"onRelease", {binding(1, "Probe", "Add", 100)}},
                                            {"onClick", {binding(1, "Probe", "Add", 2)}}}),
                     component("KeyShortcut", {{"key", "F"}})});
    json hud = sceneObject(
        3, "Hud",
        {component("UIText", {{"text", "Kills 0/5"}}), component("UIImage", {{"fill", 0.5}})},
        {fire});
    json ok = sceneObject(8, "Ok",
                          {component("UIButton", {{"onClick", {binding(1, "Probe", "Add", 10)}}})});
    return json{{"objects",
                 {placed(player, "Player", 8, {1, 2, 3}), hud,
                  sceneObject(6, "Sound", {component("AudioSource")}),
                  sceneObject(7, "Dialog", json::array(), {ok}, false),
                  placed(sceneObject(9, "Crate"), "first", 0, {0, 0, 0}),
                  placed(sceneObject(10, "Crate"), "second", 0, {0, 0, 0})}}};
}

}  // namespace

ScenarioTest::ScenarioTest() {
    registerScriptTestClasses();
    assets.writeScene("Fixture", fixtureScene());
}

std::string ScenarioTest::scriptPath(const std::string& name) const {
    return (assets.dir() / name).string();
}

std::filesystem::path ScenarioTest::script(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is run. An existing script of that name is overwritten.
    std::ofstream(assets.dir() / name) << text;
    return assets.dir() / name;
}

int ScenarioTest::run(const std::vector<std::filesystem::path>& files,
                      app::ScenarioOptions options) {
    // The options are a copy, so a caller can reuse its own for several runs. Any assets folder
    // set there is replaced.
    options.assetsDir = assets.dir();
    std::ostringstream out;
    const int code = app::runScenarios(options, files, out);
    output = out.str();
    return code;
}

int ScenarioTest::runText(const std::string& text) { return run({script("test.scenario", text)}); }

}  // namespace testing_support
