#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "JsonList.h"
#include "TestScene.h"
#include "app/GameRun.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace testing_support {

// A fresh run of the app on an in-memory store with scripted adverts, and a scene
// written by the test. Builds objects with small helpers so fixtures stay short.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : store_(platform::PreferenceStore::inMemory()) {}

    void startRun() {
        run_ = std::make_unique<app::GameRun>(assets.dir(), *store_,
                                              platform::LocalAds::Mode::Scripted);
    }
    void SetUp() override { startRun(); }

    // Writes SCENE as "Test" (or NAME) and loads it at once.
    void load(const JsonList& objects, const std::string& name = "Test") {
        assets.writeScene(name, nlohmann::json{{"objects", objects}});
        engine().loadSceneNow(name);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(frame);
    }
    void seconds(double s) { runFor(engine(), s); }

    platform::Engine& engine() { return run_->engine(); }
    platform::PreferenceStore& store() { return *store_; }
    platform::LocalAds& ads() { return run_->ads(); }
    platform::Input& input() { return run_->input(); }
    game::PlayerSettings& settings() { return run_->settings(); }
    platform::SceneObject& object(const std::string& name) {
        for (auto& o : engine().objects())
            if (o->name() == name) return *o;
        throw std::runtime_error("no object " + name);
    }
    template <class T>
    T& component(const std::string& objectName) {
        T* c = object(objectName).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + objectName);
        return *c;
    }

    TempAssets assets;
    platform::LogCapture log;

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

// {"id": ID, "name": NAME, "active": ACTIVE, "components": [...], "children": [...]}
nlohmann::json sceneObject(int id, const std::string& name, JsonList components = {},
                           JsonList children = {}, bool active = true);

// {"type": TYPE, ...fields}
nlohmann::json component(const std::string& type, nlohmann::json fields = nlohmann::json::object());

// {"target": TARGET, "class": CLASS, "op": OP[, "arg": ARG]}
nlohmann::json binding(int target, const std::string& className, const std::string& op);
nlohmann::json binding(int target, const std::string& className, const std::string& op,
                       nlohmann::json arg);

}  // namespace testing_support
