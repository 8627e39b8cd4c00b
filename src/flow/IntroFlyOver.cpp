#include "flow/IntroFlyOver.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "level/SceneManagerG.h"
#include "platform/core/ClassBuilder.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

using platform::Vec3;

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The curve through B and C that also passes A before and D after them, at T from B.
Vec3 catmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

void IntroFlyOver::describe(platform::ClassBuilder<IntroFlyOver>& c) {
    c.field("paths", &IntroFlyOver::paths).field("seconds", &IntroFlyOver::seconds);
}

// The intro's camera comes first of the main cameras and starts switched off, so the level's
// bootstrap gives the follow camera its view distances; it takes them over as it starts.
void IntroFlyOver::start() {
    auto* camera = gameObject().getComponent<platform::Camera>();
    if (const auto* follow = platform::Camera::main(engine()); camera && follow) {
        camera->layerCullDistances = follow->layerCullDistances;
        camera->setEnabled(true);
    }
    const auto& manager = SceneManagerG::MyManager;
    const int level = manager ? manager->levelNo : 0;
    if (level >= 1 && level <= static_cast<int>(paths.size())) path_ = paths[level - 1].get();
    place(0.0f);
}

void IntroFlyOver::lateUpdate() {
    elapsed_ += deltaTime();
    place(seconds > 0.0f ? std::min(elapsed_ / seconds, 1.0f) : 1.0f);
}

// SHARE of the flight done, 0 to 1.
void IntroFlyOver::place(float share) {
    if (!path_ || path_->children().empty()) return;
    const auto& points = path_->children();
    const int last = static_cast<int>(points.size()) - 1;
    const float along = smooth(share) * static_cast<float>(last);
    const int from = std::min(static_cast<int>(along), std::max(last - 1, 0));
    const float t = last == 0 ? 0.0f : along - static_cast<float>(from);
    const auto at = [&](int k) { return points[std::clamp(k, 0, last)]; };
    auto& camera = gameObject();
    camera.setPosition(catmullRom(at(from - 1)->position(), at(from)->position(),
                                  at(from + 1)->position(), at(from + 2)->position(), t));
    camera.setRotation(glm::slerp(at(from)->rotation(), at(from + 1)->rotation(), smooth(t)));
}

}  // namespace game
