#pragma once
#include <string>

namespace platform {

class SceneObject;
class Engine;
struct ClassInfo;
class Collider;
struct Collision;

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

    // Creation: once, before the first "when enabled".
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Start-up: once, in the first frame the component is active and enabled.
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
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
};

}  // namespace platform
