/*
 * Lays tyre marks from a fixed pool of strips and plays the squeal. Each physics step reads the
 * wheels into tyres_, and follow turns each wheel's travel into strips through lay. Each frame,
 * update narrows and hides ageing marks and sets the sound from the same tyre reading. The strips
 * are made in start, and lay does nothing without one.
 */
#include "robocar/SkidMarks.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTemplates.h"
#include "platform/packages/VehicleBody.h"
#include "platform/render/MeshRenderer.h"

namespace game {

using platform::Vec3;

namespace {

constexpr float markingSkid = 0.25f;  // a lighter skid squeals but marks nothing
constexpr float stripLength = 0.6f;   // a track is laid a strip at a time
constexpr float brokenTrack = 3.0f;   // further in one step: the car was put somewhere else
constexpr float markLift = 0.04f;     // over the surface, above the roads drawn on the ground
// Two thresholds keep the squeal from flickering: a skid of 0.1 sustains a sound already playing
// but starts none.
constexpr float quietSkid = 0.05f;
constexpr float squealingSkid = 0.2f;

}  // namespace

void SkidMarks::describe(platform::ClassBuilder<SkidMarks>& c) {
    c.field("material", &SkidMarks::material)
        .field("squeal", &SkidMarks::squeal)
        .field("markWidth", &SkidMarks::markWidth)
        .field("markSeconds", &SkidMarks::markSeconds)
        .field("fadeSeconds", &SkidMarks::fadeSeconds)
        .field("squealVolume", &SkidMarks::squealVolume);
}

std::size_t SkidMarks::marksShown() const {
    return static_cast<std::size_t>(
        std::count_if(marks_.begin(), marks_.end(), [](const Mark& m) { return m.shown; }));
}

void SkidMarks::start() {
    tyres_.findRoads(engine());
    for (Mark& mark : marks_) {
        platform::SceneObject& strip = engine().createObject(markName);
        auto& renderer = engine().addComponent<platform::MeshRenderer>(strip);
        renderer.mesh = "plane";
        renderer.material = material;
        strip.setActive(false);
        mark.strip = &strip;
    }
}

void SkidMarks::fixedUpdate() {
    const auto* car = gameObject().getComponent<platform::VehicleBody>();
    if (!car) return;
    tyres_.read(*car, static_cast<float>(platform::Engine::fixedStepSeconds));
    for (std::size_t i = 0; i < tyres_.wheelCount(); ++i) follow(tracks_[i], tyres_.wheel(i));
}

void SkidMarks::follow(Track& track, const WheelContact& wheel) {
    // Breaks the track, so the next skid begins at its own point and no strip spans the gap.
    if (!wheel.touching || tyres_.skid() < markingSkid) {
        track.laying = false;
        return;
    }
    const float gone = glm::length(wheel.point - track.last);
    // A new track or a jump only sets the starting point; nothing is drawn yet.
    if (!track.laying || gone > brokenTrack) {
        track = {wheel.point, true};
        return;
    }
    // The last point stays put on short steps, so distance adds up: in a straight line at 0.25 a
    // step, the third step, at 0.75, lays a strip.
    if (gone < stripLength) return;
    lay(track.last, wheel.point, wheel.normal);
    track.last = wheel.point;
}

void SkidMarks::lay(const Vec3& from, const Vec3& to, const Vec3& normal) {
    Mark& mark = marks_[next_];
    // Goes round the pool, so once all strips are used the one laid longest ago is taken again,
    // even if still shown.
    next_ = (next_ + 1) % poolSize;
    platform::SceneObject* strip = mark.strip.get();
    if (!strip) return;
    const Vec3 along = to - from;
    // Removes the part of the travel that points along the normal: (1, 0.2, 0) on level ground
    // becomes (1, 0, 0), and the strip lies flat on the surface.
    const Vec3 onSurface = along - normal * glm::dot(along, normal);
    strip->setPosition(0.5f * (from + to) + normal * markLift);
    strip->setRotation(platform::lookRotation(onSurface).value_or(platform::identityRotation()));
    // Sets the full width again too, since fading may have narrowed a reused strip.
    strip->setLocalScale({markWidth, 1.0f, glm::length(onSurface)});
    strip->setActive(true);
    mark.laidAt = engine().timeSeconds();
    mark.shown = true;
}

void SkidMarks::takeUp(Mark& mark) {
    platform::setActive(mark.strip, false);
    mark.shown = false;
}

void SkidMarks::update() {
    const double now = engine().timeSeconds();
    for (Mark& mark : marks_) {
        if (!mark.shown) continue;
        const auto left = static_cast<float>(markSeconds - (now - mark.laidAt));
        if (left <= 0.0f) {
            takeUp(mark);
        } else if (left < fadeSeconds) {
            platform::SceneObject* strip = mark.strip.get();
            if (!strip) continue;
            Vec3 scale = strip->localScale();
            // Worked out from the full width, not the current one, so the narrowing doesn't
            // compound: halfway through the fade the mark is half as wide.
            scale.x = markWidth * left / fadeSeconds;
            strip->setLocalScale(scale);
        }
    }
    sound();
}

void SkidMarks::sound() {
    platform::AudioSource* source = squeal.get();
    if (!source) return;
    const float skid = tyres_.skid();
    if (!source->playing() && skid >= squealingSkid) source->Play();
    if (!source->playing()) return;
    if (skid < quietSkid) {
        source->Stop();
        return;
    }
    source->volume = squealVolume * std::min(1.0f, skid);
    // Rises from 0.9 at rest to 1.15 at a speed of 20 and stays there beyond it; 10 gives 1.025.
    source->pitch = 0.9f + 0.25f * std::min(1.0f, tyres_.speed() / 20.0f);
}

void SkidMarks::onDisable() {
    for (Mark& mark : marks_)
        if (mark.shown) takeUp(mark);
    // Otherwise the first skid after enabling could be joined to a nearby point from before.
    for (Track& track : tracks_) track.laying = false;
    tyres_.forget();
    if (auto* source = squeal.get()) source->Stop();
}

}  // namespace game
