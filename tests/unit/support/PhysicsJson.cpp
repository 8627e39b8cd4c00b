/*
 * Builds JSON for positioned objects and their box or sphere colliders, using the shared component
 * helper.
 */
#include "PhysicsJson.h"

#include "GameFixture.h"

namespace testing_support {

using nlohmann::json;

json placed(int id, const std::string& name, const platform::Vec3& position, JsonList components,
            json extra) {
    json o = {{"id", id},
              {"name", name},
              {"position", {position.x, position.y, position.z}},
              {"components", std::move(components)}};
    // Keys in extra are merged last and win: {"layer", 8} is added, while a "position" there would
    // replace the one passed in.
    o.update(extra);
    return o;
}

json box(const platform::Vec3& size, bool trigger) {
    return component("BoxCollider", {{"size", {size.x, size.y, size.z}}, {"isTrigger", trigger}});
}

json sphere(float radius, bool trigger) {
    return component("SphereCollider", {{"radius", radius}, {"isTrigger", trigger}});
}

}  // namespace testing_support
