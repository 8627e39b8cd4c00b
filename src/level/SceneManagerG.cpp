/*
 * Prepares the gameplay scene for the stored level and vehicle, then serves the calls that arrive
 * during play. All the setup happens in awake: progress is read first, because the level text, the
 * spawn pose and the skins depend on levelNo. The level's own objects stay off until LevelOn
 * switches on the entries for that one level. Rocket attacks run as a pair, RocketFireDown taking
 * a hold on the robot and RocketOff giving it back, with the queue rocketHolds between them.
 */
#include "level/SceneManagerG.h"

#include <string>

#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "game/SceneArrays.h"
#include "level/GameplayScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/KinematicHold.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void SceneManagerG::describe(platform::ClassBuilder<SceneManagerG>& c) {
    // readProgress reads and writes through store(), so the class declares its use of the
    // preference store.
    c.uses<platform::PreferenceStore>();
    c.field("mode", &SceneManagerG::mode)
        .field("MapController", &SceneManagerG::MapController)
        .field("TestingLevelNo", &SceneManagerG::TestingLevelNo)
        .field("TestingCarNo", &SceneManagerG::TestingCarNo)
        .field("LevelsEnemy", &SceneManagerG::LevelsEnemy)
        .field("levels", &SceneManagerG::levels)
        .field("levelsSoldier", &SceneManagerG::levelsSoldier)
        .field("spawnP", &SceneManagerG::spawnP)
        .field("Player", &SceneManagerG::Player)
        .field("levelText", &SceneManagerG::levelText)
        .field("activeCar", &SceneManagerG::activeCar)
        .field("Robo", &SceneManagerG::Robo)
        .field("levelNo", &SceneManagerG::levelNo)
        .field("currentVehicle", &SceneManagerG::currentVehicle)
        .field("RocketBtn", &SceneManagerG::RocketBtn)
        .field("MaterialCar", &SceneManagerG::MaterialCar)
        .field("TextureCar1", &SceneManagerG::TextureCar1)
        .field("TextureCar2", &SceneManagerG::TextureCar2)
        .field("TextureCar3", &SceneManagerG::TextureCar3)
        .field("MaterialRobo", &SceneManagerG::MaterialRobo)
        .field("TextureRobo1", &SceneManagerG::TextureRobo1)
        .field("TextureRobo2", &SceneManagerG::TextureRobo2)
        .field("TextureRobo3", &SceneManagerG::TextureRobo3)
        .op("LevelOn", &SceneManagerG::LevelOn)
        .op("_MapController", &SceneManagerG::_MapController)
        .op("FireDown", &SceneManagerG::FireDown)
        .op("FireUp", &SceneManagerG::FireUp)
        .op("FireDown1", &SceneManagerG::FireDown1)
        .op("FireUp1", &SceneManagerG::FireUp1)
        .op("RocketFireDown", &SceneManagerG::RocketFireDown)
        .sequence("RocketOff", &SceneManagerG::RocketOff)
        .staticField("MyManager", &SceneManagerG::MyManager)
        .resetStatics(&SceneManagerG::resetStatics);
}

// The static reference does not belong to any one scene, so it is emptied here and filled again by
// the next awake.
void SceneManagerG::resetStatics() { MyManager = {}; }

// Runs at creation, so every object that starts up later finds the level already set up.
void SceneManagerG::awake() {
    MyManager = this;
    readProgress();
    // Both lists are switched off whole, whatever state the scene gave their entries, so that
    // LevelOn has to turn on just one of each.
    setAllActive(levels, false);
    setAllActive(levelsSoldier, false);
    if (auto* text = levelText.get()) text->text = "Level " + std::to_string(levelNo);
    placePlayer();
    TextureHandler();
    setCullDistances();
}

void SceneManagerG::readProgress() {
    // Test mode pins a level and a vehicle; the writes persist like any other.
    if (mode == Mode::TestMode) {
        store().setInt(keys::CurrentLevel, TestingLevelNo);
        store().setInt(keys::SelectedBus, TestingCarNo);
    }
    // Both modes end here: test mode has just written its values, so they pass through the same
    // playableLevel and playableVehicle rules as stored progress. The 1 is the fallback for a key
    // with no value.
    levelNo = playableLevel(store().getInt(keys::CurrentLevel, 1));
    currentVehicle = playableVehicle(store().getInt(keys::SelectedBus, 1));
}

void SceneManagerG::placePlayer() {
    auto* player = Player.get();
    // Levels count from 1 and the lists from 0, so level 3 takes spawnP[2]. With no such entry, or
    // no player, the player stays where the scene put it.
    const auto* spawn = entryAt(spawnP, levelNo - 1);
    if (!player || !spawn) return;
    player->setRotation(spawn->rotation);
    player->setPosition(spawn->position);
}

