#pragma once
#include "platform/core/FrameService.h"

namespace platform {
class Engine;
class PreferenceStore;
}  // namespace platform

namespace app {

// Saves everything pending, deferred keys too, at the frame the game comes to a stop (a pause
// dialog, a level's end): a player may leave the game from there.
class SaveOnPause : public platform::FrameService {
public:
    SaveOnPause(const platform::Engine& engine, platform::PreferenceStore& store)
        : engine_(engine), store_(store) {}
    void endFrame() override;

private:
    const platform::Engine& engine_;
    platform::PreferenceStore& store_;
    bool running_ = true;
};

}  // namespace app
