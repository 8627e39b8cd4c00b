#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameService.h"
#include "platform/core/GameTime.h"
#include "platform/core/Handle.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Math.h"
#include "platform/core/MomentList.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scheduler.h"

namespace platform {

class SceneObject;
class Component;

// The engine of one run of the app: the scene's objects, time and the frame loop, with its
// scheduler (timed calls, waiting sequences), its scene loader and the run's services.
// Headless; the window drives it from outside.
class Engine {
public:
    explicit Engine(std::filesystem::path assetsDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The one frame loop; every timing rule of the game follows from its order.
    void runFrame(double frameSeconds);

    // Time.
    double timeSeconds() const { return time_.seconds(); }
    float deltaTime() const { return static_cast<float>(time_.deltaSeconds()); }
    float timeScale() const { return timeScale_; }
    std::uint64_t frameCount() const { return frameCount_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    const GameTime& gameTime() const { return time_; }
    // A replay goes on from the game time and frame its recording started at, so times read
    // as floats round as they did.
    void resumeTimeAt(const GameTime& time, std::uint64_t frameCount) {
        time_ = time;
        frameCount_ = frameCount;
    }
    static constexpr double fixedStepSeconds = 0.02;
    // How far game time has run into the next fixed step, 0..1: the window draws bodies that
    // far between their last two steps.
    double fixedStepProgress() const {
        return static_cast<double>(fixedAccumulatorTicks_) /
               static_cast<double>(GameTime::toTicks(fixedStepSeconds));
    }
    static constexpr int maxFixedStepsPerFrame = 5;

    Scheduler& scheduler() { return scheduler_; }
    SceneLoader& scenes() { return scenes_; }
    const SceneLoader& scenes() const { return scenes_; }
    // The scene-loading calls nearly every caller needs.
    void loadSceneNow(const std::string& name) { scenes_.loadNow(name); }
    const std::string& sceneName() const { return scenes_.sceneName(); }
    SceneObject* instantiate(const std::string& templateName, const Vec3& position,
                             const Quat& rotation) {
        return scenes_.instantiate(templateName, position, rotation);
    }

    // The run's services (the store, the adverts, the physics world), bound when the run is
    // built; one that takes part in the frame does so in the order bound. A scene whose
    // classes use a service the run lacks does not load.
    template <class T>
    void addService(T& service);
    // The service of type T this run provides, or none.
    template <class T>
    T* service() const;

    // Objects.
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    template <class T>
    T& addComponent(SceneObject& object);
    // Removes at step 8 of this frame, or at step 5 once DELAYSECONDS of game time passed.
    void remove(SceneObject& object, double delaySeconds = 0.0);
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    SceneObject* findByName(const std::string& name) const;                  // active objects only
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;  // active, scene order
    // The objects findAllWithTag would list, one by one, without building the list; VISIT
    // must not change a tag or make an object.
    template <class F>
    void forEachWithTag(const std::string& tag, F&& visit) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;

    // The watched objects (SceneObject::watchMoves) set since the last take, or the objects
    // above them that were set, each once, in the order first set; for the one reader that
    // watches, the physics world.
    std::vector<SceneObject*> takeMoved();

    Random& random() { return random_; }
    LocalClock& clock() { return clock_; }

    // Links go to the run's LinkOpener service, if it has one, and are always recorded;
    // quitting is up to the app.
    void openLink(const std::string& url);
    const std::string& lastOpenedLink() const { return lastOpenedLink_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class SceneObject;
    friend class SceneLoader;
    friend class Scheduler;
    struct BoundService {
        std::type_index type;
        void* service;
    };

    // Called by SceneObject when its activity in the hierarchy flips or it gains a component.
    void hierarchyActivityChanged(SceneObject& root, bool nowActive);
    void objectReparented(SceneObject& object);
    void tagChanging(SceneObject& object, const std::string& newTag);
    void untag(SceneObject& object);
    void componentAdded(Component& component);

    void runStartUps();
    void runFixedSteps();
    void runRemovals();
    void destroyObject(SceneObject& object);
    std::vector<SceneObject*> retireObject(SceneObject& object);
    // Every top-level object at index FIRST or later, with what lies under it.
    void destroyTopLevelFrom(std::size_t first);
    void clearScene();
    void forgetDeadMoves();
    void enableLoadedObjects(std::size_t firstNewObject);
    void notifyActivity(SceneObject& object, bool nowActive, bool isRoot);
    void createComponent(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    template <class F>
    void forEachComponent(F&& f, bool includeInactive) const;

    std::vector<BoundService> services_;
    std::vector<FrameService*> frameServices_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // scene order
    // What steps 2, 3, 4, 6 and 7 visit: components yet to start up, and those whose class
    // acts at each moment.
    MomentList startUps_;
    std::array<MomentList, frameMomentCount> moments_;
    // Every object under its tag, in scene order.
    std::unordered_map<std::string, std::vector<SceneObject*>> tagged_;
    std::uint64_t nextOrder_ = 1;
    std::vector<ObjectId> pendingRemovals_;
    std::vector<SceneObject*> moved_;  // see takeMoved; the dying leave it at once
    bool building_ = false;  // objects being built from data get their moments afterwards

    GameTime time_;
    float timeScale_ = 1.0f;
    std::int64_t fixedAccumulatorTicks_ = 0;
    std::uint64_t frameCount_ = 0;
    Scheduler scheduler_{*this, time_, frameCount_};
    SceneLoader scenes_;

    Random random_;
    LocalClock clock_;
    std::string lastOpenedLink_;
    bool quitRequested_ = false;
};

}  // namespace platform

#include "platform/core/EngineTemplates.h"
