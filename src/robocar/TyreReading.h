#pragma once
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class VehicleBody;
}  // namespace platform

namespace game {

// Where one wheel meets what it drives on.
struct WheelContact {
    bool touching = false;
    platform::Vec3 point{0.0f};
    platform::Vec3 normal{0.0f, 1.0f, 0.0f};
    bool onRoad = false;
    platform::Vec3 groundColour{0.5f};  // of what lies under it (the road's or the land's)
};

// What a car's tyres do, read from its body once a physics step: how hard they skid (0 not at
// all, 1 fully: braking hard, cornering at the grip's limit or sliding sideways) and where each
// wheel touches the ground, on a road or off it. The wheel traces (dust, skid marks, the
// squeal) all follow it. Roads are the objects tagged as such, found once.
class TyreReading {
public:
    static constexpr std::size_t maxWheels = 4;

    void findRoads(const platform::Engine& engine);
    // Reads CAR again, SECONDS after the last reading; a reading after a gap starts afresh.
    void read(const platform::VehicleBody& car, float seconds);
    void forget() { hasLast_ = false; }

    float skid() const { return skid_; }
    float speed() const { return speed_; }  // along the ground, whichever way
    platform::Vec3 velocity() const { return velocity_; }
    std::size_t wheelCount() const { return wheelCount_; }
    const WheelContact& wheel(std::size_t i) const { return wheels_[i]; }

private:
    // A road's flat top: a point is on it when its local x and z lie within half a unit.
    struct Footprint {
        platform::Vec3 centre{0.0f};
        platform::Quat inverseRotation = platform::identityRotation();
        platform::Vec3 scale{1.0f};
        platform::Vec3 colour{0.3f};
    };
    bool onRoad(const platform::Vec3& point, platform::Vec3& colour) const;
    void readSkid(const platform::VehicleBody& car, float seconds);

    std::vector<Footprint> roads_;
    std::array<WheelContact, maxWheels> wheels_{};
    std::size_t wheelCount_ = 0;
    platform::Vec3 velocity_{0.0f};
    float speed_ = 0.0f;
    float skid_ = 0.0f;
    float lastForwardSpeed_ = 0.0f;
    float deceleration_ = 0.0f;  // smoothed, speed lost per second
    bool hasLast_ = false;
};

}  // namespace game
