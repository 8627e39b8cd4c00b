// Parsing scene data within a nesting limit, and the short form of values in load errors.
#include "platform/core/SceneJson.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/LoadError.h"

namespace platform {

namespace {

// The offset of the first bracket that opens a level beyond the limit, if any. Brackets
// inside strings do not count; malformed text is left for the parser to report.
std::optional<std::size_t> tooDeepAt(std::string_view text) {
    // One look-up a byte: most of a file is indentation, names and numbers.
    static constexpr auto matters = [] {
        std::array<bool, 256> table{};
        for (unsigned char c : std::string_view("\"[]{}")) table[c] = true;
        return table;
    }();
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!matters[static_cast<unsigned char>(text[i])]) continue;
        switch (text[i]) {
            case '"':
                for (++i; i < text.size() && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
                break;
            case '[':
            case '{':
                if (++depth > maxSceneNesting) return i;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::string lineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0: the first line
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) +
           ", column " + std::to_string(offset - lineStart + 1);
}

// The parser quotes the token it stopped in, which may be a whole huge string.
std::string shortParseMessage(const std::string& message) {
    const std::string marker = "last read: ";
    const std::size_t at = message.find(marker);
    if (at == std::string::npos) return shownText(message);
    const std::size_t tokenStart = at + marker.size();
    return message.substr(0, tokenStart) + shownText(std::string_view(message).substr(tokenStart));
}

}  // namespace

void checkSceneNesting(std::string_view text, const std::string& source) {
    if (const auto offset = tooDeepAt(text))
        throw LoadError(source + ": nested deeper than " + std::to_string(maxSceneNesting) +
                        " levels at " + lineAndColumn(text, *offset));
}

nlohmann::json parseSceneJson(std::string_view text, const std::string& source) {
    checkSceneNesting(text, source);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error or a number out of range
        failJsonSyntax(source, e);
    }
}

void failJsonSyntax(const std::string& source, const std::exception& error) {
    throw LoadError(source + ": not valid JSON: " + shortParseMessage(error.what()));
}

std::string shownText(std::string_view text) {
    if (text.size() <= maxShownLength) return std::string(text);
    std::size_t cut = maxShownLength;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string shownJson(const nlohmann::json& value) { return shownText(value.dump()); }

}  // namespace platform
