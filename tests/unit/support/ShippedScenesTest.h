#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenario/ScenarioSession.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace platform {
class SceneObject;
}

namespace testing_support {

// The game's own scenes, played by scenario script lines on an in-memory store, for tests
// that look at what the shipped content leaves behind.
class ShippedScenesTest : public ::testing::Test {
protected:
    ShippedScenesTest();

    // Runs SCRIPT line by line; the first line that fails fails the test.
    void play(const std::string& script);
    platform::Engine& engine() { return session_->engine(); }

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::ScenarioSession> session_;
};

// Whether OBJECT is WHOLE or lies under it.
bool partOf(const platform::SceneObject* object, const platform::SceneObject& whole);

}  // namespace testing_support
