#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace platform {

class SceneObject;
class Engine;
struct ClassInfo;
class Collider;
struct Collision;
// Each component class describes itself to one (ClassBuilder.h, in its source file).
template <class T>
class ClassBuilder;

// Anything attached to a scene object. The engine calls the moments below in the
// fixed frame order of Engine::runFrame; a component overrides only what it needs.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;
    const ClassInfo& classInfo() const { return *info_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Its place among its object's components.
    std::uint32_t slot() const { return slot_; }

    // Creation: once, before the first "when enabled".
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Start-up: once, in the first frame the component is active and enabled.
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    // A body acting on its controls, at each physics step after every physics-step callback
    // of the step, so a control value set in the step reaches it in that same step.
    virtual void driveBody() {}
    // Animation phase; seconds of game time.
    virtual void animate(float /*seconds*/) {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    // Contacts, delivered after each physics step to the behaviours of both objects.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneLoader;
    SceneObject* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // "when enabled" ran without a matching disable
    std::uint32_t slot_ = 0;
};

// The moments of the frame that visit only the components whose class acts at them.
enum FrameMoment : unsigned {
    FixedStepMoment,
    BodyDriveMoment,
    FrameUpdateMoment,
    AnimationMoment,
    LateFrameMoment
};
inline constexpr unsigned frameMomentCount = 5;

// The moments at which class T acts: those whose call it, or a base of it, overrides.
template <class T>
constexpr unsigned frameMomentsOf() {
    unsigned moments = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
        moments |= 1u << FixedStepMoment;
    if constexpr (!std::is_same_v<decltype(&T::driveBody), void (Component::*)()>)
        moments |= 1u << BodyDriveMoment;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>)
        moments |= 1u << FrameUpdateMoment;
    if constexpr (!std::is_same_v<decltype(&T::animate), void (Component::*)(float)>)
        moments |= 1u << AnimationMoment;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
        moments |= 1u << LateFrameMoment;
    return moments;
}

}  // namespace platform
