// Linked into the sanitizer builds only. Mesa's GL driver keeps some memory in globals of its
// own for the life of the process, and is unloaded when the window's display closes. The leak
// check runs at exit, after that: with the driver's globals unmapped the memory looks leaked,
// and a module that is gone has no name a suppression could match. So a driver stays loaded
// to the end of the run (marked never to unload), and its memory stays what it is, reachable.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void* handle) noexcept {
    static const auto realClose = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* module = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 && std::strstr(module->l_name, "/dri/"))
        dlopen(module->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return realClose(handle);
}
