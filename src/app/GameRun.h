#pragma once
#include <filesystem>

#include "app/AdvertCover.h"
#include "app/SaveOnPause.h"
#include "game/PlayerSettings.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/PointerInput.h"

namespace app {

// Adds every platform and game class to the class registry (once per process), so scripts
// can name them before a run starts.
void registerAllClasses();

// One run of the app: every class registered, every static back at its start value, an
// engine wired to the store and the adverts. The store outlives runs (it is the saved game).
// A replay's run takes its adverts from ADSINSTEAD (then ads() is never shown).
class GameRun {
public:
    GameRun(const std::filesystem::path& assetsDir, platform::PreferenceStore& store,
            platform::LocalAds::Mode adsMode, platform::AdsFacade* adsInstead = nullptr);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    platform::Engine& engine() { return engine_; }
    platform::PreferenceStore& store() { return store_; }
    platform::LocalAds& ads() { return ads_; }
    platform::PointerInput& pointers() { return pointers_; }
    platform::Input& input() { return input_; }
    game::PlayerSettings& settings() { return settings_; }

private:
    platform::PreferenceStore& store_;
    platform::Input input_;
    platform::LocalAds ads_;
    AdvertCover advertCover_{ads_};
    platform::Navigation navigation_;
    platform::PhysicsWorld physics_;
    game::PlayerSettings settings_;
    // Holds a reference to the engine it hit-tests, and outlives it like every service.
    platform::PointerInput pointers_;
    // Keys reach the buttons through it, one button a press.
    platform::KeyRouter keys_;
    SaveOnPause saveOnPause_;
    platform::Engine engine_;
};

}  // namespace app
