/*
 * Gathers the UI's rectangles and four-cornered shapes as triangles in one list and sends them to
 * OpenGL in few draw calls. Drawing belongs between begin, which sets the program, blending and
 * buffers, and end, which sends what is left and resets the state. Clip, tint, covering layers and
 * depth value are worked into the vertices as they are added, so changing them costs no draw call.
 * Only a change of atlas page, or switching the depth test on or off, forces out what has been
 * gathered.
 */
#include "app/render/ui/QuadBatch.h"

#include <algorithm>

namespace app {

namespace {

// Pixels count from the top left, so y is flipped on its way to clip space. As w is 1, z reaches
// the depth test as the normalised device depth it was given.
const char* vertexSource = R"(
layout(location = 0) in vec3 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 lift;
uniform vec2 viewport;
out vec2 uv;
out vec4 shade;
out vec3 raise;
void main() {
    gl_Position = vec4(pixel.x / viewport.x * 2.0 - 1.0, 1.0 - pixel.y / viewport.y * 2.0, pixel.z, 1.0);
    uv = texel;
    shade = tint;
    raise = lift;
}
)";

// Picture and tint are both premultiplied by their alpha; the layers folded over the quad add
// their colour in proportion to what it covers.
const char* fragmentSource = R"(
in vec2 uv;
in vec4 shade;
in vec3 raise;
uniform sampler2D image;
out vec4 colour;
void main() {
    vec4 picture = texture(image, uv);
    colour = picture * shade + vec4(raise * picture.a, 0.0);
}
)";

// Position 3, texture coordinates 2, tint 4 and lift 3. The attribute offsets in the constructor
// and the order in which vertex() writes must both agree with this.
constexpr int floatsPerVertex = 12;

using Point = QuadBatch::Point;

Rgba premultipliedTint(const Rgba& tint) {
    return {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
}

// One step of cutting a convex polygon: what lies on the kept side of a line.
template <class Inside, class Cross>
void keep(ClippedShape& shape, Inside inside, Cross cross) {
    // Walks the edges in order, keeping each corner inside and adding a crossing where an edge
    // changes side, so the outline's order survives. A cut adds at most one corner to a convex
    // shape, so four corners become at most eight after four cuts. An empty shape skips the loop
    // and stays empty.
    ClippedShape out;
    for (int i = 0; i < shape.count; ++i) {
        const Point a = shape.corners[static_cast<std::size_t>(i)];
        const Point b = shape.corners[static_cast<std::size_t>((i + 1) % shape.count)];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.corners[static_cast<std::size_t>(out.count++)] = a;
        if (aIn != bIn) out.corners[static_cast<std::size_t>(out.count++)] = cross(a, b);
    }
    shape = out;
}

// Called only for an edge whose ends lie on different sides of the line, so the divisor is not
// zero. X is returned as given, so the new corner lies exactly on the line.
Point crossAtX(Point a, Point b, float x) {
    const float t = (x - a.x) / (b.x - a.x);
    return {x, a.y + (b.y - a.y) * t};
}

Point crossAtY(Point a, Point b, float y) {
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

}  // namespace

// Cuts by the left, right, top and bottom edges in turn, each working on what the last one left.
// The count is 0 when the quad lies wholly outside.
ClippedShape clipToRect(const std::array<Point, 4>& quad, const platform::ScreenRect& rect) {
    ClippedShape shape;
    std::copy(quad.begin(), quad.end(), shape.corners.begin());
    shape.count = 4;
    keep(
        shape, [&](Point p) { return p.x >= rect.left; },
        [&](Point a, Point b) { return crossAtX(a, b, rect.left); });
    keep(
        shape, [&](Point p) { return p.x <= rect.right; },
        [&](Point a, Point b) { return crossAtX(a, b, rect.right); });
    keep(
        shape, [&](Point p) { return p.y >= rect.top; },
        [&](Point a, Point b) { return crossAtY(a, b, rect.top); });
    keep(
        shape, [&](Point p) { return p.y <= rect.bottom; },
        [&](Point a, Point b) { return crossAtY(a, b, rect.bottom); });
    return shape;
}

// The vertex array remembers the attribute layout and the buffer each attribute reads. It does not
// remember the array buffer binding that uploads use, which is why begin binds both.
QuadBatch::QuadBatch(GlDialect dialect) : program_(dialect, vertexSource, fragmentSource) {
    gl::glGenVertexArrays(1, &vertexArray_);
    gl::glBindVertexArray(vertexArray_);
    gl::glGenBuffers(1, &buffer_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = floatsPerVertex * sizeof(float);
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::glEnableVertexAttribArray(1);
    gl::glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    gl::glEnableVertexAttribArray(2);
    gl::glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(5 * sizeof(float)));
    gl::glEnableVertexAttribArray(3);
    gl::glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(9 * sizeof(float)));
    gl::glBindVertexArray(0);
    viewportUniform_ = program_.uniform("viewport");
}

