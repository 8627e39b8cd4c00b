// The shipped screens on phones and tablets: at 16:9, 21:9 and 4:3, at the smallest, the usual
// and the largest button size, right- and left-handed, every UI object of every scene has its
// rectangle on screen, its text fits it at a size a phone can read, and no two buttons that
// can take a finger at the same time overlap; and nothing to read or press in the menu lies
// under its advert banner. In play, the thumb controls leave the action in view and are large
// enough for a thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Paths.h"
#include "game/PlayerSettings.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/ui/Font.h"
#include "platform/ui/HouseAdvertLayout.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace {

using platform::SceneObject;
using platform::ScreenRect;
using platform::UILayout;

// The shape of a screen and its size in pixels; the name goes into the failure trace, so a failing
// check tells which shape broke.
struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen screens[] = {{"16:9", 1280, 720}, {"21:9", 2520, 1080}, {"4:3", 1024, 768}};

// Builds the path from the root down by recursion, so a failure names one place in the scene, such
// as "Canvas/Panel/Button", where the bare object name might occur twice.
std::string pathOf(const SceneObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

// One of these components is enough. A kind of UI component not listed here escapes all the checks
// below, so a new one has to be added.
bool isUI(const SceneObject& o) {
    return o.getComponent<platform::UIText>() || o.getComponent<platform::UIImage>() ||
           o.getComponent<platform::UIButton>() || o.getComponent<platform::PointerBlocker>() ||
           o.getComponent<platform::MinimapOverlay>();
}

// The walk starts at the object itself, so the Canvas object counts as under the canvas. The match
// is by name alone: renaming that object in a scene would empty the list the tests work on.
bool underCanvas(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (a->name() == "Canvas") return true;
    return false;
}

// The pointers are borrowed from the engine and hold only while its objects live. Nothing here
// asks whether an object is active, so the checks do not depend on what happens to be showing.
std::vector<const SceneObject*> uiObjectsOf(const platform::Engine& engine) {
    std::vector<const SceneObject*> found;
    for (auto& o : engine.objects())
        if (isUI(*o) && underCanvas(*o)) found.push_back(o.get());
    return found;
}

// The chain runs from the root to the object itself, which is its last entry. This order lets two
// chains be compared from the top for the place where they part.
std::vector<const SceneObject*> lineage(const SceneObject& o) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* a = &o; a; a = a->parent()) chain.insert(chain.begin(), a);
    return chain;
}

// The object itself is tried first, so a blocker counts as lying on its own overlay. Null means
// that no overlay is above the object, and two objects with null count as on the same layer.
const SceneObject* nearestBlocker(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (a->getComponent<platform::PointerBlocker>()) return a;
    return nullptr;
}

// An object without a UIRect is no alternative, so it gets no leave to overlap.
bool isAlternative(const SceneObject& o) {
    const auto* rect = o.getComponent<platform::UIRect>();
    return rect && rect->alternative;
}

// Two buttons are never on screen together when they lie in two sibling alternatives, and
// never take a finger together when one lies on an overlay the other is not on.
bool canShareAPlace(const SceneObject& a, const SceneObject& b) {
    // Differing overlays settle it, also when only one of the two objects has one.
    if (nearestBlocker(a) != nearestBlocker(b)) return true;
    // The chains are followed to the first object they do not share. For Canvas/A/x and Canvas/B/y
    // that is index 1, so A and B must both be alternatives; marks further down, on x or y, do not
    // count.
    const auto la = lineage(a), lb = lineage(b);
    std::size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
    // When one object is an ancestor of the other, the shorter chain runs out and the answer is
    // false: a button inside another button is held to the no-overlap rule.
    return i < la.size() && i < lb.size() && isAlternative(*la[i]) && isAlternative(*lb[i]);
}

bool isThumbControl(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        if (auto* rect = a->getComponent<platform::UIRect>(); rect && rect->thumb) return true;
    return false;
}

// Pressed now and then, so small and out of the thumbs' way.
bool isRarelyPressed(const SceneObject& o) {
    for (const char* name : {"TiltButton", "ButtonsButton", "ResetButton"})
        if (o.name() == name) return true;
    return false;
}

