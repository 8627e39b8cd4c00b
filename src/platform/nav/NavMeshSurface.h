#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/Navigator.h"

namespace platform {

// The walkable ground of one area (a level): at start-up it carves the run's navigation
// mesh from the static colliders inside its box, `center` and `size` in its object's frame,
// unscaled and unturned. A scene with many areas builds only the one being played: with
// `buildNearTag` set, the area builds only when an object of that tag stands inside it.
class NavMeshSurface : public Component {
public:
    static void describe(ClassBuilder<NavMeshSurface>& c);

    Vec3 center{0.0f};
    Vec3 size{100.0f, 40.0f, 100.0f};
    std::string buildNearTag = "Player";

    void start() override;
    bool built() const { return built_; }

    // The static colliders' faces inside the box, in world space.
    NavGeometry collectGeometry() const;

private:
    bool holdsTaggedObject() const;
    bool built_ = false;
};

}  // namespace platform
