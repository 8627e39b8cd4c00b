/*
 * Folds the scene's objects into one 64-bit number, in the engine's object order, so the same
 * objects in another order give another digest.
 */
#include "app/autoplay/StateDigest.h"

#include <cstddef>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace app {
namespace {

// FNV-1a, 64 bits.
class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Unsigned arithmetic wraps at 64 bits, which the hash relies on. Xor comes before the
        // multiplication: that order is what makes it FNV-1a.
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ULL;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ULL;
};

}  // namespace

std::uint64_t stateDigest(const platform::Engine& engine) {
    Digest digest;
    for (const auto& object : engine.objects()) {
        digest.add(object->name().data(), object->name().size());
        const bool active = object->activeSelf();
        digest.add(&active, sizeof active);
        const platform::Vec3 p = object->localPosition();
        const platform::Quat r = object->localRotation();
        // The raw bits go in, without rounding: 0.0 and -0.0 compare equal yet give different
        // digests.
        for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) digest.add(&f, sizeof f);
    }
    return digest.value();
}

}  // namespace app
