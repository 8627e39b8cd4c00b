/*
 * Holds the storage for the GL function pointers, null at first, and fills them by name through
 * SDL.
 */
#include "app/render/GlFunctions.h"

#include <SDL.h>

namespace app::gl {

#define ROBOCAR_GL_DEFINE(type, name) type name = nullptr;
ROBOCAR_GL_FUNCTIONS(ROBOCAR_GL_DEFINE)
#undef ROBOCAR_GL_DEFINE

bool loadFunctions(const char*& missing) {
// The return inside the macro leaves loadFunctions at the first name not found, so pointers listed
// after it are not filled.
#define ROBOCAR_GL_LOAD(type, name)                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));        \
    if (!name) {                                                        \
        missing = #name;                                                \
        return false;                                                   \
    }
    ROBOCAR_GL_FUNCTIONS(ROBOCAR_GL_LOAD)
#undef ROBOCAR_GL_LOAD
    return true;
}

}  // namespace app::gl
