#include "app/GameClasses.h"

#include "app/replay/ReplayButton.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"

#include "flow/FlowClasses.h"
#include "game/Layers.h"
#include "game/PreferenceKeys.h"
#include "garage/GarageClasses.h"
#include "level/GameplayScript.h"
#include "level/LevelClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/packages/ShooterBullet.h"
#include "platform/packages/VehicleBody.h"
#include "platform/packages/VehicleManager.h"
#include "platform/store/PreferenceStore.h"
#include "robocar/RobocarClasses.h"
#include "robocar/TargetScriptPlayer.h"
#include "world/WorldClasses.h"

namespace app {

namespace {
void connectHooks() {
    // Held guns stop repeating once the level has ended.
    platform::ProjectileLauncher::holdFireAllowed = [] {
        return !game::GameplayScript::isGameComplete;
    };
    // The speed readouts show the speed the player's vehicle body measured last.
    platform::VehicleBody::speedMeasured = [](platform::VehicleBody& vehicle, float speed) {
        if (auto* store = vehicle.engine().service<platform::PreferenceStore>())
            store->setFloat(game::keys::BusSpeed, speed);
    };
    // The vehicle manager starts on the vehicle chosen in the garage.
    platform::VehicleManager::startingVehicle = [](platform::Engine& engine) {
        auto* store = engine.service<platform::PreferenceStore>();
        return store ? store->getInt(game::keys::SelectedBus, 1) : 1;
    };
    // A shooter bullet on the player's layer hurts the body it struck, or the one it is part of.
    platform::ShooterBullet::struckObject = [](platform::SceneObject& struck) {
        if (struck.layer() != game::layers::Player) return;
        if (auto* player = struck.getComponentInParent<game::TargetScriptPlayer>())
            player->Damage();
    };
}
}  // namespace

void registerGameClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    game::registerFlowClasses();
    game::registerLevelClasses();
    game::registerGarageClasses();
    game::registerWorldClasses();
    game::registerRobocarClasses();
    platform::ClassRegistry::instance().add<ReplayButton>("ReplayButton");
    connectHooks();
}

}  // namespace app
