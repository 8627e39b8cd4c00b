/*
 * Turns the car's collisions into lost health and points, and an empty bar into a failed level. A
 * collision first goes through the hurdle count and then the bar check, and each can start a timed
 * sequence: TriggerSet lifts the hit flag, failCall reports the failure. The flags hit and fail
 * carry state between these steps and are cleared in onEnable, which also picks the handler that
 * reportFailure calls.
 */
#include "level/HealthScriptHandler.h"

#include <string>

#include "game/Layers.h"
#include "level/LevelPlay.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace game {

void HealthScriptHandler::describe(platform::ClassBuilder<HealthScriptHandler>& c) {
    c.field("handler", &HealthScriptHandler::handler)
        .field("HealthBar", &HealthScriptHandler::HealthBar)
        .field("valueText", &HealthScriptHandler::valueText)
        .field("hit", &HealthScriptHandler::hit)
        .field("fail", &HealthScriptHandler::fail)
        .field("TextCount", &HealthScriptHandler::TextCount)
        .sequence("TriggerSet", &HealthScriptHandler::TriggerSet)
        .sequence("failCall", &HealthScriptHandler::failCall)
        .staticField("points", &HealthScriptHandler::points)
        .resetStatics(&HealthScriptHandler::resetStatics);
}

void HealthScriptHandler::resetStatics() { points = 1000; }

void HealthScriptHandler::onEnable() {
    hit = false;
    fail = false;
    points = 1000;
    handler = findComponent<GameplayScript>();
    // The free drive handler is looked up only when no GameplayScript is found, so reportFailure
    // has at most one target.
    freeDriveHandler = handler ? nullptr : findComponent<GameplayHandlerScript>();
    showPoints();
}

void HealthScriptHandler::onCollisionEnter(const platform::Collision& collision) {
    if (!hit && collision.collider && contactObject(*collision.collider)->tag() == tags::Hurdle)
        countHurdleHit();
    // The bar is read after the crash is counted, so the hurdle that empties it blows the car up
    // in the same call. Without a bar the car cannot explode.
    auto* bar = HealthBar.get();
    if (bar && bar->fill() <= 0.0f) explode();
}

void HealthScriptHandler::countHurdleHit() {
    log("Hit Collision");
    hit = true;
    points -= 100;
    // Ten tenths off a full bar land just below zero, which the image shows as empty.
    if (auto* bar = HealthBar.get()) bar->setFill(bar->fill() - 0.1f);
    showPoints();
    platform::setActive(TextCount, true);
    startSequence(&HealthScriptHandler::TriggerSet);
}

void HealthScriptHandler::explode() {
    platform::SceneObject& car = gameObject();
    if (auto* blast = engine().instantiate("FxExplosion", car.position(), car.rotation()))
        blast->setParent(&car, true);
    if (auto* controller = car.getComponent<platform::CarController>()) controller->EngineOff();
    startSequence(&HealthScriptHandler::failCall);
}

platform::Sequence HealthScriptHandler::TriggerSet() {
    co_await platform::wait(1.0);
    hit = false;
    platform::setActive(TextCount, false);
}

platform::Sequence HealthScriptHandler::failCall() {
    if (fail) co_return;
    co_await platform::wait(3.0);
    // Every crash of the wait starts its own call; the first to end reports, alone.
    if (fail) co_return;
    reportFailure();
    // Setting the flag ends the calls still waiting: with crashes at 0 s and 1 s, the first call
    // reports at 3 s and the second finds the flag set at 4 s.
    fail = true;
}

void HealthScriptHandler::reportFailure() {
    if (auto* gameplay = handler.get())
        gameplay->GameFailforAdsCalling();
    else if (auto* freeDrive = freeDriveHandler.get())
        freeDrive->failAd();
}

void HealthScriptHandler::showPoints() {
    if (auto* text = valueText.get()) text->text = std::to_string(points);
}

}  // namespace game