// The OpenGL context must still be current here.
QuadBatch::~QuadBatch() {
    gl::glDeleteBuffers(1, &buffer_);
    gl::glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::begin(int viewportWidth, int viewportHeight) {
    drawCalls_ = 0;
    program_.use();
    gl::glUniform1i(program_.uniform("image"), 0);
    gl::glUniform2f(viewportUniform_, static_cast<float>(viewportWidth),
                    static_cast<float>(viewportHeight));
    gl::glDisable(GL_DEPTH_TEST);
    // Shapes may be wound either way round, so culling would drop some of them.
    gl::glDisable(GL_CULL_FACE);
    gl::glEnable(GL_BLEND);
    // The shader's output is already multiplied by its alpha, so the source is added whole.
    gl::glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::glBindVertexArray(vertexArray_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void QuadBatch::usePage(int page) {
    if (page == page_) return;
    // The gathered quads belong to the old page and flush binds page_, so they must go out before
    // it changes.
    flush();
    page_ = page;
}

// Under layers that keep K of it and add A, a quad of premultiplied colour p and alpha a draws
// as k * p + A * a: what the layers would have made of it and of what it covers.
QuadBatch::Shade QuadBatch::shadeOf(const Rgba& tint) const {
    const Rgba p = premultipliedTint(tint);
    const ScreenTint& c = covering_;
    // Alpha is not scaled, so the quad hides as much as it would uncovered. With keep 0.4 and addR
    // 0.6, white at alpha 0.5 gets a red tint of 0.2 and a lift of 0.3, which make 0.5 over a
    // white picture.
    return {
        {p.r * c.keep, p.g * c.keep, p.b * c.keep, p.a}, c.addR * p.a, c.addG * p.a, c.addB * p.a};
}

void QuadBatch::vertex(Point at, float u, float v, const Shade& shade) {
    const Rgba& t = shade.tint;
    vertices_.insert(vertices_.end(), {at.x, at.y, depth_.value_or(0.0f), u, v, t.r, t.g, t.b, t.a,
                                       shade.liftR, shade.liftG, shade.liftB});
}

void QuadBatch::add(const AtlasPart* picture, const platform::ScreenRect& where, const Rgba& tint,
                    const TextureRect& part) {
    if (picture) usePage(picture->page);
    // Without a picture the current page's white is used, so plain rectangles mix with sprites
    // without a change of page.
    const TextureRect whole = picture ? picture->uv : atlas_.white(page_);
    // The part, in the page's coordinates.
    auto u = [&](float t) { return whole.u0 + (whole.u1 - whole.u0) * t; };
    auto v = [&](float t) { return whole.v0 + (whole.v1 - whole.v0) * t; };
    float u0 = u(part.u0), v0 = v(part.v0), u1 = u(part.u1), v1 = v(part.v1);
    platform::ScreenRect r = where;
    if (clip_) {
        // Cut to the clip, the picture cut with it.
        const platform::ScreenRect& c = *clip_;
        const float w = where.width(), h = where.height();
        // An empty rectangle must leave here, as its width and height divide below.
        if (w <= 0.0f || h <= 0.0f) return;
        r = {std::max(where.left, c.left), std::max(where.top, c.top),
             std::min(where.right, c.right), std::min(where.bottom, c.bottom)};
        if (r.width() <= 0.0f || r.height() <= 0.0f) return;
        const float du = u1 - u0, dv = v1 - v0;
        // The far edge is worked out first because it needs the old u0. For a rectangle from 0 to
        // 100 cut at 25 on the left, u1 stays 1 and u0 becomes 0.25; v works the same way.
        u1 = u0 + du * (r.right - where.left) / w;
        u0 += du * (r.left - where.left) / w;
        v1 = v0 + dv * (r.bottom - where.top) / h;
        v0 += dv * (r.top - where.top) / h;
    }
    const Shade shade = shadeOf(tint);
    // Two triangles with no index buffer, so the shared corners are written twice.
    vertex({r.left, r.top}, u0, v0, shade);
    vertex({r.right, r.top}, u1, v0, shade);
    vertex({r.left, r.bottom}, u0, v1, shade);
    vertex({r.right, r.top}, u1, v0, shade);
    vertex({r.right, r.bottom}, u1, v1, shade);
    vertex({r.left, r.bottom}, u0, v1, shade);
}

// The corners must go round a convex outline, since both the cutting and the fan rely on it. If
// clipping leaves fewer than three corners, nothing is added.
void QuadBatch::addShape(const std::array<Point, 4>& corners, const Rgba& tint) {
    const TextureRect white = atlas_.white(page_);
    const Shade shade = shadeOf(tint);
    ClippedShape shape;
    if (clip_) {
        shape = clipToRect(corners, *clip_);
    } else {
        std::copy(corners.begin(), corners.end(), shape.corners.begin());
        shape.count = 4;
    }
    // A fan from the first corner.
    for (int i = 1; i + 1 < shape.count; ++i)
        for (int k : {0, i, i + 1})
            vertex(shape.corners[static_cast<std::size_t>(k)], white.u0, white.v0, shade);
}

void QuadBatch::setDepth(std::optional<float> depth) {
    // Depth is stored in each vertex, so two bars at different depths can share a draw call. Only
    // switching the test itself needs a flush, which has to come first so that the gathered quads
    // are drawn under the old setting.
    if (depth.has_value() != depth_.has_value()) {
        flush();
        // Tested against the scene's depth but not written: quads never hide one another.
        if (depth) {
            gl::glEnable(GL_DEPTH_TEST);
            gl::glDepthFunc(GL_LEQUAL);
            gl::glDepthMask(GL_FALSE);
        } else {
            gl::glDisable(GL_DEPTH_TEST);
            // Depth writing comes back on here, as a later depth clear or scene draw would
            // otherwise leave the buffer unchanged.
            gl::glDepthMask(GL_TRUE);
        }
    }
    depth_ = depth;
}

// Relies on the program, vertex array and buffer that begin bound. With nothing gathered it makes
// no draw call and counts none.
void QuadBatch::flush() {
    if (vertices_.empty()) return;
    atlas_.bind(page_);
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
    gl::glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / floatsPerVertex));
    ++drawCalls_;
    vertices_.clear();
}

void QuadBatch::end() {
    // If the depth test is on, this sends the waiting quads while it still applies. The clip and
    // covering can be reset before the last flush because the vertices already carry their effect.
    setDepth(std::nullopt);
    clip_.reset();
    covering_ = {};
    flush();
    gl::glBindVertexArray(0);
    gl::glDisable(GL_BLEND);
}

}  // namespace app
