#pragma once
#include <array>
#include <cstdint>

#include "platform/render/BillboardSource.h"
#include "robocar/TyreReading.h"

namespace game {

// Dust thrown up behind a car's rear wheels, on the car's own object: off the road the faster it
// drives the more, and a skid (TyreReading) raises more still; on a road only a skid raises
// any, fainter. The puffs take the colour of the ground they rise from and live in a fixed pool
// in world space, the oldest giving way to a new one; the 3D pass draws them with the effects.
class WheelDust : public platform::BillboardSource {
public:
    static void describe(platform::ClassBuilder<WheelDust>& c);
    static constexpr std::size_t poolSize = 48;

    float offRoadRate = 10.0f;    // puffs a second from each rear wheel at full speed off the road
    float skidRate = 20.0f;       // added at a full skid (half that on a road)
    float fullDustSpeed = 18.0f;  // off the road, from a walking pace up to this
    float puffSeconds = 1.2f;

    std::size_t puffsShown() const;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;
    void addBillboards(std::vector<platform::Billboard>& out) const override;

private:
    struct Puff {
        platform::Vec3 position{0.0f};
        platform::Vec3 velocity{0.0f};
        platform::Vec3 colour{0.5f};
        float age = 0.0f;
        float life = 0.0f;  // 0: free
        float size = 0.0f;
        float alpha = 0.0f;
    };
    void emit(const WheelContact& wheel, bool heavy);

    TyreReading tyres_;
    std::array<Puff, poolSize> pool_{};
    std::size_t next_ = 0;
    std::array<float, TyreReading::maxWheels> owed_{};  // puffs due but not yet thrown
    std::uint64_t thrown_ = 0;
};

}  // namespace game
