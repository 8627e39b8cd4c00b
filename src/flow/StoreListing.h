#pragma once

// The game's own listing in the phone's app store, for the menu's store links.
namespace game::storeListing {

inline constexpr const char* packageId = "com.robocarpatrol.game";
inline constexpr const char* publisherName = "Robocar Patrol Studio";

}  // namespace game::storeListing
