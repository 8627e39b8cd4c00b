/*
 * Throws balls in an endless chain: BallF throws one, waits, removes it if removesEachBall is set,
 * and starts itself again.
 */
#include "world/BallLauncher.h"

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"

namespace game {

void BallLauncher::start() { startSequence(&BallLauncher::BallF); }

platform::Sequence BallLauncher::BallF() {
    // Held as a reference across the wait and looked up again afterwards, since the ball may be
    // gone by then. An empty one, from a failed spawn, skips the removal.
    const platform::ObjectRef ball = throwBall();
    co_await platform::wait(WaitTime);
    if (removesEachBall)
        if (auto* thrown = ball.get()) engine().remove(*thrown);
    startSequence(&BallLauncher::BallF);
}

platform::ObjectRef BallLauncher::throwBall() {
    auto* ball = engine().instantiate(BALL, gameObject().position(), gameObject().rotation());
    if (!ball) return {};
    if (auto* body = ball->getComponent<platform::RigidBody>())
        body->addRelativeForce(platform::Vec3(0.0f, 0.0f, 1.0f) * static_cast<float>(Force),
                               platform::ForceMode::Force);
    return ball;
}

}  // namespace game
