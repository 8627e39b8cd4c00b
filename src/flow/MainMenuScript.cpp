#include "flow/MainMenuScript.h"

#include <string>

#include "flow/StoreListing.h"
#include "game/PreferenceKeys.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void MainMenuScript::describe(platform::ClassBuilder<MainMenuScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    c.op("LikeBtnClicked", &MainMenuScript::LikeBtnClicked)
        .op("MoreBtnClicked", &MainMenuScript::MoreBtnClicked)
        .op("PromoBtnClicked", &MainMenuScript::PromoBtnClicked)
        .op("YesBtnClicked", &MainMenuScript::YesBtnClicked)
        .op("HeightModeBtnClicked", &MainMenuScript::HeightModeBtnClicked)
        .op("RiverModeBtnClicked", &MainMenuScript::RiverModeBtnClicked);
}

void MainMenuScript::start() {
    // The banner stays up for the whole menu; nothing hides it.
    ads().initialize();
    ads().showTopBanner();
}

void MainMenuScript::LikeBtnClicked() {
    engine().openLink(std::string("market://details?id=") + storeListing::packageId);
}

void MainMenuScript::MoreBtnClicked() {
    engine().openLink(std::string("market://search?q=pub:") + storeListing::publisherName);
}

// The promo button is placed in the menu but has no action of its own.
void MainMenuScript::PromoBtnClicked() {}

void MainMenuScript::YesBtnClicked() { engine().quit(); }

// Both modes open the free drive; "Mode" is remembered and read by nothing.
void MainMenuScript::HeightModeBtnClicked() {
    store().setInt(keys::Mode, 1);
    loadScene("FreeDrive");
}

void MainMenuScript::RiverModeBtnClicked() {
    store().setInt(keys::Mode, 2);
    loadScene("FreeDrive");
}

}  // namespace game
