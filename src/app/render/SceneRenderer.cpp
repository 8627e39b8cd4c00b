#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <set>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/ScreenQuad.h"
#include "app/render/WorldShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ShadowFit.h"
#include "platform/render/ProceduralTextures.h"

namespace app {

namespace {

// Two maps side by side in one texture: the near one over the first stretch of the view, where
// the player's car is and a texel shows large, the far one over the whole reach. Near, fitted
// round the first 8 m of the view (the follow camera's car stands about 6 m off), about fifty
// texels a unit: with the filter, a car's shadow is a soft shape, not a stair.
constexpr int shadowMapSize = 1024;
constexpr int shadowCascades = 2;
constexpr float nearShadowReach = 8.0f;
// A lookup this many texels from the near map's edge could read the far map beside it.
constexpr float nearMapBorderTexels = 2.0f;
// Shadows reach this far from the eye, fading out over the last stretch so the end of the
// map never shows.
constexpr float shadowReach = 60.0f;
constexpr float shadowFadeFrom = 45.0f;
// The normal offset of the lookup, in texels: enough to clear acne on a surface at a slant.
constexpr float shadowNormalTexels = 1.5f;
// Casters smaller than this (a bollard, a lamp's head) throw no shadow into the far map, where
// it would be a few texels: they cast only near the eye.
constexpr float smallCasterRadius = 0.6f;
// Four floats for centre and size, four for colour and alpha, one for hardness. The attribute
// setup in the constructor and the order of values in drawBillboards must both match this.
constexpr int sparkFloats = 9;

platform::TextureImage whitePixel() {
    platform::TextureImage image(1, 1);
    for (auto& channel : image.rgba) channel = 255;
    return image;
}

void setVec3(GLint location, const platform::Vec3& v) { gl::glUniform3f(location, v.x, v.y, v.z); }

// glm stores matrices column by column as GL expects, hence no transpose.
void setMatrix(GLint location, const glm::mat4& m) {
    gl::glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

// PROGRAM draws what it draws as the UI's whole-screen layers leave it.
void setCovering(const GlProgram& program, const ScreenTint& covering) {
    gl::glUniform4f(program.uniform("screenTint"), covering.addR, covering.addG, covering.addB,
                    covering.keep);
}

// Nearest first, within each batch and from batch to batch: the depth test then rejects
// most hidden pixels before they are shaded, which is where a software rasteriser spends.
void sortNearestFirst(platform::DrawList& list) {
    const platform::Vec3 eye = list.camera.eye;
    auto distance = [&eye](const glm::mat4& model) {
        // The fourth column of a model matrix is its translation, so this measures to the object's
        // origin and not to its nearest surface.
        return glm::length(platform::Vec3(model[3]) - eye);
    };
    std::vector<std::pair<float, std::size_t>> nearest;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        auto& models = list.batches[i].models;
        std::sort(models.begin(), models.end(), [&](const glm::mat4& a, const glm::mat4& b) {
            return distance(a) < distance(b);
        });
        // The models are sorted by now, so the front one is the batch's nearest. An empty batch
        // counts as distance 0.
        nearest.emplace_back(models.empty() ? 0.0f : distance(models.front()), i);
    }
    std::stable_sort(nearest.begin(), nearest.end());
    std::vector<platform::DrawBatch> sorted;
    sorted.reserve(list.batches.size());
    // Each index occurs once in nearest, so no batch is moved from twice.
    for (const auto& [_, i] : nearest) sorted.push_back(std::move(list.batches[i]));
    list.batches = std::move(sorted);
}

// The fitted sun's view mapped onto its cascade's half of the shadow texture: x, y and depth
// in 0..1 as the lookup takes them.
glm::mat4 lookupInAtlas(const platform::ShadowFit& fit, int cascade) {
    const float half = 0.5f / shadowCascades;
    glm::mat4 toAtlas(1.0f);
    toAtlas[0][0] = half;
    toAtlas[1][1] = toAtlas[2][2] = 0.5f;
    toAtlas[3] = glm::vec4((2.0f * static_cast<float>(cascade) + 1.0f) * half, 0.5f, 0.5f, 1.0f);
    return toAtlas * fit.viewProjection;
}

// A level's own fog, or one that thickens from a tenth to half of the far clip.
Fog fogOf(const platform::Lighting& lighting, float farClip) {
    if (lighting.fogEnd > lighting.fogStart && lighting.fogEnd > 0.0f)
        return {lighting.fogStart, lighting.fogEnd};
    return {farClip * 0.1f, farClip * 0.5f};
}

// The lamps nearest to where the camera looks light the frame; more would cost every pixel.
constexpr std::size_t lampsLit = 8;
constexpr float lampFocusAhead = 15.0f;

std::vector<platform::LampLight> nearestLamps(const platform::DrawList& list) {
    std::vector<platform::LampLight> lamps = list.lamps;
    const glm::mat4& v = list.camera.view;
    const platform::Vec3 focus =
        list.camera.eye + platform::Vec3(-v[0][2], -v[1][2], -v[2][2]) * lampFocusAhead;
    auto distance = [&focus](const platform::LampLight& lamp) {
        return glm::length(lamp.position - focus) - lamp.range;
    };
    const std::size_t kept = std::min(lamps.size(), lampsLit);
    std::partial_sort(lamps.begin(), lamps.begin() + static_cast<std::ptrdiff_t>(kept), lamps.end(),
                      [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    lamps.resize(kept);
    return lamps;
}

// Clouds take the sun's colour over the sky's: white by day, warm at dusk, dim at night.
platform::Vec3 cloudColour(const platform::Lighting& lighting) {
    return glm::min(lighting.color * 0.75f + lighting.ambient * 0.7f, platform::Vec3(1.0f));
}

}  // namespace

SceneRenderer::SceneRenderer(GlDialect dialect, const RenderSettings& settings)
    : settings_(settings),
      dialect_(dialect),
      shadow_(dialect, shaders::shadowVertex, shaders::shadowFragment),
      sky_(dialect, shaders::skyVertex, std::string(shaders::screenTint) + shaders::skyFragment),
      sparks_(dialect, shaders::sparkVertex,
              std::string(shaders::screenTint) + shaders::sparkFragment),
      white_(std::make_unique<GlTexture>(whitePixel(), GlTexture::Wrap::Repeat, false)),
      edges_(dialect, settings.edges) {
    sparkArray_ = quadArray(sparkCorners_);
    gl::glGenBuffers(1, &sparkInstances_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, sparkInstances_);
    // Per spark: centre and size, colour and alpha, hardness of its edge.
    for (GLuint attribute : {1u, 2u, 3u}) {
        gl::glEnableVertexAttribArray(attribute);
        gl::glVertexAttribPointer(
            attribute, attribute == 3u ? 1 : 4, GL_FLOAT, GL_FALSE, sparkFloats * sizeof(float),
            reinterpret_cast<const void*>((attribute - 1) * 4 * sizeof(float)));
        gl::glVertexAttribDivisor(attribute, 1);
    }
    gl::glBindVertexArray(0);

    if (!settings_.shadows) return;
    gl::glGenTextures(1, &shadowMap_);
    gl::glBindTexture(GL_TEXTURE_2D, shadowMap_);
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize * shadowCascades,
                     shadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::glGenFramebuffers(1, &shadowFramebuffer_);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    gl::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    const GLenum none = GL_NONE;
    gl::glDrawBuffers(1, &none);
    gl::glReadBuffer(GL_NONE);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    gl::glDeleteFramebuffers(1, &shadowFramebuffer_);
    gl::glDeleteTextures(1, &shadowMap_);
    gl::glDeleteBuffers(1, &sparkInstances_);
    gl::glDeleteBuffers(1, &sparkCorners_);
    gl::glDeleteVertexArrays(1, &sparkArray_);
}

// The cache key is the mesh's address and the upload happens once, so mesh data must keep its
// address and contents while the renderer uses it.
const GlMesh& SceneRenderer::meshFor(const platform::MeshData& mesh) {
    auto& slot = meshes_[&mesh];
    if (!slot) slot = std::make_unique<GlMesh>(mesh);
    return *slot;
}

// A name without a picture draws in its material's colour alone.
const GlTexture& SceneRenderer::textureFor(const std::string& name) {
    if (name.empty()) return *white_;
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        const platform::TextureImage image = platform::proceduralTexture(name);
        found = textures_
                    .emplace(name, image.width
                                       ? std::make_unique<GlTexture>(image, GlTexture::Wrap::Repeat)
                                       : nullptr)
                    .first;
    }
    return found->second ? *found->second : *white_;
}

void SceneRenderer::draw(const platform::Engine& engine, const Viewport& viewport,
                         const platform::DrawnPoses* poses, const ScreenTint& covering) {
    stats_ = {};
    covering_ = covering;
    const float aspect = viewport.height > 0 ? static_cast<float>(viewport.width) /
                                                   static_cast<float>(viewport.height)
                                             : 1.0f;
    // Past the fog's end nothing shows: what lies there is not drawn at all.
    const platform::Camera* main = platform::Camera::main(engine);
    const platform::Lighting lighting = platform::sceneLighting(
        engine, main ? main->object().position() : platform::Vec3(0.0f));
    const Fog fog = fogOf(lighting, main ? main->farClip : 0.0f);
    platform::DrawList list = platform::collectDrawList(
        engine, aspect, poses, fog.end,
        settings_.shadows ? std::optional(lighting.towardSun) : std::nullopt);
    sortNearestFirst(list);
    camera_ = list.hasCamera ? std::optional(list.camera) : std::nullopt;
    SunShadows sun;
    if (list.hasCamera) {
        sun.cascades[0] = platform::fitShadowMap(list.camera, lighting.towardSun, nearShadowReach,
                                                 shadowMapSize);
        sun.cascades[1] = platform::fitShadowMap(list.camera, lighting.towardSun, shadowReach,
                                                 shadowMapSize);
    }
    if (list.hasCamera && settings_.shadows) drawShadows(list, sun);

    edges_.beginScene(viewport);
    gl::glDepthMask(GL_TRUE);
    const platform::Vec3 clear = lighting.skyHorizon * covering.keep +
                                 platform::Vec3(covering.addR, covering.addG, covering.addB);
    gl::glClearColor(clear.x, clear.y, clear.z, 1.0f);
    gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (list.hasCamera) {
        drawWorld({list, lighting, fog, sun, nearestLamps(list)});
        // Last of the solid things: the sky is only worked out where nothing else was drawn.
        drawSky(list, lighting, viewport);
        drawSparks(list);
        stats_.objectsDrawn = list.objectCount;
    }
    edges_.endScene();
}

void SceneRenderer::drawShadows(const platform::DrawList& list, const SunShadows& sun) {
    gl::glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    gl::glDepthMask(GL_TRUE);
    gl::glClear(GL_DEPTH_BUFFER_BIT);
    gl::glEnable(GL_DEPTH_TEST);
    gl::glDepthFunc(GL_LESS);
    gl::glDisable(GL_CULL_FACE);
    // A little slope-scaled offset; the lookup's normal offset does the rest.
    gl::glEnable(GL_POLYGON_OFFSET_FILL);
    gl::glPolygonOffset(1.5f, 2.0f);
    shadow_.use();
    const GLint sunViewProjection = shadow_.uniform("sunViewProjection");
    for (int cascade = 0; cascade < shadowCascades; ++cascade) {
        const platform::ShadowFit& fit = sun.cascades[static_cast<std::size_t>(cascade)];
        const bool far = cascade == shadowCascades - 1;
        gl::glViewport(cascade * shadowMapSize, 0, shadowMapSize, shadowMapSize);
        setMatrix(sunViewProjection, fit.viewProjection);
        // The map sees no materials: one draw a mesh, whether its casters are in view or not.
        for (auto& [_, models] : castersByMesh_) models.clear();
        for (const auto* batches : {&list.batches, &list.offViewCasters}) {
            for (const auto& batch : *batches) {
                if (batch.mesh->flat) continue;
                auto& casters = castersByMesh_[batch.mesh];
                for (const glm::mat4& model : batch.models) {
                    const float radius = platform::boundsRadius(model);
                    if ((far && radius < smallCasterRadius) ||
                        !platform::castsInto(fit, platform::Vec3(model[3]), radius))
                        continue;
                    casters.push_back(model);
                }
            }
        }
        for (const auto& [mesh, models] : castersByMesh_) {
            if (models.empty()) continue;
            meshFor(*mesh).drawInstances(models);
            ++stats_.drawCalls;
        }
    }
    gl::glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawSky(const platform::DrawList& list, const platform::Lighting& lighting,
                            const Viewport& viewport) {
    gl::glEnable(GL_DEPTH_TEST);
    gl::glDepthFunc(GL_LEQUAL);  // at the far plane: only where the depth is still clear
    gl::glDepthMask(GL_FALSE);
    sky_.use();
    const glm::mat4 inverseViewProjection = glm::inverse(list.camera.projection * list.camera.view);
    setMatrix(sky_.uniform("inverseViewProjection"), inverseViewProjection);
    setVec3(sky_.uniform("eye"), list.camera.eye);
    setVec3(sky_.uniform("skyTop"), lighting.skyTop);
    setVec3(sky_.uniform("skyHorizon"), lighting.skyHorizon);
    setVec3(sky_.uniform("towardSun"), lighting.towardSun);
    setVec3(sky_.uniform("sunColour"), lighting.color);
    setVec3(sky_.uniform("cloudColour"), cloudColour(lighting));
    gl::glUniform1f(sky_.uniform("glowSharpness"), 1.0f / sunGlowReach);
    gl::glUniform1i(sky_.uniform("clouds"), 0);
    setCovering(sky_, covering_);
    textureFor("clouds").bind(0);
    if (skyGrid_.draw(inverseViewProjection, list.camera.eye, lighting.towardSun, viewport.width,
                      viewport.height))
        ++stats_.drawCalls;
    gl::glDepthMask(GL_TRUE);
    gl::glDepthFunc(GL_LESS);
}

const GlProgram& SceneRenderer::worldProgram(unsigned features) {
    auto& slot = worldPrograms_[features];
    if (!slot) {
        std::string defines;
        if (features & shadowed) defines += "#define SHADOWS\n";
        if (features & byLamps) defines += "#define LAMPS\n";
        if (features & textured) defines += "#define TEXTURED\n";
        const bool perVertex = features & litPerVertex;
        slot = std::make_unique<GlProgram>(
            dialect_,
            defines + shaders::worldVertexCommon +
                (perVertex ? shaders::vertexLitVertex : shaders::litVertex),
            defines + shaders::screenTint + shaders::lampLightFragment +
                (perVertex ? shaders::vertexLitFragment : shaders::litFragment));
    }
    return *slot;
}

void SceneRenderer::setFrameUniforms(const GlProgram& lit, const WorldFrame& frame) {
    const platform::DrawList& list = frame.list;
    const platform::Lighting& lighting = frame.lighting;
    const SunShadows& sun = frame.sun;
    if (!list.lamps.empty()) setLamps(lit, frame.lamps);
    setMatrix(lit.uniform("viewProjection"), list.camera.projection * list.camera.view);
    setMatrix(lit.uniform("nearSunMap"), lookupInAtlas(sun.cascades[0], 0));
    setMatrix(lit.uniform("farSunMap"), lookupInAtlas(sun.cascades[1], 1));
    setVec3(lit.uniform("towardSun"), lighting.towardSun);
    setVec3(lit.uniform("sunColour"), lighting.color);
    setVec3(lit.uniform("skyColour"), lighting.ambient);
    setVec3(lit.uniform("groundColour"), lighting.groundLight);
    setVec3(lit.uniform("eye"), list.camera.eye);
    setVec3(lit.uniform("fogColour"), lighting.skyHorizon);
    gl::glUniform1f(lit.uniform("fogStart"), frame.fog.start);
    gl::glUniform1f(lit.uniform("fogEnd"), frame.fog.end);
    gl::glUniform2f(lit.uniform("shadowNormalOffsets"), sun.cascades[0].texel * shadowNormalTexels,
                    sun.cascades[1].texel * shadowNormalTexels);
    const glm::vec2 texel(1.0f / (shadowMapSize * shadowCascades), 1.0f / shadowMapSize);
    gl::glUniform2f(lit.uniform("shadowTexel"), texel.x, texel.y);
    const glm::vec2 nearHalf(0.5f / shadowCascades, 0.5f);
    gl::glUniform2f(lit.uniform("nearMapCentre"), nearHalf.x, nearHalf.y);
    const glm::vec2 inside = nearHalf - texel * nearMapBorderTexels;
    gl::glUniform2f(lit.uniform("nearMapInside"), inside.x, inside.y);
    gl::glUniform1f(lit.uniform("shadowFadeFrom"), shadowFadeFrom);
    gl::glUniform1f(lit.uniform("shadowReach"), shadowReach);
    gl::glUniform1i(lit.uniform("image"), 0);
    gl::glUniform1i(lit.uniform("shadowMap"), 1);
    setCovering(lit, covering_);
}

void SceneRenderer::drawWorld(const WorldFrame& frame) {
    const platform::DrawList& list = frame.list;
    gl::glEnable(GL_DEPTH_TEST);
    gl::glDepthFunc(GL_LESS);
    gl::glEnable(GL_CULL_FACE);
    gl::glCullFace(GL_BACK);
    // The view mirrors the scene's z axis, so faces wound counter-clockwise show clockwise.
    gl::glFrontFace(GL_CW);
    gl::glActiveTexture(GL_TEXTURE1);
    gl::glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // Back on the pictures' unit: a picture made on first use binds where it is made.
    gl::glActiveTexture(GL_TEXTURE0);
    const unsigned lamps = list.lamps.empty() ? 0u : byLamps;
    const unsigned lighting = settings_.shadows ? 0u : litPerVertex;
    // Each program's uniforms for the frame are set once, when it first draws.
    std::set<const GlProgram*> ready;
    const GlProgram* current = nullptr;
    GLint colour = -1, emission = -1, offset = -1, tiles = -1;
    // A pixel on something wholly past the shadows' reach looks nothing up: a software
    // rasteriser would otherwise run every lookup for it. Within the reach first, as that is
    // nearer; in each, what stands, then the ground and roads under it: the depth test then
    // skips the ground's pixels that are hidden, before any of their shading is done.
    for (const bool withinReach : {true, false}) {
        if (withinReach && !settings_.shadows) continue;
        for (const bool flat : {false, true}) {
            for (const auto& batch : list.batches) {
                if (batch.mesh->flat != flat) continue;
                instances_.clear();
                for (const glm::mat4& model : batch.models) {
                    const float distance =
                        glm::length(platform::Vec3(model[3]) - list.camera.eye) -
                        platform::boundsRadius(model);
                    if (!settings_.shadows || (distance < shadowReach) == withinReach)
                        instances_.push_back(model);
                }
                if (instances_.empty()) continue;
                const platform::Material& material = *batch.material;
                const GlTexture& texture = textureFor(material.mainTexture);
                const bool hasPicture = &texture != white_.get();
                const GlProgram& lit = worldProgram((withinReach ? shadowed : 0u) | lamps |
                                                    (hasPicture ? textured : 0u) | lighting);
                if (&lit != current) {
                    current = &lit;
                    lit.use();
                    if (ready.insert(&lit).second) setFrameUniforms(lit, frame);
                    colour = lit.uniform("colour");
                    emission = lit.uniform("emission");
                    offset = lit.uniform("uvOffset");
                    tiles = lit.uniform("tilesAlongLength");
                }
                setVec3(colour, material.color);
                setVec3(emission, material.emission);
                if (hasPicture) {
                    gl::glUniform2f(offset, material.textureOffset.x, material.textureOffset.y);
                    gl::glUniform1f(tiles, batch.mesh->tilesAlongLength ? 1.0f : 0.0f);
                    texture.bind(0);
                }
                meshFor(*batch.mesh).drawInstances(instances_);
                ++stats_.drawCalls;
            }
        }
    }
    gl::glFrontFace(GL_CCW);
    gl::glDisable(GL_CULL_FACE);
}

void SceneRenderer::setLamps(const GlProgram& lit, const std::vector<platform::LampLight>& lamps) {
    std::vector<float> places;
    std::vector<float> colours;
    for (const auto& lamp : lamps) {
        places.insert(places.end(), {lamp.position.x, lamp.position.y, lamp.position.z, lamp.range});
        colours.insert(colours.end(), {lamp.colour.x, lamp.colour.y, lamp.colour.z});
    }
    const auto count = static_cast<GLsizei>(lamps.size());
    gl::glUniform1i(lit.uniform("lampCount"), count);
    gl::glUniform4fv(lit.uniform("lamps"), count, places.data());
    gl::glUniform3fv(lit.uniform("lampColours"), count, colours.data());
}

void SceneRenderer::drawSparks(const platform::DrawList& list) {
    if (list.billboards.empty()) return;
    std::vector<const platform::Billboard*> covering;
    std::vector<const platform::Billboard*> glowing;
    for (const auto& b : list.billboards) (b.glows ? glowing : covering).push_back(&b);
    // Smoke and debris cover what lies behind them, so the furthest go first.
    const platform::Vec3 eye = list.camera.eye;
    std::stable_sort(covering.begin(), covering.end(), [&](const auto* a, const auto* b) {
        return glm::length(a->position - eye) > glm::length(b->position - eye);
    });
    gl::glEnable(GL_DEPTH_TEST);
    gl::glDepthMask(GL_FALSE);
    gl::glEnable(GL_BLEND);
    sparks_.use();
    setMatrix(sparks_.uniform("viewProjection"), list.camera.projection * list.camera.view);
    const glm::mat4& v = list.camera.view;
    setVec3(sparks_.uniform("cameraRight"), {v[0][0], v[1][0], v[2][0]});
    setVec3(sparks_.uniform("cameraUp"), {v[0][1], v[1][1], v[2][1]});
    gl::glBindVertexArray(sparkArray_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, sparkInstances_);
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    setCovering(sparks_, covering_);
    drawBillboards(covering);
    // Fire and sparks add light: a burst glows brighter where they overlap. Under the UI's
    // layers the light they add is kept as those keep it, and the layers' own colour is in
    // what they add to already.
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    setCovering(sparks_, {0.0f, 0.0f, 0.0f, covering_.keep});
    drawBillboards(glowing);
    gl::glBindVertexArray(0);
    gl::glDisable(GL_BLEND);
    gl::glDepthMask(GL_TRUE);
}

// Expects sparkArray_ and sparkInstances_ to be bound and the blend mode set by the caller.
void SceneRenderer::drawBillboards(const std::vector<const platform::Billboard*>& billboards) {
    if (billboards.empty()) return;
    std::vector<float> instances;
    instances.reserve(billboards.size() * sparkFloats);
    for (const auto* b : billboards)
        instances.insert(instances.end(),
                         {b->position.x, b->position.y, b->position.z, b->size, b->colour.x,
                          b->colour.y, b->colour.z, b->alpha, b->solid ? 1.0f : 0.0f});
    // The second call in a frame replaces the first one's data. GL carries out commands in order,
    // so the earlier draw still uses what was uploaded for it.
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                     instances.data(), GL_STREAM_DRAW);
    gl::glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(billboards.size()));
    ++stats_.drawCalls;
}

}  // namespace app
