#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace testing_support {

// A behaviour for runner tests: statics to reset, adverts to show, log lines, random rolls,
// a vector field and operations taking text and objects.
class ScriptTarget : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ScriptTarget>& c);
    static void resetStatics();
    static inline int count = 0;
    static inline platform::ObjectRef favourite;

    platform::Vec3 aim{0.0f};
    platform::ObjectRef remembered;
    std::string lastOutcome = "none yet";
    int rolled = -1;

    void awake() override;
    void Favour() { favourite = &gameObject(); }
    void Remember(platform::SceneObject* object) { remembered = object; }
    void Say(std::string line) { log(line); }
    void Roll() { rolled = engine().random().range(0, 1'000'000); }
    void ShowInterstitial();
    void ShowRewarded();
};

// Adds ScriptTarget and the shared test classes to the registry once.
void registerScriptTestClasses();

}  // namespace testing_support
