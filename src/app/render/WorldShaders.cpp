#include "app/render/WorldShaders.h"

namespace app::shaders {

// Clamped first, as the window would have kept the colour under the layers.
const char* const screenTint = R"(
uniform vec4 screenTint;
vec3 coveredColour(vec3 colour) { return clamp(colour, 0.0, 1.0) * screenTint.a + screenTint.rgb; }
)";

// What both world vertex programs start from: the instance's place, its picture's tiling, the
// face's normal and the hemisphere's light on it.
const char* const worldVertexCommon = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in mat4 model;
layout(location = 6) in vec3 faceNormal;
layout(location = 7) in float occlusion;
uniform mat4 viewProjection;
uniform vec2 uvOffset;
uniform float tilesAlongLength;
uniform vec3 eye;
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform vec3 skyColour;
uniform vec3 groundColour;
// A tiling surface repeats its texture along its longer side, running the picture's v axis
// that way (a road's markings follow the road whichever way it lies).
vec2 surfaceUv() {
    float sx = length(model[0].xyz);
    float sz = length(model[2].xyz);
    vec2 tiled = sz >= sx ? vec2(uv.x, uv.y * sz / max(sx, 0.0001))
                          : vec2(uv.y, uv.x * sx / max(sz, 0.0001));
    return mix(uv, tiled, tilesAlongLength) + uvOffset;
}
// Normals go through the inverse of the model's scale: the model over its scale squared.
// Every point of a flat face is on the same side of it, so this vertex decides for all.
vec3 normalTowardEye(vec3 world) {
    vec3 scaleSquared = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                             dot(model[2].xyz, model[2].xyz));
    vec3 normal = normalize(mat3(model) * (faceNormal / max(scaleSquared, vec3(1e-8))));
    return dot(normal, eye - world) < 0.0 ? -normal : normal;
}
// The sky's and the ground's light, darkened by the occlusion baked into the mesh's corners.
vec3 hemisphereLight(vec3 normal) {
    return mix(groundColour, skyColour, 0.5 + 0.5 * normal.y) * occlusion;
}
)";

// Flat shading: the light a face gets from the sun is the same all over it, so it is worked
// out once a vertex and handed to the face's pixels uninterpolated. The hemisphere's light is
// interpolated; so is the way from the eye, whose length the fog and the shadows' reach take
// in each pixel (a distance interpolated across a large ground face would be far off).
const char* const litVertex = R"(
uniform mat4 nearSunMap;
uniform mat4 farSunMap;
uniform vec2 shadowNormalOffsets;  // near map, far map
out vec2 textureUv;
out vec3 nearMapPosition;
out vec3 farMapPosition;
out vec3 fromEye;
out vec3 ambientLight;
flat out vec3 sunLight;
void main() {
    vec4 world = model * vec4(position, 1.0);
    textureUv = surfaceUv();
    vec3 normal = normalTowardEye(world.xyz);
    ambientLight = hemisphereLight(normal);
    sunLight = sunColour * max(dot(normal, towardSun), 0.0);
    fromEye = world.xyz - eye;
    // Looked up a little off the surface, along its normal, by a texel and a half of each map:
    // no acne, and no gap between an object and its shadow as a larger depth bias would leave.
    // The sun's view is orthographic: its map position is linear, so no divide per pixel.
    nearMapPosition = (nearSunMap * vec4(world.xyz + normal * shadowNormalOffsets.x, 1.0)).xyz;
    farMapPosition = (farSunMap * vec4(world.xyz + normal * shadowNormalOffsets.y, 1.0)).xyz;
    gl_Position = viewProjection * world;
}
)";

// With LAMPS (a night level's programs), the nearest lamps light pools round them, on whatever
// lies in reach whichever way it faces: bright on the ground under a lamp, fading out.
const char* const lampLightFragment = R"(
in vec3 fromEye;
#ifdef LAMPS
uniform vec3 eye;
uniform int lampCount;
uniform vec4 lamps[8];  // place and reach
uniform vec3 lampColours[8];
vec3 lampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 d = lamps[i].xyz - (eye + fromEye);
        float near = max(0.0, 1.0 - dot(d, d) / (lamps[i].w * lamps[i].w));
        sum += lampColours[i] * (near * near);
    }
    return sum;
}
#else
vec3 lampLight() { return vec3(0.0); }
#endif
)";

// Compiled with SHADOWS defined when the shadow map is on; without, there is no lookup at all.
// TEXTURED reads the material's picture; a plain colour reads nothing.
// A face turned from the sun, or beyond the shadows' reach, looks nothing up either.
const char* const litFragment = R"(
in vec2 textureUv;
in vec3 nearMapPosition;
in vec3 farMapPosition;
in vec3 ambientLight;
flat in vec3 sunLight;
uniform vec3 colour;
uniform vec3 emission;
uniform sampler2D image;
uniform vec3 fogColour;
uniform float fogStart;
uniform float fogEnd;
#ifdef SHADOWS
uniform sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform vec2 nearMapCentre;  // where the near map lies in the shadow texture,
uniform vec2 nearMapInside;  // and how far from its centre a lookup stays wholly within it
uniform float shadowFadeFrom;
uniform float shadowReach;
// Wherever the near map holds the point, the near map: its texels are under half the far
// one's. The choice is made on the point's place in it, not on its distance from the eye, so
// the near map can be fitted tight round what lies near the ground. Two filtered comparisons
// (each weighs four texels) a texel apart along the map's rows: an edge fades out over about
// two texels instead of in stairs. The streets' edges run diagonally across the texels, so
// the two lookups also stand half a step apart along such an edge and blend its fine steps
// away. A third looks a little smoother, and each costs a software rasteriser about a
// twentieth of its frame, as it runs the code of every branch.
float sunlight(float eyeDistance) {
    if (sunLight == vec3(0.0) || eyeDistance >= shadowReach) return 1.0;
    bool near = all(lessThan(abs(nearMapPosition.xy - nearMapCentre), nearMapInside));
    vec3 p = near ? nearMapPosition : farMapPosition;
    vec2 t = shadowTexel;
    float lit = texture(shadowMap, vec3(p.x - 0.5 * t.x, p.yz)) +
                texture(shadowMap, vec3(p.x + 0.5 * t.x, p.yz));
    float fade = clamp((eyeDistance - shadowFadeFrom) / (shadowReach - shadowFadeFrom), 0.0, 1.0);
    return mix(lit / 2.0, 1.0, fade);
}
#else
float sunlight(float eyeDistance) { return 1.0; }
#endif
out vec4 fragmentColour;
void main() {
    float eyeDistance = length(fromEye);
    vec3 albedo = colour;
#ifdef TEXTURED
    albedo *= texture(image, textureUv).rgb;
#endif
    vec3 lit = albedo * (ambientLight + sunLight * sunlight(eyeDistance) + lampLight()) + emission;
    float fog = clamp((eyeDistance - fogStart) / (fogEnd - fogStart), 0.0, 1.0);
    fragmentColour = vec4(coveredColour(mix(lit, fogColour, fog * fog)), 1.0);
}
)";

