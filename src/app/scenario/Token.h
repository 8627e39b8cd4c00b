#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One word of a script line. Quoted characters keep spaces and never act as syntax, so
// @"Main Camera".active and log:"a. b" read as one name each.
struct Token {
    std::string text;          // quotes removed, \" and \\ resolved
    std::vector<bool> quoted;  // per character of text: it came from inside quotes
    bool wholeQuoted = false;  // the word was exactly one quoted text ("" included)

    bool isSyntax(std::size_t i, char c) const { return text[i] == c && !quoted[i]; }
};

// Splits a line on spaces and tabs; a # at the start of a word starts a comment.
// Throws ScriptError for an unterminated quote.
std::vector<Token> tokenizeLine(std::string_view line);

}  // namespace app
