/*
 * Finds the button a screen point reaches by walking the scene's objects from last to first, so
 * what is drawn on top is met first. The first enabled, active button or blocker that claims the
 * point ends the search.
 */
#include "platform/ui/UIHitTest.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"

namespace platform {

UIButton* buttonAt(const Engine& engine, const UILayout& layout, float x, float y) {
    const auto& objects = engine.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const SceneObject& object = **it;
        auto* button = object.getComponent<UIButton>();
        auto* blocker = object.getComponent<PointerBlocker>();
        if (button && !button->enabled()) button = nullptr;
        if (blocker && !blocker->enabled()) blocker = nullptr;
        if ((!button && !blocker) || !object.activeInHierarchy()) continue;
        const bool under = layout.rectOf(object).contains(x, y);
        // Tested before the blocker, so an object with both still gives its own button at points
        // inside its rectangle.
        if (button && under) return button->canFire() ? button : nullptr;
        if (blocker && (under || blocker->wholeScreen)) return nullptr;
    }
    return nullptr;
}

}  // namespace platform
