#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputListener.h"

namespace platform {

// A component that hears the run's input while it is active and enabled.
class InputListening : public Component, public InputListener {
public:
    void onEnable() override {
        input_ = engine().service<Input>();
        if (input_) input_->addListener(*this);
    }
    void onDisable() override {
        if (input_) input_->removeListener(*this);
        input_ = nullptr;
    }

private:
    Input* input_ = nullptr;
};

}  // namespace platform
