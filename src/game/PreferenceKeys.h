#pragma once
#include <array>
#include <string>
#include <string_view>

// The game's saved progress and settings: every key of the preference store, in one place.
namespace game::keys {

inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* totalLevels = "totalLevels";
inline constexpr const char* SelectedBus = "SelectedBus";
inline constexpr const char* UserCash = "UserCash";
inline constexpr const char* Mode = "Mode";
inline constexpr const char* BusSpeed = "BusSpeed";
inline constexpr const char* Card = "Card";
inline constexpr const char* collect = "collect";
inline constexpr const char* CollectClick = "CollectClick";
inline constexpr const char* LastChestOpen = "LastChestOpen";

// Keys written at every physics step: the store writes them with the next lasting change or
// at a save (scene change, pause, focus loss, quit), not every frame.
inline constexpr std::array<std::string_view, 1> writtenEveryStep = {BusSpeed};

// The player's settings (PlayerSettings reads them, with their defaults and ranges).
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* EffectsVolume = "EffectsVolume";
inline constexpr const char* Controls = "Controls";
inline constexpr const char* ButtonSize = "ButtonSize";
inline constexpr const char* AutoAccelerate = "AutoAccelerate";
inline constexpr const char* LeftHanded = "LeftHanded";

// "Bus" + N + "Status": ownership of garage vehicle N (2 to 10).
inline std::string busStatus(int vehicle) { return "Bus" + std::to_string(vehicle) + "Status"; }
// "Vehicle" + N + "Upgraded".
inline std::string vehicleUpgraded(int vehicle) {
    return "Vehicle" + std::to_string(vehicle) + "Upgraded";
}
// "click" + N + "rewrd": chest slot N (1 to 7).
inline std::string chestSlot(int slot) { return "click" + std::to_string(slot) + "rewrd"; }

}  // namespace game::keys
