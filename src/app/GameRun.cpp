#include "app/GameRun.h"

#include "app/GameClasses.h"
#include "game/PreferenceKeys.h"
#include "platform/PlatformClasses.h"
#include "platform/core/ClassRegistry.h"
#include "platform/nav/DetourNavigator.h"

namespace app {

void registerAllClasses() {
    platform::registerPlatformClasses();
    registerGameClasses();
}

namespace {
// Registration happens before the engine member exists, so statics reset first of all.
const std::filesystem::path& prepareRun(const std::filesystem::path& assetsDir) {
    registerAllClasses();
    platform::ClassRegistry::instance().resetAllStatics();
    return assetsDir;
}
}  // namespace

GameRun::GameRun(const std::filesystem::path& assetsDir, platform::PreferenceStore& store,
                 platform::LocalAds::Mode adsMode, platform::AdsFacade* adsInstead)
    : store_(store),
      ads_(adsMode),
      navigation_(platform::makeDetourNavigator()),
      settings_(store),
      pointers_(engine_),
      keys_(engine_, pointers_),
      saveOnPause_(engine_, store),
      engine_(prepareRun(assetsDir)) {
    store_.deferKeys(game::keys::writtenEveryStep);
    engine_.addService(input_);  // first: the frame starts with what the devices did
    engine_.addService(pointers_);
    input_.addListener(keys_);
    pointers_.setCover(&advertCover_);
    if (adsInstead)
        engine_.addService(*adsInstead);
    else
        engine_.addService(ads_);
    // Agents move before the physics step, so their bodies follow within the same step.
    engine_.addService(navigation_);
    engine_.addService(physics_);
    // All writes of a frame land together at its end.
    engine_.addService(store_);
    engine_.addService(saveOnPause_);
    engine_.addService(settings_);
}

}  // namespace app
