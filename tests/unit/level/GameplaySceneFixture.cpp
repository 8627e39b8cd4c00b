/*
 * Builds the gameplay scene as JSON, loads it and gives the tests short ways to drive it. SetUp
 * prepares adverts and the two enemy templates, loadGameplay writes and loads the scene, and
 * startLevel runs the start-ups before turning the level on. Objects refer to one another by
 * numeric id, so an id in a script's fields has to match the object created further down. The
 * per-level tables feed both the scene and the values the tests expect, so changing a number
 * shifts both.
 */
#include "GameplaySceneFixture.h"

#include "platform/ui/UIImage.h"

namespace testing_support {

using nlohmann::json;

namespace {

// Level N's groups get the ids 100 + N and 200 + N, clear of the fixed ids, which end at 45.
constexpr int levelGroupId = 100;
constexpr int soldierGroupId = 200;

json named(int id, const std::string& name, const std::string& type) {
    return sceneObject(id, name, json::array({component(type)}));
}

// Enemy ids are 1000 + level * 10 + k, so level 1 uses 1011 to 1013 and level 10 uses 1101 to
// 1108. This stays unique while a level places fewer than ten enemies. The enemies themselves
// start inactive, because the mission releases them one at a time.
json levelGroup(int level) {
    json enemies = json::array();
    for (int k = 1; k <= GameplaySceneFixture::levelPlaced(level); ++k) {
        const std::string name = "L" + std::to_string(level) + "Enemy" + std::to_string(k);
        enemies.push_back(
            sceneObject(1000 + level * 10 + k, name, json::array(), json::array(), false));
    }
    // Active in the scene on purpose: the bootstrap must hide it.
    return sceneObject(levelGroupId + level, "Level" + std::to_string(level) + "Enemies",
                       json::array(), enemies);
}

}  // namespace

// Levels count from 1 and the table from 0. There is no range check, so the level must be 1 to 10.
int GameplaySceneFixture::levelKills(int level) {
    static const int kills[] = {5, 1, 2, 8, 9, 10, 11, 12, 14, 16};
    return kills[level - 1];
}

// The same range rule holds here. Together with levelKills this covers all three situations: level
// 1 needs 5 and places 3, so two extras come; level 3 needs 2 and places 1, so one comes; level 2
// needs 1 and places 2, so none do.
int GameplaySceneFixture::levelPlaced(int level) {
    static const int placed[] = {3, 2, 1, 5, 5, 6, 6, 7, 8, 8};
    return placed[level - 1];
}

// Each level gets its own x, for example (300, 0, 5) for level 3, so a test can tell from the
// position which entry was used.
platform::Vec3 GameplaySceneFixture::levelSpawn(int level) {
    return platform::Vec3(100.0f * static_cast<float>(level), 0.0f, 5.0f);
}

// The base set-up comes first because the adverts and the asset folder used here belong to it. The
// templates have to be written before play reaches the first spawn, which creates its copies from
// them by name.
void GameplaySceneFixture::SetUp() {
    GameFixture::SetUp();
    ads().initialize();
    for (const char* kind : {"Gunner", "Chaser"})
        assets.writeTemplate(kind, json{{"name", kind}, {"tag", "Enemy"}});
}

// The arrays are filled in step, so index level - 1 means the same level in each. Fewer entries
// also mean fewer group objects: with 2, nothing exists for level 3 and up. A level's facing is 10
// degrees times its number and its time 60 times its number, which keeps the entries
// distinguishable.
void GameplaySceneFixture::loadGameplay(int levelEntries, bool testMode, int testingLevel) {
    json kills = json::array(), groups = json::array(), soldiers = json::array(),
         spawns = json::array(), times = json::array();
    json objects = json::array();
    for (int level = 1; level <= levelEntries; ++level) {
        kills.push_back(levelKills(level));
        groups.push_back(levelGroupId + level);
        soldiers.push_back(soldierGroupId + level);
        const auto p = levelSpawn(level);
        spawns.push_back(
            {{"position", {p.x, p.y, p.z}}, {"rotation", {{"euler", {0, 10 * level, 0}}}}});
        times.push_back(60 * level);
        objects.push_back(levelGroup(level));
        objects.push_back(
            sceneObject(soldierGroupId + level, "Level" + std::to_string(level) + "Soldiers"));
    }
    json managerFields = {{"LevelsEnemy", kills},
                          {"levels", groups},
                          {"levelsSoldier", soldiers},
                          {"spawnP", spawns},
                          {"Player", 2},
                          {"activeCar", 3},
                          {"Robo", 7},
                          {"levelText", {{"ref", 4}}},
                          {"MapController", {{"ref", 9}}},
                          {"MaterialCar", json::array({json{{"ref", 5}}})},
                          {"MaterialRobo", json::array({json{{"ref", 6}}})},
                          {"TextureCar1", {"car-set1"}},
                          {"TextureCar2", {"car-set2"}},
                          {"TextureCar3", {"car-set3"}},
                          {"TextureRobo1", {"robo-set1"}},
                          {"TextureRobo2", {"robo-set2"}},
                          {"TextureRobo3", {"robo-set3"}}};
    // The testing fields are written only in test mode, so a normal load leaves them at the
    // script's own defaults.
    if (testMode) {
        managerFields["mode"] = 1;
        managerFields["TestingLevelNo"] = testingLevel;
        managerFields["TestingCarNo"] = 3;
    }
    json camera = named(8, "MainCamera", "Camera");
    camera["tag"] = "MainCamera";
    // The namespace is spelled out because inside this class the plain name component finds the
    // fixture's member template, which looks up a component instead of describing one.
    objects.push_back(
        sceneObject(1, "SceneManager",
                    json::array({testing_support::component("SceneManagerG", managerFields)})));
    // Both bodies are children of Robocar, so placing the parent at the spawn point moves them
    // together. Robo starts inactive, leaving Car as the body in use.
    objects.push_back(
        sceneObject(2, "Robocar", json::array(),
                    json::array({sceneObject(3, "Car"),
                                 sceneObject(7, "Robo", json::array(), json::array(), false)})));
    objects.push_back(named(4, "LevelText", "UIText"));
    objects.push_back(named(5, "CarMaterial", "Material"));
    objects.push_back(named(6, "RoboMaterial", "Material"));
    objects.push_back(camera);
    objects.push_back(named(9, "Minimap", "MinimapOverlay"));
    objects.push_back(sceneObject(
        20, "Gameplay",
        json::array({testing_support::component("GameplayScript", {{"GameButtons", {21, 22}},
                                                                   {"CarControl", 23},
                                                                   {"RoboControl", 24},
                                                                   {"KillText", {{"ref", 25}}},
                                                                   {"AIPrefab1", "Gunner"},
                                                                   {"AIPrefab2", "Chaser"},
                                                                   {"levelTime", times},
                                                                   {"plzwait", 26},
                                                                   {"doubleUp", 27},
                                                                   {"rewardText", {{"ref", 28}}},
                                                                   {"objectiveDia", 29},
                                                                   {"GameCompleteDialog", 30},
                                                                   {"GameFailDialog", 31},
                                                                   {"pauseDia", 32}})})));
    // These start active, so that a test can see start-up or the end of a level hide them. The
    // first entry names std::pair to give the list its type, and the bare braces after it convert
    // to that type.
    for (auto [id, name] : {std::pair{21, "PauseButton"},
                            {22, "FireButton"},
                            {23, "CarControls"},
                            {24, "RoboControls"},
                            {27, "DoubleUp"}})
        objects.push_back(sceneObject(id, name));
    // The overlay and the dialogs start hidden, so finding one active means the script opened it.
    for (auto [id, name] : {std::pair{26, "PleaseWait"},
                            {29, "ObjectiveDialog"},
                            {30, "CompleteDialog"},
                            {31, "FailDialog"},
                            {32, "PauseDialog"}})
        objects.push_back(sceneObject(id, name, json::array(), json::array(), false));
    objects.push_back(named(25, "KillText", "UIText"));
    objects.push_back(sceneObject(
        28, "RewardText",
        json::array({testing_support::component("UIText", {{"text", "Watch a video"}})})));
    // No script field above refers to the ids 40 to 45, so these banners and sounds are reached by
    // name; renaming one here breaks the lookups.
    objects.push_back(named(40, "failImg", "UIImage"));
    objects.push_back(named(41, "completeImg", "UIImage"));
    // The level sound plays from the moment of loading, which lets the outcome tests notice that
    // the end of a level stops it.
    objects.push_back(sceneObject(
        42, "GPSound",
        json::array({testing_support::component("AudioSource", {{"playOnEnable", true}})})));
    for (auto [id, name] :
         {std::pair{43, "LevelCompleteSound"}, {44, "LevelFailSound"}, {45, "buttonclick"}})
        objects.push_back(named(id, name, "AudioSource"));
    load(objects, "Gameplay");
    // The banner objects stay active and just their image component is switched off, which is the
    // state the tests read through enabled().
    component<platform::UIImage>("failImg").setEnabled(false);
    component<platform::UIImage>("completeImg").setEnabled(false);
}

// The frame has to come first: the mission controller registers itself at its start-up, which
// LevelOn would otherwise precede.
void GameplaySceneFixture::startLevel() {
    frames(1);
    manager().LevelOn();
}

// Counts exact name matches, whether active or not, and gives 0 if there are none.
int GameplaySceneFixture::copiesNamed(const std::string& name) {
    int count = 0;
    for (auto& o : engine().objects())
        if (o->name() == name) ++count;
    return count;
}

// Reports deaths straight to the mission script. No enemy object is removed and no time passes
// between the calls, so kill(3) is three deaths at the same moment.
void GameplaySceneFixture::kill(int times) {
    for (int i = 0; i < times; ++i) gameplay().countchkpoint();
}

}  // namespace testing_support
