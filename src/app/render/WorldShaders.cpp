#include "app/render/WorldShaders.h"

namespace app::shaders {

const char* const litVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in mat4 model;
uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform vec2 uvOffset;
uniform float tilesAlongLength;
out vec3 worldPosition;
out vec2 textureUv;
out vec4 sunPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    // A tiling surface repeats its texture along its longer side, running the picture's
    // v axis that way (a road's markings follow the road whichever way it lies).
    float sx = length(model[0].xyz);
    float sz = length(model[2].xyz);
    vec2 tiled = sz >= sx ? vec2(uv.x, uv.y * sz / max(sx, 0.0001))
                          : vec2(uv.y, uv.x * sx / max(sz, 0.0001));
    textureUv = mix(uv, tiled, tilesAlongLength) + uvOffset;
    sunPosition = sunViewProjection * world;
    gl_Position = viewProjection * world;
}
)";

const char* const litFragment = R"(
in vec3 worldPosition;
in vec2 textureUv;
in vec4 sunPosition;
uniform vec3 colour;
uniform sampler2D image;
uniform sampler2DShadow shadowMap;
uniform float shadowsOn;
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform vec3 ambient;
uniform vec3 eye;
uniform vec3 fogColour;
uniform float fogStart;
uniform float fogEnd;
out vec4 fragmentColour;
float sunlight() {
    vec3 p = sunPosition.xyz / sunPosition.w * 0.5 + 0.5;
    if (shadowsOn < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    return mix(0.35, 1.0, texture(shadowMap, vec3(p.xy, p.z - 0.0015)));
}
void main() {
    vec3 normal = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    if (dot(normal, eye - worldPosition) < 0.0) normal = -normal;
    vec3 albedo = colour * texture(image, textureUv).rgb;
    float direct = max(dot(normal, towardSun), 0.0) * sunlight();
    vec3 fill = ambient * (0.75 + 0.25 * normal.y);
    vec3 lit = albedo * (fill + sunColour * direct * 0.8);
    float fog = clamp((length(worldPosition - eye) - fogStart) / (fogEnd - fogStart), 0.0, 1.0);
    fragmentColour = vec4(mix(lit, fogColour, fog * fog), 1.0);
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

const char* const skyVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 screen;
void main() {
    screen = corner;
    gl_Position = vec4(corner, 0.999, 1.0);
}
)";

const char* const skyFragment = R"(
in vec2 screen;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform vec3 towardSun;
out vec4 fragmentColour;
void main() {
    vec4 far = inverseViewProjection * vec4(screen, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - eye);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 sky = mix(skyHorizon, skyTop, pow(up, 0.6));
    float sun = pow(max(dot(direction, towardSun), 0.0), 400.0);
    fragmentColour = vec4(sky + vec3(1.0, 0.95, 0.8) * sun, 1.0);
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
    fragmentColour = vec4(tint.rgb, tint.a * edge);
}
)";

}  // namespace app::shaders
