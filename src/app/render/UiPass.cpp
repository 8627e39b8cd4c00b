#include "app/render/UiPass.h"

namespace app {

UiPass::UiPass(GlDialect dialect) : quads_(dialect) {}

UiPass::~UiPass() = default;

// The UI's drawing lands here; until it does, the 3D view shows alone.
void UiPass::draw(const platform::Engine& /*engine*/, const Viewport& /*viewport*/) {}

}  // namespace app
