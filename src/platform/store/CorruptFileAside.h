#pragma once
#include <filesystem>

namespace platform {

// Renames a file that is not a valid store to PATH.corrupt-<UTC time>, plus a counter when that
// name is taken, so nothing is overwritten. Returns the new path; throws
// std::filesystem::filesystem_error when the rename fails.
std::filesystem::path moveCorruptFileAside(const std::filesystem::path& path);

}  // namespace platform
