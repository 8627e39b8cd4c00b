#pragma once
#include "app/render/GlFunctions.h"

namespace app {

// A vertex array of the four corners of the screen, -1..1, as attribute 0, drawn as a
// triangle strip; its buffer is returned in BUFFER for the caller to delete.
GLuint quadArray(GLuint& buffer);

}  // namespace app
