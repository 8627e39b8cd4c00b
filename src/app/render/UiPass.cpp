#include "app/render/UiPass.h"

#include <algorithm>

#include "app/render/ui/AdvertOverlay.h"
#include "app/render/ui/FloatingBars.h"
#include "app/render/ui/MinimapDrawer.h"
#include "app/render/ui/SaveFailureNotice.h"
#include "app/window/ReplayBar.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIStick.h"
#include "platform/ui/UIText.h"

namespace app {

namespace {

using platform::ScreenRect;
using platform::UIButton;

// The nearest button an object belongs to (its own, or the one its caption sits on).
const UIButton* owningButton(const platform::SceneObject& object) {
    for (const platform::SceneObject* o = &object; o; o = o->parent())
        if (auto* button = o->getComponent<UIButton>()) return button;
    return nullptr;
}

// A pressed button sinks a little and darkens; one that cannot be used greys out.
struct ButtonLook {
    Rgba tint{1, 1, 1, 1};
    Rgba textTint{1, 1, 1, 1};
    float sink = 0.0f;
};

ButtonLook lookOf(const UIButton* button, float scale) {
    ButtonLook look;
    if (!button) return look;
    if (!button->interactable() || !button->enabled()) {
        look.tint = {0.5f, 0.52f, 0.58f, 0.85f};
        look.textTint = {0.78f, 0.8f, 0.85f, 1.0f};
    } else if (button->pressed()) {
        look.tint = {0.62f, 0.66f, 0.78f, 1.0f};
        look.sink = 3.0f * scale;
    }
    return look;
}

ScreenRect sunk(ScreenRect rect, float by) {
    rect.top += by;
    rect.bottom += by;
    return rect;
}

Rgba times(const Rgba& a, const Rgba& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A shade over SCREEN but for HOLE, as the bands round it.
void shadeAround(QuadBatch& batch, const ScreenRect& screen, const std::optional<ScreenRect>& hole,
                 const Rgba& shade) {
    if (!hole) {
        batch.add(nullptr, screen, shade);
        return;
    }
    const ScreenRect bands[] = {{screen.left, screen.top, screen.right, hole->top},
                                {screen.left, hole->bottom, screen.right, screen.bottom},
                                {screen.left, hole->top, hole->left, hole->bottom},
                                {hole->right, hole->top, screen.right, hole->bottom}};
    for (const ScreenRect& band : bands)
        if (band.width() > 0.0f && band.height() > 0.0f) batch.add(nullptr, band, shade);
}

// The stick's knob, off its middle as far as the finger holds it.
ScreenRect knobOf(const platform::UIStick& stick, const ScreenRect& base) {
    const float side = std::min(base.width(), base.height());
    const float travel = side * 0.3f, half = side * 0.22f;
    const float cx = (base.left + base.right) / 2.0f + stick.x() * travel;
    const float cy = (base.top + base.bottom) / 2.0f - stick.y() * travel;
    return {cx - half, cy - half, cx + half, cy + half};
}

}  // namespace

UiPass::UiPass(GlDialect dialect) : batch_(dialect), sprites_(batch_, text_) {}

UiPass::~UiPass() = default;

void UiPass::draw(const platform::Engine& engine, const Viewport& viewport,
                  const platform::CameraView* camera) {
    const platform::UILayout layout(viewport.width, viewport.height);
    drawn_.find(engine);
    batch_.begin(viewport.width, viewport.height);
    if (camera) drawFloatingBars(sprites_, batch_, drawn_.floating, *camera, layout);
    for (const platform::SceneObject* object : drawn_.widgets) drawObject(*object, layout);
    if (auto* ads = engine.service<platform::LocalAds>())
        drawAdverts(sprites_, text_, batch_, *ads, layout);
    if (auto* store = engine.service<platform::PreferenceStore>())
        drawSaveFailureNotice(text_, batch_, *store, layout);
    if (auto* bar = engine.service<ReplayBar>()) bar->draw(text_, batch_, layout);
    batch_.end();
    text_.endFrame();
}

void UiPass::drawObject(const platform::SceneObject& object, const platform::UILayout& layout) {
    const float scale = layout.scale();
    const ButtonLook look = lookOf(owningButton(object), scale);
    const ScreenRect rect = sunk(layout.rectOf(object), look.sink);
    auto* image = object.getComponent<platform::UIImage>();
    if (image && !image->enabled()) image = nullptr;
    const Rgba colour =
        image ? times({image->color.x, image->color.y, image->color.z, image->alpha}, look.tint)
              : Rgba{};
    if (auto* blocker = object.getComponent<platform::PointerBlocker>();
        blocker && blocker->enabled() && blocker->wholeScreen) {
        // Not under the blocker's own panel where it hides the view anyway: a whole screen of
        // blending costs a software rasteriser more than the rest of the UI.
        const bool hiding = image && colour.a >= 1.0f;
        shadeAround(batch_, layout.screen(),
                    hiding ? sprites_.hiddenUnder(image->sprite, rect, scale) : std::nullopt,
                    {0.0f, 0.0f, 0.0f, 0.5f});
    }
    if (image) {
        const UIButton* button = object.getComponent<UIButton>();
        sprites_.draw(image->sprite, rect, colour, image->fill(), scale,
                      button && button->pressed());
    }
    if (auto* stick = object.getComponent<platform::UIStick>(); stick && stick->enabled())
        sprites_.draw("stick_knob", knobOf(*stick, rect), {1, 1, 1, 1}, 1.0f, scale);
    if (auto* minimap = object.getComponent<platform::MinimapOverlay>();
        minimap && minimap->enabled())
        drawMinimap(sprites_, batch_, drawn_.minimap, *minimap, rect, scale);
    if (auto* label = object.getComponent<platform::UIText>();
        label && label->enabled() && text_.font()) {
        const Rgba ink{label->color.x, label->color.y, label->color.z, 1.0f};
        text_.drawText(batch_, label->text, platform::labelPixelSize(*label, scale), label->align,
                       rect, times(ink, look.textTint));
    }
}

}  // namespace app
