#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// One kind of shot a launcher can fire: the template copied at the muzzle, its launch speed,
// and whether holding the trigger repeats it (after the launcher's delay plus `cooldown`).
struct ProjectileKind {
    std::string projectile;
    float speed = 40.0f;
    bool rapidFire = false;
    float cooldown = 0.0f;
};

template <>
struct FieldCodec<ProjectileKind> {
    static std::string typeName() { return "projectile"; }
    // {"projectile": "PlayerBullet", "speed": 80, "rapidFire": true, "cooldown": 0.05}
    static void load(const nlohmann::json& j, ProjectileKind& out, LoadContext& ctx);
    static Value get(const ProjectileKind& kind) { return kind.projectile; }
    static bool set(const Value&, ProjectileKind&) { return false; }
};

// The effects pack's projectile launcher. A press fires the current kind at once; while held,
// a rapid-fire kind repeats each time the held time passes `repeatDelay` plus its cooldown.
// A gun launcher turns every frame to face `target`; a rocket launcher keeps its own aim.
// Each shot plays the clip of the audio source on the launcher's object once.
class ProjectileLauncher : public Component {
public:
    static void describe(ClassBuilder<ProjectileLauncher>& c);

    // Whether held fire may repeat now; the game sets it once (no repeats after a level ends).
    // Empty: always.
    static inline std::function<bool()> holdFireAllowed;

    std::vector<ProjectileKind> kinds;
    int currentKind = 0;
    ObjectRef muzzle;  // none: the launcher's own object
    ObjectRef target;  // none: no turning
    bool rocketLauncher = false;
    float repeatDelay = 0.1f;

    void gunPress() { press(); }
    void gunRelease() { release(); }
    void rocketPress() { press(); }
    void rocketRelease() { release(); }

    bool held() const { return held_; }
    float heldTime() const { return heldTime_; }

    void update() override;

private:
    void press();
    void release();
    void fire();
    void faceTarget();
    const ProjectileKind* kind() const;

    bool held_ = false;
    float heldTime_ = 0.0f;
};

}  // namespace platform
