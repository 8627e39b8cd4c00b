#include "app/render/ui/DrawnObjects.h"

#include <typeindex>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/MinimapShape.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace app {

namespace {

// The class the engine knows as T; none when the run registered no such class.
template <class T>
const platform::ClassInfo* classOf() {
    return platform::ClassRegistry::instance().find(std::type_index(typeid(T)));
}

}  // namespace

void DrawnObjects::find(const platform::Engine& engine) {
    // The engine names a component's class exactly, so the walk compares class records: far
    // cheaper than a cast tried on every component of every object.
    const platform::ClassInfo* const rectClass = classOf<platform::UIRect>();
    const platform::ClassInfo* const imageClass = classOf<platform::UIImage>();
    const platform::ClassInfo* const shapeClass = classOf<platform::MinimapShape>();
    const platform::ClassInfo* const markerClass = classOf<platform::MinimapMarker>();
    widgets.clear();
    floating.clear();
    minimap.shapes.clear();
    minimap.markers.clear();
    for (const auto& owned : engine.objects()) {
        const platform::SceneObject& object = *owned;
        if (!object.activeInHierarchy()) continue;
        const bool leaving = object.isRemovalPending();
        bool rect = false, image = false;
        for (const auto& component : object.components()) {
            const platform::ClassInfo* type = &component->classInfo();
            if (type == rectClass) {
                rect = true;
            } else if (type == imageClass) {
                image = true;
            } else if (type == shapeClass && !leaving) {
                minimap.shapes.push_back(
                    static_cast<const platform::MinimapShape*>(component.get()));
            } else if (type == markerClass && !leaving) {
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
