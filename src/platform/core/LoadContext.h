#pragma once
#include <cstdint>
#include <string>

#include "platform/core/IdTable.h"

namespace platform {

class Engine;
class SceneObject;

// What a field needs while a file loads: the objects of the file by their ids.
class LoadContext {
public:
    explicit LoadContext(Engine& engine) : engine_(engine) {}
    Engine& engine() const { return engine_; }
    void addObject(std::int64_t fileId, SceneObject& object);
    // Raises LoadError for an id the file does not define.
    SceneObject& object(std::int64_t fileId) const;

private:
    Engine& engine_;
    IdTable<std::int64_t, SceneObject> objects_;
};

}  // namespace platform
