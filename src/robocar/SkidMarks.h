#pragma once
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "robocar/TyreReading.h"

namespace game {

// Marks a car's tyres leave where they skid (TyreReading: hard braking, cornering at the
// grip's limit, sliding), with the tyres' squeal. It sits on the car. Each wheel lays its
// track in strips along its path, laid flat on what it drives over; a strip lasts
// `markSeconds`, narrowing away over the last `fadeSeconds`. The strips are a fixed pool of
// flat objects of one mesh and one material, made at the start and never more (one instanced
// draw); when all lie on the ground the oldest is taken up first. While the car is put away
// (the robot drives) its marks are taken up and the squeal stops.
class SkidMarks : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<SkidMarks>& c);
    static constexpr std::size_t poolSize = 96;
    static constexpr const char* markName = "SkidMark";

    platform::Ref<platform::Material> material;
    platform::Ref<platform::AudioSource> squeal;  // a looping source on the car
    float markWidth = 0.3f;
    float markSeconds = 6.0f;
    float fadeSeconds = 2.0f;
    float squealVolume = 0.8f;

    std::size_t marksShown() const;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

private:
    struct Mark {
        platform::ObjectRef strip;
        double laidAt = 0.0;
        bool shown = false;
    };
    struct Track {
        platform::Vec3 last{0.0f};
        bool laying = false;
    };
    void follow(Track& track, const WheelContact& wheel);
    void lay(const platform::Vec3& from, const platform::Vec3& to, const platform::Vec3& normal);
    void takeUp(Mark& mark);
    void sound();

    TyreReading tyres_;
    std::array<Mark, poolSize> marks_{};
    std::size_t next_ = 0;
    std::array<Track, TyreReading::maxWheels> tracks_{};
};

}  // namespace game
