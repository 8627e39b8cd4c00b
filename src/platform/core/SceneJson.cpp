// Parsing scene data within a nesting limit, and the short form of values in load errors.
#include "platform/core/SceneJson.h"

#include <nlohmann/json.hpp>

#include "platform/core/LoadError.h"

namespace platform {

namespace {

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The position of the first bracket that opens a level beyond the limit, if any. Brackets
// inside strings do not count; malformed text is left for the parser to report.
bool findTooDeep(std::string_view text, TextPosition& at) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    TextPosition position;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxSceneNesting) return at = position, true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        if (c == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return false;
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
    if (TextPosition at; findTooDeep(text, at))
        throw LoadError(source + ": nested deeper than " + std::to_string(maxSceneNesting) +
                        " levels at line " + std::to_string(at.line) + ", column " +
                        std::to_string(at.column));
}

nlohmann::json parseSceneJson(std::string_view text, const std::string& source) {
    checkSceneNesting(text, source);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(source + ": not valid JSON: " + shortParseMessage(e.what()));
    }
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
