/*
 * Clicks the first pause button that accepts it, then saves the store whether or not one did.
 */
#include "app/LeavingPause.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UIButton.h"

namespace app {

void pauseForLeaving(platform::Engine& engine) {
    auto* pointers = engine.service<platform::PointerInput>();
    for (auto* button : engine.findComponents<platform::UIButton>()) {
        const bool pauses = button->calls("GameplayScript", "PauseBtnClicked") ||
                            button->calls("GameplayHandlerScript", "PauseBtnClicked");
        // A button that refuses the click leaves the search going; without a pointer service none
        // is pressed.
        if (pauses && pointers && pointers->act(*button, platform::ButtonAction::Click)) break;
    }
    if (auto* store = engine.service<platform::PreferenceStore>()) store->save();
}

}  // namespace app
