/*
 * Splits a pattern list at ";", trims blanks from each piece and tries the pieces in order until
 * one takes the name. The matcher walks pattern and name side by side and remembers just the
 * latest "*", going back to it when the characters after it fail. An empty piece is skipped, so an
 * empty list matches nothing.
 */
#include "ui/wildcard.h"

#include <cctype>

#include "base/utf8.h"

namespace ui {

namespace {

// Bytes from 0x80 up pass unchanged, so the parts of a multi-byte character are compared exactly.
char Lower(char c) { return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c; }

// '*' any run, '?' one character (one code point), ASCII letters without case.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += base::utf8::CharLengthAt(name, n);
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // The latest "*" takes one more character and the rest is retried: "*.txt" on "a.txt"
            // fails at "a", then matches from ".".
            p = starP + 1;
            starN += base::utf8::CharLengthAt(name, starN);
            n = starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesAnyPattern(std::string_view patterns, std::string_view name) {
    std::string_view rest = patterns;
    while (true) {
        std::size_t cut = rest.find(';');
        std::string_view one = rest.substr(0, cut);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        // "*.*" means every file, with or without an extension, as on the legacy desktop.
        if (one == "*.*" || one == "*") return true;
        if (!one.empty() && WildcardMatch(one, name)) return true;
        if (cut == std::string_view::npos) return false;
        rest.remove_prefix(cut + 1);
    }
}

}  // namespace ui
