#pragma once

namespace app {

// A player of one level through the on-screen controls, called once before each frame.
class LevelPlayer {
public:
    enum class Outcome { Playing, Won, Lost };

    virtual ~LevelPlayer() = default;
    // One frame's look and touch.
    virtual void step() = 0;
    virtual Outcome outcome() const = 0;
    virtual int deaths() const = 0;
    virtual int transformations() const = 0;
    virtual float drivenMeters() const = 0;
};

}  // namespace app
