#pragma once

namespace app::shaders {

// Put before a fragment program that draws the view: coveredColour() tints a colour as the UI's
// whole-screen layers over the view would (uniform screenTint: rgb added, a kept).
extern const char* const screenTint;

// The lit world: instanced, flat-shaded from the faces' slopes, textured, shadowed, fogged.
// A world program's vertex stage is the common part and then its own; its fragment stage the
// lamps' light and then its own.
extern const char* const worldVertexCommon;
extern const char* const lampLightFragment;
extern const char* const litVertex;
extern const char* const litFragment;
// The lit world without the shadow map: lit and fogged once a vertex.
extern const char* const vertexLitVertex;
extern const char* const vertexLitFragment;
// Depth from the sun, for the shadow map.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
// The sky behind everything: a gradient from the horizon up, and the sun.
extern const char* const skyVertex;
extern const char* const skyFragment;
// Particles: round sprites facing the camera.
extern const char* const sparkVertex;
extern const char* const sparkFragment;

}  // namespace app::shaders
