#include "level/CompleteFailScript.h"

#include "game/Adverts.h"
#include "game/Layers.h"
#include "game/SceneArrays.h"
#include "level/LevelLookup.h"
#include "level/LevelPlay.h"
#include "level/lastCheckPointScript.h"
#include "platform/ads/AdsFacade.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void CompleteFailScript::describe(platform::ClassBuilder<CompleteFailScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    c.field("reviveButton", &CompleteFailScript::reviveButton)
        .field("cam", &CompleteFailScript::cam)
        .field("handler", &CompleteFailScript::handler)
        .field("currentCar", &CompleteFailScript::currentCar)
        .field("Handler", &CompleteFailScript::Handler)
        .sequence("completeCall", &CompleteFailScript::completeCall)
        .op("reSpawnPosition", &CompleteFailScript::reSpawnPosition)
        .op("carActive", &CompleteFailScript::carActive)
        .op("gameOver", &CompleteFailScript::gameOver)
        .op("VideoButtonClicked", &CompleteFailScript::VideoButtonClicked)
        .op("CompleteMethod", &CompleteFailScript::CompleteMethod)
        .staticField("iscomplete", &CompleteFailScript::iscomplete)
        .resetStatics(&CompleteFailScript::resetStatics);
}

void CompleteFailScript::resetStatics() { iscomplete = false; }

void CompleteFailScript::start() {
    iscomplete = false;
    Handler = levelManager(engine());
    if (auto* manager = Handler.get()) currentCar = manager->activeCar;
    if (auto* camera = findComponent<platform::VehicleCameraController>()) cam = camera;
    if (auto* gameplay = findComponent<GameplayScript>()) handler = gameplay;
}

void CompleteFailScript::onTriggerEnter(platform::Collider& other) {
    if (!isPlayerBody(other)) return;
    const std::string& role = gameObject().tag();
    if (role == tags::Finish) reachFinish();
    if (role == tags::Fall && !levelEnded()) {
        followBodyInPlay();
        setCarFrozen(true);
        reSpawnPosition();
    }
}

// The robot falls and is revived as the car is: the body in play is the one put back.
void CompleteFailScript::followBodyInPlay() {
    if (auto* manager = Handler.get(); manager && manager->activeCar)
        currentCar = manager->activeCar;
}

bool CompleteFailScript::levelEnded() const {
    const auto* gameplay = handler.get();
    return gameplay && gameplay->hasOutcome();
}

void CompleteFailScript::reachFinish() {
    // The finish wins at once, so a loss in the two seconds before the sequence cannot take
    // the win back; a level already lost stays lost.
    if (auto* gameplay = handler.get();
        gameplay && !gameplay->claimOutcome(GameplayScript::Outcome::won))
        return;
    stopFollowingCar();
    engine().instantiate("VFX", gameObject().position(), gameObject().rotation());
    iscomplete = true;
    startSequence(&CompleteFailScript::completeCall);
}

platform::Sequence CompleteFailScript::completeCall() {
    co_await platform::wait(2.0);
    if (auto* gameplay = handler.get()) gameplay->GameCompleteforAdsCalling();
    setCarFrozen(true);
}

void CompleteFailScript::reSpawnPosition() {
    followBodyInPlay();
    setCarFrozen(true);
    if (auto* gameplay = handler.get()) gameplay->ShowGameButtons();
    platform::setActive(reviveButton, false);
    moveCarBack();
    invoke(&CompleteFailScript::carActive, 0.5);
}

// The last checkpoint of this level; before it, where the level began. The store may
// still hold an earlier level's checkpoint, or nothing at all (the origin, facing nowhere).
void CompleteFailScript::moveCarBack() {
    auto* car = currentCar.get();
    if (!car) return;
    auto* manager = Handler.get();
    const int level = levelInPlay(engine(), manager);
    if (const auto pose = lastCheckPointScript::storedPoseFor(level)) {
        car->setLocalPosition(pose->position);
        car->setLocalRotation(pose->rotation);
    } else if (const auto* spawn = manager ? entryAt(manager->spawnP, level - 1) : nullptr) {
        car->setRotation(spawn->rotation);
        car->setPosition(spawn->position);
    }
}

void CompleteFailScript::carActive() { setCarFrozen(false); }

void CompleteFailScript::gameOver() {
    platform::setActive(reviveButton, false);
    setCarFrozen(false);
    stopFollowingCar();
    if (auto* gameplay = handler.get()) gameplay->GameFailforAdsCalling();
}

void CompleteFailScript::VideoButtonClicked() {
    setTimeScale(1.0f);
    if (auto* clickObject = findByName("buttonclick"))
        if (auto* click = clickObject->getComponent<platform::AudioSource>()) click->Play();
    showRewardedIfAvailable(ads(), *this, &CompleteFailScript::CompleteMethod);
}

void CompleteFailScript::CompleteMethod(bool completed) {
    if (!completed) return;
    // After a loss the car would be moved back wrecked, behind the fail dialog: the level
    // and the player's body come back first.
    if (auto* gameplay = handler.get()) gameplay->ReviveLevel();
    reSpawnPosition();
}

void CompleteFailScript::setCarFrozen(bool frozen) {
    auto* car = currentCar.get();
    if (auto* body = car ? car->getComponent<platform::RigidBody>() : nullptr)
        body->isKinematic = frozen;
}

void CompleteFailScript::stopFollowingCar() {
    if (auto* camera = cam.get()) camera->target = platform::ObjectRef();
}

}  // namespace game
