#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/core/Handle.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Sequence.h"


namespace platform {

class SceneObject;
class Component;
struct ClassInfo;
class PreferenceStore;
class AdsFacade;

// A piece of the platform that takes part in the frame without being a component:
// input and advert callbacks at the frame's start, a physics world at each fixed step.
class FrameService {
public:
    virtual ~FrameService() = default;
    // Step 1 of the frame; real seconds since the previous frame.
    virtual void beginFrame(double /*realSeconds*/) {}
    // Step 3: advance the world by one fixed step, then hand out contacts.
    virtual void fixedStep(double /*seconds*/) {}
    // Step 8: the scene is about to be replaced.
    virtual void sceneUnloading() {}
    // After step 8: the frame is over (the store commits its writes here).
    virtual void endFrame() {}
};

// The engine of one run of the app: the scene, time, the frame loop, timed calls,
// waiting sequences, removals and scene loads. Headless; the window drives it from outside.
class Engine {
public:
    explicit Engine(std::filesystem::path assetsDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The services a run provides; set up by the app before the first scene opens.
    void setStore(PreferenceStore* store) { store_ = store; }
    PreferenceStore& store() const { return *store_; }
    void setAds(AdsFacade* ads) { ads_ = ads; }
    AdsFacade& ads() const { return *ads_; }
    void addService(FrameService& service) { services_.push_back(&service); }
    // The service of type T this run provides (the physics world, the adverts), or none.
    template <class T>
    T* service() const {
        for (auto* s : services_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // The one frame loop; every timing rule of the game follows from its order.
    void runFrame(double frameSeconds);

    // Time.
    const GameTime& time() const { return time_; }
    double timeSeconds() const { return time_.seconds(); }
    float deltaTime() const { return static_cast<float>(time_.deltaSeconds()); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t frameCount() const { return frameCount_; }
    static constexpr double fixedStepSeconds = 0.02;
    static constexpr int maxFixedStepsPerFrame = 5;

    // The platform's link opener and quitting; the app decides what they do on a desktop.
    void setLinkOpener(std::function<void(const std::string&)> opener) {
        linkOpener_ = std::move(opener);
    }
    void openLink(const std::string& url);
    const std::string& lastOpenedLink() const { return lastOpenedLink_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Random& random() { return random_; }
    LocalClock& clock() { return clock_; }

    // Scenes: name NAME loads assets/scenes/NAME.json unless mapped to another file.
    void mapScene(const std::string& name, const std::string& fileBase);
    std::filesystem::path sceneFile(const std::string& name) const;
    void requestSceneLoad(const std::string& name) { pendingScene_ = name; }
    // Loads at once (the app's first scene, tests, scripts); raises LoadError on bad data.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Field values applied to every component of a class by the next load.
    void overrideField(const std::string& className, const std::string& field,
                       const std::string& valueText);

    // Objects.
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    template <class T>
    T& addComponent(SceneObject& object);
    // Copies a template or named resource at the top level; none when it does not load.
    SceneObject* instantiate(const std::string& templateName, const Vec3& position,
                             const Quat& rotation);
    bool templateExists(const std::string& templateName) const;
    void remove(SceneObject& object, double delaySeconds = 0.0);

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    SceneObject* findByName(const std::string& name) const;  // active objects only
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;  // active, scene order
    SceneObject* findWithTag(const std::string& tag) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;

    // Timed calls by operation name; they still run on an inactive object, not on a removed one.
    void invoke(Component& target, const std::string& operation, double delaySeconds);
    bool isInvoking(const Component& target, const std::string& operation) const;
    void cancelInvoke(const Component& target, const std::string& operation);
    std::size_t pendingCallCount() const { return schedule_.size(); }
    // Waiting sequences; run at once up to their first wait.
    void startSequence(Component& owner, const std::string& name);
    void startSequence(Component& owner, Sequence sequence);
    void stopSequences(const SceneObject& owner);

    // Called by SceneObject when its activity in the hierarchy flips.
    void hierarchyActivityChanged(SceneObject& root, bool nowActive);
    void componentAdded(Component& component);

private:
    // A timed call, a sequence resumption or a delayed removal, due at a game time.
    struct Entry {
        std::int64_t dueTicks;
        std::uint64_t sequence;      // scheduling order breaks ties
        std::uint64_t notBeforeFrame;
        ObjectId owner;
        Component* target;
        std::string operation;
        std::uint64_t sequenceId;    // 0 unless it resumes a waiting sequence
        bool removal;
    };
    struct EntryOrder {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.dueTicks != b.dueTicks ? a.dueTicks < b.dueTicks : a.sequence < b.sequence;
        }
    };
    struct RunningSequence {
        Sequence::Handle handle;
        ObjectId owner;
        bool stopped = false;  // stopped from inside its own step; destroyed once it yields
    };

    std::uint64_t scheduleEntry(std::int64_t delayTicks, ObjectId owner, Component* target,
                                std::string operation, std::uint64_t sequenceId, bool removal);
    void resumeSequence(std::uint64_t sequenceId);
    void runStartUps();
    void runFixedSteps();
    void runDueEntries();
    void runRemovals();
    void destroyObject(SceneObject& object);
    void clearScene();
    void enableLoadedObjects(std::size_t firstNewObject);
    void notifyActivity(SceneObject& object, bool nowActive, bool isRoot);
    void createComponent(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    std::vector<SceneObject*> buildFromJson(const nlohmann::json& objects,
                                            const std::string& sourceName);
    void applyFieldOverrides(std::size_t firstNewObject);
    SceneObject* instantiateJson(const nlohmann::json& data, const std::string& sourceName,
                                 const Vec3& position, const Quat& rotation);
    template <class F>
    void forEachComponent(F&& f, bool includeInactive) const;

    std::filesystem::path assetsDir_;
    PreferenceStore* store_ = nullptr;
    AdsFacade* ads_ = nullptr;
    std::vector<FrameService*> services_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // scene order
    std::uint64_t nextOrder_ = 1;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::unordered_map<std::string, std::string> sceneFiles_;
    std::map<std::string, std::map<std::string, std::string>> fieldOverrides_;
    mutable std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> templateCache_;

    GameTime time_;
    float timeScale_ = 1.0f;
    std::int64_t fixedAccumulatorTicks_ = 0;
    std::uint64_t frameCount_ = 0;

    std::set<Entry, EntryOrder> schedule_;
    std::uint64_t nextEntrySequence_ = 1;
    std::unordered_map<std::uint64_t, RunningSequence> sequences_;
    std::uint64_t nextSequenceId_ = 1;
    std::vector<ObjectId> pendingRemovals_;
    bool building_ = false;  // objects being built from data get their moments afterwards
    std::uint64_t runningSequence_ = 0;

    Random random_;
    LocalClock clock_;
    std::function<void(const std::string&)> linkOpener_;
    std::string lastOpenedLink_;
    bool quitRequested_ = false;
};

}  // namespace platform

#include "platform/core/EngineTemplates.h"
