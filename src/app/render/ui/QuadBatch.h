#pragma once
#include <array>
#include <optional>
#include <vector>

#include "app/render/GlShader.h"
#include "app/render/ui/Quad.h"
#include "app/render/ui/ScreenTint.h"
#include "app/render/ui/UiAtlas.h"
#include "platform/ui/UILayout.h"

namespace app {

// The UI's tinted quads, drawn from its one atlas: quads queue until the atlas page or the
// depth test changes, or the pass ends, so a screen is a draw call or a few. Later quads
// cover earlier ones.
class QuadBatch {
public:
    explicit QuadBatch(GlDialect dialect);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    UiAtlas& atlas() { return atlas_; }

    void begin(int viewportWidth, int viewportHeight);
    // PART of PICTURE (0..1 within it) stretched over WHERE; no picture draws the tint alone.
    void add(const AtlasPart* picture, const platform::ScreenRect& where, const Rgba& tint,
             const TextureRect& part = {});
    // A plain quad of any convex shape: its corners in order round it, in screen pixels.
    struct Point {
        float x, y;
    };
    void addShape(const std::array<Point, 4>& corners, const Rgba& tint);
    // From here on only what falls inside CLIP is drawn; none draws everywhere again. Quads
    // are cut to it as they come, so a clip costs no draw call.
    void setClip(std::optional<platform::ScreenRect> clip) { clip_ = clip; }
    // From here on quads stand at DEPTH (a depth in the scene's normalised device
    // coordinates) and are hidden where the scene drew something nearer; none puts them back
    // over everything.
    void setDepth(std::optional<float> depth);
    // From here on quads draw as whole-screen layers over them, folded in as COVERING, would
    // leave them; none is no tint.
    void setCovering(const ScreenTint& covering) { covering_ = covering; }
    void end();

    // Draw calls since begin(), for the render benchmark.
    int drawCalls() const { return drawCalls_; }

private:
    void usePage(int page);
    // A quad's colour: its premultiplied tint, and what the layers over it add for each unit
    // of its picture's alpha.
    struct Shade {
        Rgba tint;
        float liftR, liftG, liftB;
    };
    Shade shadeOf(const Rgba& tint) const;
    void vertex(Point at, float u, float v, const Shade& shade);
    void flush();
    GlProgram program_;
    UiAtlas atlas_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLint viewportUniform_ = -1;
    int page_ = 0;
    std::optional<float> depth_;
    std::optional<platform::ScreenRect> clip_;
    ScreenTint covering_;
    int drawCalls_ = 0;
    std::vector<float> vertices_;
};

// The part of a convex quad inside a rectangle: a convex polygon of up to eight corners, in
// the quad's order round it; none when the quad lies wholly outside.
struct ClippedShape {
    std::array<QuadBatch::Point, 8> corners{};
    int count = 0;
};
ClippedShape clipToRect(const std::array<QuadBatch::Point, 4>& quad,
                        const platform::ScreenRect& rect);

}  // namespace app
