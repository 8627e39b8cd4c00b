/*
 * Makes a test behaviour usable by name. describe() ties names to its fields, operations and
 * statics, awake() starts the adverts, and the two Show operations ask whether an advert is
 * available before showing it. registerScriptTestClasses() puts the class in the registry after
 * the shared test classes.
 */
#include "ScriptTarget.h"

#include "../support/Probe.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"

namespace testing_support {

void ScriptTarget::describe(platform::ClassBuilder<ScriptTarget>& c) {
    c.field("aim", &ScriptTarget::aim)
        .field("remembered", &ScriptTarget::remembered)
        .field("lastOutcome", &ScriptTarget::lastOutcome)
        .field("rolled", &ScriptTarget::rolled)
        .op("Favour", &ScriptTarget::Favour)
        .op("Remember", &ScriptTarget::Remember)
        .op("Say", &ScriptTarget::Say)
        .op("Roll", &ScriptTarget::Roll)
        .op("ShowInterstitial", &ScriptTarget::ShowInterstitial)
        .op("ShowRewarded", &ScriptTarget::ShowRewarded)
        .staticField("count", &ScriptTarget::count)
        .staticField("favourite", &ScriptTarget::favourite)
        .resetStatics(&ScriptTarget::resetStatics);
}

void ScriptTarget::resetStatics() {
    count = 0;
    favourite = {};
}

// The game's menu does this once; adverts stay unavailable until it happens.
void ScriptTarget::awake() { ads().initialize(); }

void ScriptTarget::ShowInterstitial() {
    if (ads().interstitialAvailable()) ads().showInterstitial();
}

void ScriptTarget::ShowRewarded() {
    if (!ads().rewardedAvailable()) return;
    // The result arrives through a callback, so it holds a Ref and tests it before writing
    // lastOutcome.
    platform::Ref<ScriptTarget> self(this);
    ads().showRewarded([self](bool watched) {
        if (self) self->lastOutcome = watched ? "watched" : "closed";
    });
}

void registerScriptTestClasses() {
    registerTestClasses();
    // The flag guards only the add below; registerTestClasses() runs on each call.
    static bool done = false;
    if (done) return;
    done = true;
    platform::ClassRegistry::instance().add<ScriptTarget>("ScriptTarget");
}

}  // namespace testing_support
