#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Raised only while loading scene data; the message names file, object and field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
