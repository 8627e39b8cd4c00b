/*
 * Splits one script line into tokens in a single pass, with readQuoted() copying quoted stretches
 * and marking their characters so that later syntax checks pass over them.
 */
#include "app/scenario/ScriptError.h"
#include "app/scenario/Token.h"

namespace app {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Appends the quoted text that starts after the quote at I; returns the index past its close.
std::size_t readQuoted(std::string_view line, std::size_t i, Token& token) {
    for (++i;; ++i) {
        if (i == line.size()) throw ScriptError("unterminated quote");
        if (line[i] == '"') return i + 1;
        // A backslash escapes only a quote or another backslash; before anything else it stays in
        // the text, so \n gives two characters.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
            ++i;
        token.text += line[i];
        token.quoted.push_back(true);
    }
}

}  // namespace

std::vector<Token> tokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return tokens;
        Token token;
        const bool startsQuoted = line[i] == '"';
        std::size_t firstQuoteEnd = std::string_view::npos;
        while (i < line.size() && !isSpace(line[i])) {
            if (line[i] == '"') {
                i = readQuoted(line, i, token);
                if (firstQuoteEnd == std::string_view::npos) firstQuoteEnd = i;
            } else {
                token.text += line[i++];
                token.quoted.push_back(false);
            }
        }
        // True only if the first quote's close is also the word's end: "a" closes at 3 and ends at
        // 3, while "a"b ends at 4.
        token.wholeQuoted = startsQuoted && firstQuoteEnd == i;
        tokens.push_back(std::move(token));
    }
}

}  // namespace app
