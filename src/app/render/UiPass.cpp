/*
 * Turns the scene's UI objects into quads in two steps, one on each side of the 3D pass. prepare()
 * lists the objects, settles each one's place and tint, and walks them from the top down to learn
 * what the one-colour layers above do to each. draw() then goes through the same list from the
 * bottom up, setting the batch's covering for each widget, and puts adverts, the save notice and
 * the replay bar on top. The widgets keep raw object pointers, so those objects must outlive the
 * draw() that follows, which also needs the same viewport.
 */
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
    // Starts at the object itself, so a button finds itself before any button above it; a disabled
    // one still counts.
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
    // Checked before the press, so a button that becomes unusable while held greys out and does
    // not sink.
    if (!button->interactable() || !button->enabled()) {
        look.tint = {0.5f, 0.52f, 0.58f, 0.85f};
        look.textTint = {0.78f, 0.8f, 0.85f, 1.0f};
    } else if (button->pressed()) {
        look.tint = {0.62f, 0.66f, 0.78f, 1.0f};
        // In pixels at the layout's scale: at scale 2 a pressed button moves down 6 pixels.
        // textTint stays white here, so a caption sinks without darkening.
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

// A blocker of the whole screen shades all of it, under its own picture.
constexpr Rgba blockerShade{0.0f, 0.0f, 0.0f, 0.5f};

const platform::PointerBlocker* screenBlocker(const platform::SceneObject& object) {
    auto* blocker = object.getComponent<platform::PointerBlocker>();
    return blocker && blocker->enabled() && blocker->wholeScreen ? blocker : nullptr;
}

const platform::UIImage* shownImage(const platform::SceneObject& object) {
    auto* image = object.getComponent<platform::UIImage>();
    return image && image->enabled() ? image : nullptr;
}

// Edges that just meet count as covered; falling short on one side is enough to fail.
bool covers(const ScreenRect& rect, const ScreenRect& screen) {
    return rect.left <= screen.left && rect.top <= screen.top && rect.right >= screen.right &&
           rect.bottom >= screen.bottom;
}

Rgba premultiplied(const Rgba& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The stick's knob, off its middle as far as the finger holds it.
ScreenRect knobOf(const platform::UIStick& stick, const ScreenRect& base) {
    // With a base of 200 by 100 pixels, side is 100: at stick x = 1 the knob's middle moves 30
    // pixels right, and the knob is 44 pixels wide.
    const float side = std::min(base.width(), base.height());
    const float travel = side * 0.3f, half = side * 0.22f;
    const float cx = (base.left + base.right) / 2.0f + stick.x() * travel;
    // Subtracted because screen y grows downward, so a positive stick y moves the knob up.
    const float cy = (base.top + base.bottom) / 2.0f - stick.y() * travel;
    return {cx - half, cy - half, cx + half, cy + half};
}

}  // namespace

// Members are built in the order they are declared, so batch_ and text_ must stay ahead of
// sprites_, which is given both.
UiPass::UiPass(GlDialect dialect) : batch_(dialect), sprites_(batch_, text_) {}

UiPass::~UiPass() = default;

UiPass::Widget UiPass::widgetOf(const platform::SceneObject& object,
                                const platform::UILayout& layout) {
    const ButtonLook look = lookOf(owningButton(object), layout.scale());
    Widget widget;
    widget.object = &object;
    widget.rect = sunk(layout.rectOf(object), look.sink);
    widget.textTint = look.textTint;
    const UIButton* button = object.getComponent<UIButton>();
    // Only the object's own button counts, while the look above may come from a parent's: a
    // caption on a pressed button sinks, yet has pressed false.
    widget.pressed = button && button->pressed();
    if (const platform::UIImage* image = shownImage(object)) {
        widget.tint =
            times({image->color.x, image->color.y, image->color.z, image->alpha}, look.tint);
        const std::optional<Rgba> plain = sprites_.plainColour(image->sprite, widget.pressed);
        // A partly filled picture leaves some of the screen uncovered, so it cannot be a layer.
        // The rectangle is tested after sinking: a full-screen button that is pressed leaves a
        // strip at the top and is drawn as a picture. A white picture tinted black at alpha 0.6
        // becomes the layer {0, 0, 0, 0.6}.
        if (plain && image->fill() >= 1.0f && covers(widget.rect, layout.screen()))
            widget.layer = times(*plain, premultiplied(widget.tint));
    }
    return widget;
}

ScreenTint UiPass::prepare(const platform::Engine& engine, const Viewport& viewport) {
    const platform::UILayout layout(viewport.width, viewport.height);
    drawn_.find(engine);
    widgets_.clear();
    for (const platform::SceneObject* object : drawn_.widgets)
        widgets_.push_back(widgetOf(*object, layout));
    // From the top down: each widget is covered by the layers of those after it.
    ScreenTint over;
    for (auto widget = widgets_.rbegin(); widget != widgets_.rend(); ++widget) {
        // Stored before the widget's own layer joins, or its caption would be tinted by its own
        // picture.
        widget->covering = over;
        // The picture joins ahead of the shade because the walk goes downward and the shade lies
        // beneath the picture. Both affect only widgets earlier in the list.
        if (widget->layer) over = over.over(ScreenTint::ofLayer(*widget->layer));
        if (screenBlocker(*widget->object))
            over = over.over(ScreenTint::ofLayer(premultiplied(blockerShade)));
    }
    // Kept for the floating bars, which lie beneath every widget just as the 3D view does.
    underEverything_ = over;
    return over;
}

void UiPass::draw(const platform::Engine& engine, const Viewport& viewport,
                  const platform::CameraView* camera) {
    const platform::UILayout layout(viewport.width, viewport.height);
    batch_.begin(viewport.width, viewport.height);
    batch_.setCovering(underEverything_);
    if (camera && !underEverything_.hidesAll())
        drawFloatingBars(sprites_, batch_, drawn_.floating, *camera, layout);
    for (const Widget& widget : widgets_) {
        // Skipping is only a saving: the layers above would leave nothing of this widget to see.
        if (widget.covering.hidesAll()) continue;
        batch_.setCovering(widget.covering);
        drawWidget(widget, layout.scale());
    }
    // What follows lies above all the scene's layers, so the last widget's covering must not carry
    // over to it.
    batch_.setCovering({});
    if (auto* ads = engine.service<platform::LocalAds>())
        drawAdverts(sprites_, text_, batch_, *ads, layout);
    if (auto* store = engine.service<platform::PreferenceStore>())
        drawSaveFailureNotice(text_, batch_, *store, layout);
    if (auto* bar = engine.service<ReplayBar>()) bar->draw(text_, batch_, layout);
    batch_.end();
    text_.endFrame();
}

void UiPass::drawWidget(const Widget& widget, float scale) {
    const platform::SceneObject& object = *widget.object;
    const ScreenRect& rect = widget.rect;
    if (const platform::UIImage* image = shownImage(object)) {
        // The layer's colour already reached everything beneath it through their coverings;
        // drawing the picture too would apply it twice, so only its caption is left to draw.
        if (widget.layer)
            sprites_.drawCaption(image->sprite, rect, scale, widget.pressed);
        else
            sprites_.draw(image->sprite, rect, widget.tint, image->fill(), scale, widget.pressed);
    }
    if (auto* stick = object.getComponent<platform::UIStick>(); stick && stick->enabled())
        sprites_.draw("stick_knob", knobOf(*stick, rect), {1, 1, 1, 1}, 1.0f, scale);
    if (auto* minimap = object.getComponent<platform::MinimapOverlay>();
        minimap && minimap->enabled())
        drawMinimap(sprites_, batch_, drawn_.minimap, *minimap, rect, scale);
    if (auto* label = object.getComponent<platform::UIText>();
        label && label->enabled() && text_.font()) {
        // The label's own colour gives no alpha; any transparency comes from textTint.
        const Rgba ink{label->color.x, label->color.y, label->color.z, 1.0f};
        text_.drawText(batch_, label->text, platform::labelPixelSize(*label, scale), label->align,
                       rect, times(ink, widget.textTint));
    }
}

}  // namespace app
