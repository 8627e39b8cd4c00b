#pragma once
#include <cstddef>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

// Scene data nested deeper than this is refused before it is parsed: the parsed tree is copied,
// printed and walked recursively, so an unbounded depth would overflow the stack. The shipped
// files nest less than 20 levels.
inline constexpr std::size_t maxSceneNesting = 256;

// Raises LoadError naming the source, line and column where text nests beyond maxSceneNesting.
void checkSceneNesting(std::string_view text, const std::string& source);
// Parses scene data after that check; a syntax error raises LoadError naming the source.
nlohmann::json parseSceneJson(std::string_view text, const std::string& source);
// The LoadError for a syntax error the parser found in SOURCE, the token it quotes cut short.
[[noreturn]] void failJsonSyntax(const std::string& source, const std::exception& error);

// Values and texts from a file as load errors show them: at most maxShownLength bytes, and
// past that "…" and the full size, so a huge value cannot make a huge message.
inline constexpr std::size_t maxShownLength = 200;
std::string shownText(std::string_view text);
std::string shownJson(const nlohmann::json& value);

}  // namespace platform
