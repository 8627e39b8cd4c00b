#pragma once

namespace app {

// This build's identity: a digest of the sources and scene data it was built from and of how
// they were compiled. A replay plays only on the build that recorded it.
const char* buildIdentity();

}  // namespace app
