#pragma once
#include <memory>

#include "app/render/GlShader.h"
#include "app/render/ui/DrawnObjects.h"
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteBook.h"
#include "app/render/ui/TextDrawer.h"

namespace platform {
struct CameraView;
class Engine;
class SceneObject;
class UILayout;
}  // namespace platform

namespace app {

// The window's size in pixels, as the passes draw into it.
struct Viewport {
    int width = 0;
    int height = 0;
};

// Everything drawn over the 3D view: the images that float over the world (seen from CAMERA,
// the 3D pass's), the scene's UI in scene order (later on top), then the adverts, then the
// notice that saving failed. The frame draws it once, after the 3D pass, with depth testing
// off, in a draw call or a few.
class UiPass {
public:
    explicit UiPass(GlDialect dialect);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(const platform::Engine& engine, const Viewport& viewport,
              const platform::CameraView* camera = nullptr);
    // The last frame's draw calls.
    int drawCalls() const { return batch_.drawCalls(); }

private:
    void drawObject(const platform::SceneObject& object, const platform::UILayout& layout);
    QuadBatch batch_;
    TextDrawer text_;
    SpriteBook sprites_;
    DrawnObjects drawn_;
};

}  // namespace app
