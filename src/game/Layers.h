#pragma once
// The physics layers and object tags the game's rules test. The scene generator reads this
// file too (tools/scenes/layers.py), so scene data and code cannot drift apart: keep each
// entry on one line, in the form below.

namespace game::layers {

// Course triggers, props and balls stay on the default layer 0.
inline constexpr int Default = 0;
inline constexpr int Player = 8;        // the player's bodies, the free-drive cars
inline constexpr int EnemyBlast = 9;    // enemies that only explosions reach
inline constexpr int Enemy = 10;        // enemies: shots, blasts and explosions damage them
inline constexpr int Traffic = 12;      // path traffic and trucks
inline constexpr int PlayerShots = 13;  // the player's bullets and rockets
inline constexpr int EnemyShots = 14;   // enemy bullets, which hit by the shot rules
inline constexpr int Effects = 15;      // blasts, impacts, explosions, debris
inline constexpr int EnemyShells = 16;  // bazooka shells, which shove what they strike
inline constexpr int Scenery = 17;      // ground, roads, buildings: drawn from afar

}  // namespace game::layers

namespace game::tags {

inline constexpr const char* Player = "Player";  // the robot car and the robot
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Traffic = "Traffic";
inline constexpr const char* Effect = "FX";        // what shots fly through
inline constexpr const char* Hurdle = "Hurdls";    // obstacles that hurt the car
inline constexpr const char* BigRobo = "BigRobo";  // the robot's rockets
inline constexpr const char* Missile = "Missile";  // where a missile flies
inline constexpr const char* LookAt = "LookAt";    // where a missile falls back to
inline constexpr const char* Finish = "complete";  // a course trigger that wins the level
inline constexpr const char* Fall = "Fail";        // a course trigger that puts the car back
inline constexpr const char* Road = "Road";        // paved road: wheels raise little dust on it

}  // namespace game::tags
