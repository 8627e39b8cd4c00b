#pragma once
#include <string>

#include "game/PreferenceKeys.h"

// What the store probe writes and the kill test checks. Each frame writes both frame keys;
// every purchaseEvery-th frame also buys: cash goes down by purchasePrice and one more vehicle
// of the cycle 2..10 becomes owned (a new cycle first sells them all back). So a store holds a
// whole frame when the frame keys agree and the owned vehicles match the cash spent.
namespace probe {

inline constexpr const char* frameA = "ProbeFrameA";
inline constexpr const char* frameB = "ProbeFrameB";
inline constexpr int startCash = 2'000'000'000;
inline constexpr int purchasePrice = 1;
inline constexpr int purchaseEvery = 3;
inline constexpr int firstVehicle = 2;
inline constexpr int cycleLength = 9;  // vehicles 2 to 10

// Vehicles owned after PURCHASES purchases: the first (purchases - 1) % 9 + 1 of the cycle.
inline int ownedAfter(int purchases) {
    return purchases == 0 ? 0 : (purchases - 1) % cycleLength + 1;
}

}  // namespace probe
