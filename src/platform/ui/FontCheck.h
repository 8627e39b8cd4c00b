#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why BYTES are not a TrueType font the glyph reader may be handed, or none when they are.
// The reader trusts every offset and count in the file, so everything it will follow is
// checked here against the bytes at hand: the table directory, each table, the character
// map it picks, every glyph's outline and parts, the horizontal metrics and the kerning.
std::optional<std::string> fontFault(std::string_view bytes);

}  // namespace platform
