#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/HouseAdvertLayout.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitTest.h"

namespace {

// The main menu of a windowed game with a rewarded video on screen, as the desktop shows it.
class AdvertOnScreen : public ::testing::Test {
protected:
    AdvertOnScreen()
        : store_(platform::PreferenceStore::inMemory()),
          run_(app::assetsDir(), *store_, platform::LocalAds::Mode::Interactive) {
        run_.ads().initialize();
        run_.engine().loadSceneNow("MainMenu");
        frame();
        run_.ads().showRewarded([this](bool watched) { watched_ = watched; });
        frame();
    }
    void frame() { app::playFrame(run_.engine(), nullptr, 1.0 / 60.0); }
    void finger(bool down, float x, float y) {
        if (down)
            run_.pointers().down(1, x, y);
        else
            run_.pointers().up(1, x, y);
        frame();
    }

    void closeAdvert() {
        const platform::ScreenRect close =
            platform::HouseAdvertLayout(run_.pointers().layout()).closeButton;
        const float x = (close.left + close.right) / 2.0f, y = (close.top + close.bottom) / 2.0f;
        finger(true, x, y);
        finger(false, x, y);
    }

    std::unique_ptr<platform::PreferenceStore> store_;
    app::GameRun run_;
    std::optional<bool> watched_;
};

// The advert lies over the menu: a finger on a menu button under it holds nothing, a tap
// on its close button closes it, a rewarded video closed early without its reward.
TEST_F(AdvertOnScreen, FingersReachOnlyItsCloseButton) {
    const platform::UILayout screen = run_.pointers().layout();
    // A button of the menu a finger reaches at its middle, whatever shows at first.
    platform::UIButton* under = nullptr;
    float x = 0.0f, y = 0.0f;
    for (const auto& object : run_.engine().objects()) {
        auto* button = object->getComponent<platform::UIButton>();
        if (!button || !object->activeInHierarchy() || under) continue;
        const platform::ScreenRect r = screen.rectOf(*object);
        x = (r.left + r.right) / 2.0f;
        y = (r.top + r.bottom) / 2.0f;
        if (platform::buttonAt(run_.engine(), screen, x, y) == button) under = button;
    }
    ASSERT_NE(under, nullptr);
    finger(true, x, y);
    EXPECT_FALSE(under->pressed()) << "a button under the advert took the finger";
    finger(false, x, y);
    ASSERT_TRUE(run_.ads().showing());

    closeAdvert();
    EXPECT_FALSE(run_.ads().showing());
    EXPECT_EQ(watched_, std::optional<bool>(false));

    finger(true, x, y);
    EXPECT_TRUE(under->pressed()) << "the menu takes fingers again once the advert is gone";
}

// A key works a button only where a finger would reach it: under the advert, nowhere.
TEST_F(AdvertOnScreen, KeysReachNothingUnderIt) {
    const platform::UILayout screen = run_.pointers().layout();
    platform::UIButton* keyed = nullptr;
    std::string key;
    for (const auto& object : run_.engine().objects()) {
        auto* shortcut = object->getComponent<platform::KeyShortcut>();
        auto* button = object->getComponent<platform::UIButton>();
        if (!shortcut || !button || !object->activeInHierarchy() || keyed) continue;
        const platform::ScreenRect r = screen.rectOf(*object);
        const float x = (r.left + r.right) / 2.0f, y = (r.top + r.bottom) / 2.0f;
        if (platform::buttonAt(run_.engine(), screen, x, y) == button) {
            keyed = button;
            key = shortcut->key;
        }
    }
    ASSERT_NE(keyed, nullptr);
    // Every button action that takes effect, as a recording hears them.
    struct Actions : platform::ButtonRecorder {
        int count = 0;
        void buttonActed(platform::UIButton&, platform::ButtonAction) override { ++count; }
        void stickHeld(platform::UIStick&, const platform::StickGrip&) override {}
    } actions;
    run_.pointers().setRecorder(&actions);
    const auto press = [&](bool down) {
        run_.input().post(platform::input::KeyChanged{key, down});
        frame();
    };
    press(true);
    press(false);
    EXPECT_EQ(actions.count, 0) << "the key " << key << " worked a button under the advert";
    closeAdvert();
    press(true);
    EXPECT_GT(actions.count, 0) << "the key " << key << " works its button once the advert is gone";
    run_.pointers().setRecorder(nullptr);
}

}  // namespace
