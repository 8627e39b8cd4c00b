#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "app/render/GlShader.h"
#include "app/render/ui/DrawnObjects.h"
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/ScreenTint.h"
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
// off, in a draw call or a few. Layers of one colour over the whole screen (a dialog's shade,
// a dim) are not drawn as pixels: what lies under them, the 3D view included, draws in the
// colour they would leave.
class UiPass {
public:
    explicit UiPass(GlDialect dialect);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Before the 3D pass: what the UI draws this frame, and the tint its whole-screen layers
    // give the 3D view.
    ScreenTint prepare(const platform::Engine& engine, const Viewport& viewport);
    // After the 3D pass, in the frame prepare() found.
    void draw(const platform::Engine& engine, const Viewport& viewport,
              const platform::CameraView* camera = nullptr);
    // The last frame's draw calls.
    int drawCalls() const { return batch_.drawCalls(); }

private:
    // How an object of the UI is drawn this frame.
    struct Widget {
        const platform::SceneObject* object = nullptr;
        platform::ScreenRect rect;
        Rgba tint{1, 1, 1, 1};
        Rgba textTint{1, 1, 1, 1};
        bool pressed = false;
        // Its picture as a whole-screen layer of one colour, premultiplied; none when it
        // is drawn.
        std::optional<Rgba> layer;
        ScreenTint covering;         // what the whole-screen layers over it make of it
    };
    Widget widgetOf(const platform::SceneObject& object, const platform::UILayout& layout);
    void drawWidget(const Widget& widget, float scale);
    QuadBatch batch_;
    TextDrawer text_;
    SpriteBook sprites_;
    DrawnObjects drawn_;
    std::vector<Widget> widgets_;
    ScreenTint underEverything_;
};

}  // namespace app
