#pragma once

namespace app::shaders {

// The lit world: instanced, flat-shaded from the faces' slopes, textured, shadowed, fogged.
extern const char* const litVertex;
extern const char* const litFragment;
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
