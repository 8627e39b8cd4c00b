#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Engine;
class SceneObject;

// Scenes, templates and named resources read from the assets folder into the engine.
// Contract: a scene named NAME is assets/scenes/NAME.json unless mapped to another file. A
// scene loads whole or not at all: it is built beside the old one, and a file that fails
// (bad JSON, an unknown key, class or field, a bad value, a class needing a service the run
// lacks) raises LoadError naming the file, the object and the field, leaving the old scene as
// it was. A requested load happens at step 8 of the frame (the last request wins); a copy of
// a template joins at once at the top level and gets its moments like a loaded object.
class SceneLoader {
public:
    SceneLoader(Engine& engine, std::filesystem::path assetsDir);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void mapScene(const std::string& name, const std::string& fileBase);
    std::filesystem::path sceneFile(const std::string& name) const;
    // Loads at once (the app's first scene, tests, scripts); raises LoadError on bad data.
    void loadNow(const std::string& name);
    void request(const std::string& name) { pending_ = name; }
    const std::string& sceneName() const { return sceneName_; }
    // Field values applied to every component of a class by the next load.
    void overrideField(const std::string& className, const std::string& field,
                       const std::string& valueText);

    // Copies a template or named resource at the top level; none (and a log line) when it
    // does not load.
    SceneObject* instantiate(const std::string& templateName, const Vec3& position,
                             const Quat& rotation);
    bool templateExists(const std::string& templateName) const;

    // Step 8 of the frame: the requested load, if any; a failure is logged, the old scene stays.
    void loadRequested();

private:
    class Build;
    void applyFieldOverrides(std::size_t firstNewObject);
    SceneObject* instantiateJson(const nlohmann::json& data, const std::string& source,
                                 const Vec3& position, const Quat& rotation);

    Engine& engine_;
    std::filesystem::path assetsDir_;
    std::string sceneName_;
    std::optional<std::string> pending_;
    std::unordered_map<std::string, std::string> sceneFiles_;
    std::map<std::string, std::map<std::string, std::string>> fieldOverrides_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> templateCache_;
};

}  // namespace platform
