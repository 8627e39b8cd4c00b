#pragma once
#include <string>
#include <vector>

#include "../support/GameFixture.h"

namespace testing_support {

// A game run for the enemies-and-world classes, with helpers to place objects and to find
// the copies their templates leave behind.
class WorldFixture : public GameFixture {
protected:
    // OBJECT with a tag, a layer and a world position.
    static nlohmann::json placed(nlohmann::json object, const platform::Vec3& position,
                                 int layer = 0, const std::string& tag = "Untagged") {
        object["position"] = {position.x, position.y, position.z};
        object["layer"] = layer;
        object["tag"] = tag;
        return object;
    }
    // The live objects named NAME, in scene order.
    std::vector<platform::SceneObject*> named(const std::string& name) {
        std::vector<platform::SceneObject*> found;
        for (auto& o : engine().objects())
            if (o->name() == name) found.push_back(o.get());
        return found;
    }
};

}  // namespace testing_support
