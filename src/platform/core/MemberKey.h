#pragma once
#include <cstring>
#include <string>

namespace platform {

// A member function pointer as bytes, so C++ can name an operation or a sequence by member
// and the registry finds the name it was registered under.
template <class F>
std::string memberKey(F member) {
    std::string key(sizeof member, '\0');
    std::memcpy(key.data(), &member, sizeof member);
    return key;
}

}  // namespace platform