// One parameter set of the suite: the scene to load and the two preferences that are set before it
// loads.
struct Layout {
    const char* scene;
    float buttonSize;
    bool leftHanded;
};

// Test names may hold only letters, digits and underscores, so the size is written in hundredths:
// 1.0 in Gameplay, left-handed, gives "Gameplay_100_left". Names must also differ, so two sizes
// that round to the same hundredth would clash.
std::string nameOf(const ::testing::TestParamInfo<Layout>& info) {
    const Layout& l = info.param;
    return std::string(l.scene) + "_" + std::to_string(std::lround(l.buttonSize * 100.0f)) +
           (l.leftHanded ? "_left" : "_right");
}

class ScreenLayout : public ::testing::TestWithParam<Layout> {
protected:
    ScreenLayout() : store_(platform::PreferenceStore::inMemory()) {
        // The preferences are written before the game is built and the scene loaded, so that both
        // can find them there. No frame is run afterwards: the tests see the scene as loading
        // leaves it.
        store_->setFloat(game::keys::ButtonSize, GetParam().buttonSize);
        store_->setInt(game::keys::LeftHanded, GetParam().leftHanded ? 1 : 0);
        run_ = std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted);
        run_->engine().loadSceneNow(GetParam().scene);
    }
    std::vector<const SceneObject*> uiObjects() const { return uiObjectsOf(run_->engine()); }

private:
    // Declared before run_, and so destroyed after it: the game is handed a reference to this
    // store.
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

TEST_P(ScreenLayout, EveryUIObjectHasItsRectangleOnScreen) {
    const auto objects = uiObjects();
    // With an empty list the loops below would check nothing and pass.
    ASSERT_FALSE(objects.empty());
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        for (const SceneObject* o : objects) {
            EXPECT_TRUE(o->getComponent<platform::UIRect>()) << pathOf(*o) << " has no UIRect";
            const ScreenRect r = layout.rectOf(*o);
            EXPECT_TRUE(r.width() > 0 && r.height() > 0) << pathOf(*o) << " has no size";
            // Touching the edge is allowed: on the 1280 pixel screen a right edge of exactly 1280
            // still passes.
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= screen.width &&
                        r.bottom <= screen.height)
                << pathOf(*o) << " leaves the screen: " << r.left << " " << r.top << " " << r.right
                << " " << r.bottom;
        }
    }
}

TEST_P(ScreenLayout, EveryTextFitsItsRectangleAtAReadableSize) {
    const auto font = platform::Font::load(platform::Font::defaultFile());
    // This has to stop the test, since the font is dereferenced for the first label below.
    ASSERT_TRUE(font) << platform::Font::defaultFile() << " does not load";
    constexpr float smallestReadable = 24.0f;  // pixels at 720 lines
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        for (const SceneObject* o : uiObjects()) {
            const auto* label = o->getComponent<platform::UIText>();
            if (!label) continue;
            // The size is compared as the scene gives it, before scaling, which matches a limit
            // stated for 720 lines. The scale of the actual screen enters only in the placing
            // below.
            EXPECT_GE(label->fontSize, smallestReadable) << pathOf(*o);
            const auto placed =
                platform::placeLabel(*font, *label, layout.rectOf(*o), layout.scale());
            EXPECT_TRUE(placed.fits) << pathOf(*o) << ": \"" << label->text << "\" in "
                                     << placed.lines.size() << " lines does not fit";
        }
    }
}

TEST_P(ScreenLayout, ButtonsThatShowTogetherDoNotOverlap) {
    // The list is made once, since which buttons take a finger does not depend on the screen; only
    // the rectangles are worked out anew. Buttons that are not interactable are left out and may
    // be overlapped.
    std::vector<const SceneObject*> buttons;
    for (const SceneObject* o : uiObjects())
        if (auto* b = o->getComponent<platform::UIButton>(); b && b->interactable())
            buttons.push_back(o);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        // Starting j after i takes each pair once and keeps a button from being compared with
        // itself: four buttons give six pairs.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                if (!canShareAPlace(*buttons[i], *buttons[j])) {
                    EXPECT_FALSE(layout.rectOf(*buttons[i]).overlaps(layout.rectOf(*buttons[j])))
                        << pathOf(*buttons[i]) << " overlaps " << pathOf(*buttons[j]);
                }
    }
}

