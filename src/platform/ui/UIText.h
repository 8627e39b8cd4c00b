#pragma once
#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// A text label.
class UIText : public Component {
public:
    static void describe(ClassBuilder<UIText>& c) { c.field("text", &UIText::text); }
    std::string text;
};

}  // namespace platform
