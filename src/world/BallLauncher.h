#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// Throws a copy of BALL forward every WaitTime seconds, from start-up on. The two launcher
// classes share this and differ only in whether each ball is removed when the next is due.
class BallLauncher : public platform::Behaviour {
public:
    int Force = 5000000;
    float WaitTime = 1.7f;
    std::string BALL;

    void start() override;
    platform::Sequence BallF();

protected:
    explicit BallLauncher(bool removeEachBall) : removesEachBall(removeEachBall) {}

    template <class T>
    static void describeLauncher(platform::ClassBuilder<T>& c) {
        c.field("Force", static_cast<int T::*>(&BallLauncher::Force))
            .field("WaitTime", static_cast<float T::*>(&BallLauncher::WaitTime))
            .field("BALL", static_cast<std::string T::*>(&BallLauncher::BALL))
            .sequence("BallF", &BallLauncher::BallF);
    }

private:
    platform::ObjectRef throwBall();

    bool removesEachBall;
};

}  // namespace game
