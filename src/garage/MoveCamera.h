#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The showroom camera: glides to a point beside the vehicle on show and looks at it.
class MoveCamera : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<MoveCamera>& c);
    static void resetStatics();

    // The vehicle on show, 1 to 10; the garage and the browse buttons move it.
    static inline int away = 0;

    platform::ObjectRef startMarker;  // vehicle 1
    platform::ObjectRef endMarker1;   // vehicle 2, and so on to vehicle 10
    platform::ObjectRef endMarker2;
    platform::ObjectRef endMarker3;
    platform::ObjectRef endMarker4;
    platform::ObjectRef endMarker5;
    platform::ObjectRef endMarker6;
    platform::ObjectRef endMarker7;
    platform::ObjectRef endMarker8;
    platform::ObjectRef endMarker9;
    float speed = 0.0f;

    void start() override;
    void update() override;

    void RightBtnmoveclick();
    void LeftBtnmoveclick();

private:
    platform::SceneObject* markerOf(int vehicle) const;
};

}  // namespace game