// Levels 1, 4, 7, 10 wear set 1, levels 2, 5, 8 set 2, levels 3, 6, 9 set 3, so
// neighbouring levels look different whatever vehicle was chosen.
void SceneManagerG::TextureHandler() {
    // The range check also protects the array index below: level 0 would give (0 - 1) % 3 = -1 in
    // C++, which lies before the first set. Levels past levelCount keep the materials they have.
    if (levelNo < 1 || levelNo > levelCount) return;
    const int set = (levelNo - 1) % 3;
    const std::vector<std::string>* carSkins[] = {&TextureCar1, &TextureCar2, &TextureCar3};
    const std::vector<std::string>* roboSkins[] = {&TextureRobo1, &TextureRobo2, &TextureRobo3};
    auto dress = [](const std::vector<platform::Ref<platform::Material>>& materials,
                    const std::vector<std::string>& skins) {
        const auto* material = entryAt(materials, 0);
        const auto* skin = entryAt(skins, 0);
        // Only the first material and the first skin of each list count. The material is tested
        // twice, once for the list entry and once for the object it refers to; if anything is
        // missing, the old texture stays.
        if (material && material->get() && skin) (*material)->mainTexture = *skin;
    };
    dress(MaterialCar, *carSkins[set]);
    dress(MaterialRobo, *roboSkins[set]);
}

void SceneManagerG::setCullDistances() {
    auto* camera = platform::Camera::main(engine());
    if (!camera) return;
    // Layers left at 0 have no distance of their own: the camera's far plane applies.
    std::vector<float> distances(platform::Camera::layerCount, 0.0f);
    // The index is the layer number: layer 12 is culled beyond 30 units, while layer 17 stays
    // visible up to 300.
    distances[0] = 100.0f;
    distances[10] = 50.0f;
    distances[12] = 30.0f;
    distances[17] = 300.0f;
    camera->layerCullDistances = std::move(distances);
}

void SceneManagerG::LevelOn() {
    // A second call would reset the kill count mid-level.
    if (levelTurnedOn) return;
    levelTurnedOn = true;
    setEntryActive(levels, levelNo - 1, true);
    setEntryActive(levelsSoldier, levelNo - 1, true);
    // The enemies are counted after the level's entries are switched on. Without a GameplayScript
    // the level still turns on, just without a count.
    if (auto* gameplay = GameplayScript::MyGameplay.get()) gameplay->EnemyCount();
}

void SceneManagerG::_MapController() {
    if (auto* map = MapController.get()) map->followedPlayer = activeCar;
}

void SceneManagerG::FireDown(platform::ProjectileLauncher* FireScript) {
    if (!GameplayScript::isGameComplete && FireScript) FireScript->gunPress();
}

void SceneManagerG::FireUp(platform::ProjectileLauncher* FireScript) {
    if (FireScript) FireScript->gunRelease();
}

// Forwards to FireDown, so the refusal after the level's end applies here too, and a change to
// that rule reaches both entry points.
void SceneManagerG::FireDown1(platform::ProjectileLauncher* FireScript) { FireDown(FireScript); }

void SceneManagerG::FireUp1(platform::ProjectileLauncher* FireScript) { FireUp(FireScript); }

// The rocket animation moves the robot, so physics lets go of it meanwhile. The robot's
// hold keeps it still until the last attack that froze it (a rocket or a jump) is over.
void SceneManagerG::RocketFireDown() {
    auto* robo = Robo.get();
    if (auto* animator = robo ? robo->getComponent<platform::Animator>() : nullptr) {
        animator->SetBool("Rocket", true);
        animator->applyRootMotion = true;
    }
    if (auto* hold = robo ? robo->getComponent<platform::KinematicHold>() : nullptr)
        rocketHolds.push_back(hold->hold());
    // The button is off for only 0.1 s while the hold lasts 2.1 s, so a second rocket can start
    // before the first hold ends. That is why the tickets are kept in a queue and not in a single
    // field.
    platform::setActive(RocketBtn, false);
    startSequence(&SceneManagerG::RocketOff);
}

// Every attack waits as long, so the sequence ending now is the earliest one still held.
platform::Sequence SceneManagerG::RocketOff() {
    co_await platform::wait(0.1);
    platform::setActive(RocketBtn, true);
    if (auto* animator = Robo ? Robo->getComponent<platform::Animator>() : nullptr) {
        animator->SetBool("Rocket", false);
        animator->applyRootMotion = false;
    }
    co_await platform::wait(2.0);
    if (rocketHolds.empty()) co_return;
    const auto ticket = rocketHolds.front();
    // The ticket leaves the queue even if the robot or its hold component has gone. With rockets
    // at 0 s and 1 s, the sequence ending at 2.1 s takes the first ticket and the one ending at
    // 3.1 s the second.
    rocketHolds.pop_front();
    if (auto* hold = Robo ? Robo->getComponent<platform::KinematicHold>() : nullptr)
        hold->release(ticket);
}

}  // namespace game
