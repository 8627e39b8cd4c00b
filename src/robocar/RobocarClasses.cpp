/*
 * Enters the behaviours of this folder in the shared class registry, pairing each C++ type with
 * the string it is known by. The types are template arguments, which is why each class's header is
 * included here.
 */
#include "robocar/RobocarClasses.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "robocar/ActivateTime.h"
#include "robocar/AnimControllerScript.h"
#include "robocar/AnimEvent.h"
#include "robocar/AnimationDisable.h"
#include "robocar/CameraMove.h"
#include "robocar/CameraShake.h"
#include "robocar/ControlsLayout.h"
#include "robocar/DrivingPreferences.h"
#include "robocar/HitFlash.h"
#include "robocar/StickOrButtons.h"
#include "robocar/EffectBlast.h"
#include "robocar/ExplosionCameraShake.h"
#include "robocar/ExplodingProjectile.h"
#include "robocar/ExplosionPhysicsForce.h"
#include "robocar/EyeScript.h"
#include "robocar/LookAtScript.h"
#include "robocar/RoboEventScript.h"
#include "robocar/SkidMarks.h"
#include "robocar/TargetScriptPlayer.h"
#include "robocar/TransformationControllerScript.h"
#include "robocar/VehicleStandardInput.h"
#include "robocar/WheelDust.h"
#include "robocar/bazokaHitScript.h"
#include "robocar/grenadeScript.h"

namespace game {

// Has to run before anything looks one of these names up in the registry.
void registerRobocarClasses() {
    // Held by reference so that the entries land in the shared registry itself.
    auto& registry = platform::ClassRegistry::instance();
    // The string is a literal of its own and doesn't follow a rename of the class; whatever looks
    // the class up by name still needs the old string.
    registry.add<TargetScriptPlayer>("TargetScriptPlayer");
    registry.add<DrivingPreferences>("DrivingPreferences");
    registry.add<ControlsLayout>("ControlsLayout");
    registry.add<StickOrButtons>("StickOrButtons");
    registry.add<HitFlash>("HitFlash");
    registry.add<ExplodingProjectile>("ExplodingProjectile");
    registry.add<ExplosionPhysicsForce>("ExplosionPhysicsForce");
    registry.add<RoboEventScript>("RoboEventScript");
    // The small first letter is part of the name, as with grenadeScript below.
    registry.add<bazokaHitScript>("bazokaHitScript");
    registry.add<EffectBlast>("EffectBlast");
    registry.add<TransformationControllerScript>("TransformationControllerScript");
    registry.add<AnimControllerScript>("AnimControllerScript");
    registry.add<AnimEvent>("AnimEvent");
    registry.add<AnimationDisable>("AnimationDisable");
    registry.add<grenadeScript>("grenadeScript");
    registry.add<ActivateTime>("ActivateTime");
    registry.add<EyeScript>("EyeScript");
    registry.add<CameraMove>("CameraMove");
    registry.add<VehicleStandardInput>("VehicleStandardInput");
    registry.add<LookAtScript>("LookAtScript");
    registry.add<CameraShake>("CameraShake");
    registry.add<ExplosionCameraShake>("ExplosionCameraShake");
    registry.add<WheelDust>("WheelDust");
    // A new behaviour needs both its include above and a line here; with the include alone it
    // compiles but this function doesn't register it.
    registry.add<SkidMarks>("SkidMarks");
}

}  // namespace game