// The action stays in view: no button of play (one on no dialog or overlay) covers the middle
// half of the screen's width above its lowest 30 %.
// The scenes of play, where the thumb controls are.
using PlayLayout = ScreenLayout;

TEST_P(PlayLayout, NoControlOfPlayCoversTheMiddleOfTheView) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        const ScreenRect middle{screen.width * 0.25f, 0.0f, screen.width * 0.75f,
                                screen.height * 0.7f};
        for (const SceneObject* o : uiObjects())
            if (o->getComponent<platform::UIButton>() && !nearestBlocker(*o)) {
                const ScreenRect r = layout.rectOf(*o);
                EXPECT_FALSE(r.overlaps(middle)) << pathOf(*o) << " covers the middle of the view: "
                                                 << r.left << " " << r.top << " " << r.right
                                                 << " " << r.bottom;
            }
    }
}

// Every often-pressed thumb control is at least 13 % of the screen's short side across at the
// smallest button size, and grows with the size.
TEST_P(PlayLayout, OftenPressedControlsFitAThumb) {
    const float share = 0.13f * GetParam().buttonSize / game::PlayerSettings::minButtonSize;
    int checked = 0;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        const float least = share * static_cast<float>(std::min(screen.width, screen.height));
        for (const SceneObject* o : uiObjects())
            if (o->getComponent<platform::UIButton>() && isThumbControl(*o) &&
                !isRarelyPressed(*o)) {
                const ScreenRect r = layout.rectOf(*o);
                EXPECT_GE(std::min(r.width(), r.height()), least - 0.01f) << pathOf(*o);
                ++checked;
            }
    }
    EXPECT_GT(checked, 0) << "no thumb control found";
}

std::vector<Layout> playLayouts() {
    std::vector<Layout> all;
    for (const char* scene : {"Gameplay", "FreeDrive"})
        for (float size :
             {game::PlayerSettings::minButtonSize, 1.0f, 1.1f, game::PlayerSettings::maxButtonSize})
            for (bool left : {false, true}) all.push_back({scene, size, left});
    return all;
}

std::vector<Layout> layouts() {
    std::vector<Layout> all{{"MainMenu", 1.0f, false}};
    for (const Layout& play : playLayouts()) all.push_back(play);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenLayout, ::testing::ValuesIn(layouts()), nameOf);
INSTANTIATE_TEST_SUITE_P(Scenes, PlayLayout, ::testing::ValuesIn(playLayouts()), nameOf);

// The menu's advert banner is drawn over the whole UI, so it hides whatever lies under it on
// any of the menu's panels and dialogs.
TEST(MenuBanner, NothingToReadOrPressLiesUnderIt) {
    // The store comes before the game that refers to it, so it is destroyed last.
    const auto store = platform::PreferenceStore::inMemory();
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    run.engine().loadSceneNow("MainMenu");
    run.engine().runFrame(1.0 / 60.0);
    // Stops here if no banner shows after one frame, as the overlap checks would then say nothing
    // about what the player sees.
    ASSERT_TRUE(run.ads().bannerShown());
    // Plain images and buttons that take no press may lie under the banner; an object with text
    // may not, even if it is also a button that is switched off.
    std::vector<const SceneObject*> readOrPressed;
    for (const SceneObject* o : uiObjectsOf(run.engine())) {
        const auto* button = o->getComponent<platform::UIButton>();
        if (o->getComponent<platform::UIText>() || (button && button->interactable()))
            readOrPressed.push_back(o);
    }
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const UILayout layout(screen.width, screen.height);
        // The banner's rectangle is asked from the layout of this screen, so it is in the same
        // pixels as the rectangles it is compared with.
        const ScreenRect banner = platform::HouseAdvertLayout(layout).banner;
        for (const SceneObject* o : readOrPressed)
            EXPECT_FALSE(layout.rectOf(*o).overlaps(banner))
                << pathOf(*o) << " lies under the advert banner";
    }
}

}  // namespace
