#pragma once
#include <array>
#include <optional>
#include <vector>

#include "app/render/GlShader.h"
#include "app/render/GlTexture.h"
#include "app/render/ui/Quad.h"
#include "platform/ui/UILayout.h"

namespace app {

// Many tinted quads of one texture in one draw call: what text (a quad per glyph, and again
// for its outline) and the UI's panels are drawn with. Quads queue until the texture changes
// or the pass ends; later quads cover earlier ones.
class QuadBatch {
public:
    explicit QuadBatch(GlDialect dialect);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void begin(int viewportWidth, int viewportHeight);
    // TEXTURE none draws the tint alone.
    void add(const GlTexture* texture, const platform::ScreenRect& where, const Rgba& tint,
             const TextureRect& part = {});
    // A plain quad of any shape: its corners in order round it, in screen pixels.
    struct Point {
        float x, y;
    };
    void addShape(const std::array<Point, 4>& corners, const Rgba& tint);
    // From here on only what falls inside CLIP is drawn; none draws everywhere again.
    void setClip(std::optional<platform::ScreenRect> clip);
    // From here on quads stand at DEPTH (a depth in the scene's normalised device
    // coordinates) and are hidden where the scene drew something nearer; none puts them back
    // over everything.
    void setDepth(std::optional<float> depth);
    void end();

private:
    void flush();
    GlProgram program_;
    GlTexture white_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLint viewportUniform_ = -1;
    const GlTexture* texture_ = nullptr;
    std::optional<float> depth_;
    bool clipped_ = false;
    int viewportHeight_ = 0;
    std::vector<float> vertices_;
};

}  // namespace app
