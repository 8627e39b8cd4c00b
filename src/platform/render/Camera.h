#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Engine;

// A camera. The main camera is the first active one tagged "MainCamera".
class Camera : public Component {
public:
    static constexpr int layerCount = 32;
    static void describe(ClassBuilder<Camera>& c);
    static Camera* main(const Engine& engine);

    float fieldOfView = 60.0f;
    float farClip = 1000.0f;
    // One distance per layer; 0 means the far plane applies.
    std::vector<float> layerCullDistances = std::vector<float>(layerCount, 0.0f);
};

}  // namespace platform
