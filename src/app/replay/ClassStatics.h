#pragma once
#include <vector>

#include "app/replay/Replay.h"

namespace app {

// The class-level statics of every registered class: a replay starts from the values its
// recording started with, and the run it interrupts gets its own back afterwards.
// With PLAINONLY, only those a file can hold (no references to scene objects).
std::vector<StaticValue> captureStatics(bool plainOnly);
// Sets each value its class still has; others are left as they are.
void restoreStatics(const std::vector<StaticValue>& values);

}  // namespace app
