#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/HouseAdvertLayout.h"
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

    const platform::ScreenRect close = platform::HouseAdvertLayout(screen).closeButton;
    const float closeX = (close.left + close.right) / 2.0f;
    const float closeY = (close.top + close.bottom) / 2.0f;
    finger(true, closeX, closeY);
    finger(false, closeX, closeY);
    EXPECT_FALSE(run_.ads().showing());
    EXPECT_EQ(watched_, std::optional<bool>(false));

    finger(true, x, y);
    EXPECT_TRUE(under->pressed()) << "the menu takes fingers again once the advert is gone";
}

}  // namespace
