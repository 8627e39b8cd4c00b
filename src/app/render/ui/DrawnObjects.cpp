#include "app/render/ui/DrawnObjects.h"

#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/MinimapShape.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace app {

void DrawnObjects::find(const platform::Engine& engine) {
    widgets.clear();
    floating.clear();
    minimap.shapes.clear();
    minimap.markers.clear();
    for (const auto& owned : engine.objects()) {
        const platform::SceneObject& object = *owned;
        if (!object.activeInHierarchy()) continue;
        const bool leaving = object.isRemovalPending();
        bool rect = false, image = false;
        // The engine names a component's class exactly, so exact types are matched: a
        // comparison of type names costs far less than a cast tried on every component.
        for (const auto& component : object.components()) {
            const std::type_info& type = typeid(*component);
            if (type == typeid(platform::UIRect)) {
                rect = true;
            } else if (type == typeid(platform::UIImage)) {
                image = true;
            } else if (type == typeid(platform::MinimapShape) && !leaving) {
                minimap.shapes.push_back(
                    static_cast<const platform::MinimapShape*>(component.get()));
            } else if (type == typeid(platform::MinimapMarker) && !leaving) {
                minimap.markers.push_back(
                    static_cast<const platform::MinimapMarker*>(component.get()));
            }
        }
        if (rect)
            widgets.push_back(&object);
        else if (image)
            floating.push_back(&object);
    }
}

}  // namespace app
