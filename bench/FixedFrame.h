#pragma once

namespace bench {

// The game's fixed frame, as the autoplay and the scenarios step it.
inline constexpr double frame = 1.0 / 60.0;

}  // namespace bench
