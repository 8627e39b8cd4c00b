/*
 * Fills the shared class registry with the platform's own component classes, from interface and
 * audio to vehicles and navigation, each under a fixed string name. A static flag lets the first
 * call do the work and turns later calls into no-ops. The physics classes come last, through a
 * registration function of their own.
 */
#include "platform/PlatformClasses.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/SceneEvent.h"
#include "platform/input/TiltEvent.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/packages/CarController.h"
#include "platform/packages/ContinuousSpinner.h"
#include "platform/packages/EngineSound.h"
#include "platform/packages/ExplosionEffect.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/packages/MinimapShape.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/packages/ShooterBullet.h"
#include "platform/packages/SplinePathFollower.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleBody.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/packages/VehicleManager.h"
#include "platform/packages/WalkingBody.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/PointLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIStick.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace platform {

void registerPlatformClasses() {
    // The flag lives as long as the process, so callers need not know whether someone has
    // registered the classes before them. It is a plain bool without a lock, so calls from several
    // threads would need an order of their own.
    static bool registered = false;
    if (registered) return;
    // The flag is set before the first add, so a nested call made during registration would return
    // at once instead of adding the classes twice.
    registered = true;
    auto& registry = ClassRegistry::instance();
    // Each line pairs a C++ type with the name it is registered under, and the two are
    // independent: renaming a type does not change its string. A new platform class needs its own
    // line below the guard, or a place in registerPhysicsClasses.
    registry.add<UIText>("UIText");
    registry.add<UIImage>("UIImage");
    registry.add<UIButton>("UIButton");
    registry.add<UIStick>("UIStick");
    registry.add<PointerBlocker>("PointerBlocker");
    registry.add<KeyShortcut>("KeyShortcut");
    registry.add<TiltEvent>("TiltEvent");
    registry.add<UIRect>("UIRect");
    registry.add<AudioSource>("AudioSource");
    registry.add<Animator>("Animator");
    registry.add<SceneEvent>("SceneEvent");
    registry.add<Camera>("Camera");
    registry.add<DirectionalLight>("DirectionalLight");
    registry.add<PointLight>("PointLight");
    registry.add<Material>("Material");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<MinimapOverlay>("MinimapOverlay");
    registry.add<MinimapMarker>("MinimapMarker");
    registry.add<MinimapShape>("MinimapShape");
    registry.add<CarController>("CarController");
    registry.add<VehicleFollowCamera>("VehicleFollowCamera");
    registry.add<VehicleCameraController>("VehicleCameraController");
    registry.add<SplinePathFollower>("SplinePathFollower");
    registry.add<ContinuousSpinner>("ContinuousSpinner");
    registry.add<ParticleEffect>("ParticleEffect");
    registry.add<ProjectileLauncher>("ProjectileLauncher");
    registry.add<ExplosionEffect>("ExplosionEffect");
    registry.add<ShooterBullet>("ShooterBullet");
    registry.add<VehicleBody>("VehicleBody");
    registry.add<VehicleManager>("VehicleManager");
    registry.add<EngineSound>("EngineSound");
    registry.add<ThirdPersonCamera>("ThirdPersonCamera");
    registry.add<NavMeshSurface>("NavMeshSurface");
    registry.add<NavAgent>("NavAgent");
    registry.add<WalkingBody>("WalkingBody");
    // This call sits behind the same guard, so the physics classes are added from here no more
    // than once, even when this function is called repeatedly.
    registerPhysicsClasses();
}

}  // namespace platform