// Without the shadow map there is nothing to look up per pixel, so the vertex works out all the
// light, the material's colour in it, and how deep into the fog it stands: by its depth from
// the eye, which is linear across a face, so even a large ground face gets it right in every
// pixel. A pixel then only reads its picture and blends in the fog. At night the lamps' pools
// are still worked out per pixel: a ground face's corners lie far from any lamp.
const char* const vertexLitVertex = R"(
uniform vec3 colour;
uniform float fogStart;
uniform float fogEnd;
out vec2 textureUv;
out vec3 fromEye;
out vec3 litColour;
out float fogDepth;
void main() {
    vec4 world = model * vec4(position, 1.0);
    textureUv = surfaceUv();
    vec3 normal = normalTowardEye(world.xyz);
    litColour = colour * (hemisphereLight(normal) + sunColour * max(dot(normal, towardSun), 0.0));
    fromEye = world.xyz - eye;
    gl_Position = viewProjection * world;
    fogDepth = (gl_Position.w - fogStart) / (fogEnd - fogStart);
}
)";

const char* const vertexLitFragment = R"(
in vec2 textureUv;
in vec3 litColour;
in float fogDepth;
uniform vec3 colour;
uniform vec3 emission;
uniform sampler2D image;
uniform vec3 fogColour;
out vec4 fragmentColour;
void main() {
    vec3 picture = vec3(1.0);
#ifdef TEXTURED
    picture = texture(image, textureUv).rgb;
#endif
    vec3 lit = litColour * picture + emission;
#ifdef LAMPS
    lit += colour * picture * lampLight();
#endif
    float fog = clamp(fogDepth, 0.0, 1.0);
    fragmentColour = vec4(coveredColour(mix(lit, fogColour, fog * fog)), 1.0);
}
)";

const char* const shadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 model;
uniform mat4 sunViewProjection;
void main() { gl_Position = sunViewProjection * model * vec4(position, 1.0); }
)";

const char* const shadowFragment = R"(
out vec4 fragmentColour;
void main() { fragmentColour = vec4(1.0); }
)";

// The view ray through each corner of the sky's cells: rays through the far plane vary
// linearly across the screen, so the pixels between get theirs interpolated.
const char* const skyVertex = R"(
layout(location = 0) in vec2 corner;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
out vec3 ray;
void main() {
    vec4 far = inverseViewProjection * vec4(corner, 1.0, 1.0);
    ray = far.xyz / far.w - eye;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Cheap per pixel: a gradient from the horizon up, a soft sun with a glow round it, without
// powers, and clouds on a plane high overhead, one read of the cloud picture, thinning into
// the haze toward the horizon.
const char* const skyFragment = R"(
in vec3 ray;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform vec3 cloudColour;
uniform float glowSharpness;  // one over how far the glow reaches
uniform sampler2D clouds;
out vec4 fragmentColour;
void main() {
    vec3 direction = normalize(ray);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 sky = mix(skyHorizon, skyTop, sqrt(up));
    float toSun = dot(direction, towardSun);
    float disc = clamp(1.0 - (1.0 - toSun) * 250.0, 0.0, 1.0);
    float glow = clamp(1.0 - (1.0 - toSun) * glowSharpness, 0.0, 1.0);
    sky += sunColour * (disc * disc + 0.3 * glow * glow);
    vec2 overhead = direction.xz / (direction.y + 0.12) * 0.3;
    float cover = texture(clouds, overhead).r * clamp(direction.y * 5.0, 0.0, 1.0);
    fragmentColour = vec4(coveredColour(mix(sky, cloudColour, cover * 0.9)), 1.0);
}
)";

const char* const sparkVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centreSize;
layout(location = 2) in vec4 colourAlpha;
layout(location = 3) in float hardness;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 local;
out vec4 tint;
out float softFrom;
void main() {
    local = corner;
    tint = colourAlpha;
    softFrom = mix(0.3, 0.8, hardness);
    vec3 world = centreSize.xyz + (cameraRight * corner.x + cameraUp * corner.y) * centreSize.w;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

const char* const sparkFragment = R"(
in vec2 local;
in vec4 tint;
in float softFrom;
out vec4 fragmentColour;
void main() {
    float edge = 1.0 - smoothstep(softFrom, 1.0, length(local));
    if (edge <= 0.0) discard;
    fragmentColour = vec4(coveredColour(tint.rgb), tint.a * edge);
}
)";

}  // namespace app::shaders
