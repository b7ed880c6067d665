// support/rtf_reading.cpp — a small RTF reader for the tests.
#include "support/rtf_reading.h"

#include <cctype>

#include "base/text_file.h"

namespace qftest {

namespace {

// Writes one code point as one to four bytes: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The word must match whole and without its backslash; each comparison adds 0 or 1.
int RtfRead::Count(std::string_view word) const {
    int n = 0;
    for (const RtfWord& w : words) n += w.word == word;
    return n;
}

// Occurrences without a number are left out, so the result can be shorter than Count.
std::vector<long> RtfRead::Params(std::string_view word) const {
    std::vector<long> result;
    for (const RtfWord& w : words)
        if (w.word == word && w.param) result.push_back(*w.param);
    return result;
}

// A word without a number reads as 1, the way a switch such as \b means on; \b0 gives 0.
std::optional<long> RtfRead::First(std::string_view word) const {
    for (const RtfWord& w : words)
        if (w.word == word) return w.param ? w.param : std::optional<long>(1);
    return std::nullopt;
}

// Reads in one pass, with a stack of open groups deciding where characters go. The early returns
// on a stray brace or a final backslash leave wellFormed false.
RtfRead ReadRtf(std::string_view rtf) {
    RtfRead read;
    // The destination of each open group: 0 body, 1 font table, 2 colour table.
    std::vector<int> groups;
    std::string fontName;    // code page 936 bytes of the font entry being read
    std::string pendingCp;   // \'hh bytes of the body waiting to be decoded
    char16_t highSurrogate = 0;
    int skip = 0;            // fallback characters to skip after \uN
    // A Chinese character takes two \'hh escapes, so bytes are gathered and decoded together. This
    // has to run before anything else is added to the text, or the order would be lost.
    auto flushBytes = [&] {
        if (!pendingCp.empty()) read.text += base::DecodeCp936(pendingCp);
        pendingCp.clear();
    };
    // Outside every group this is -1, and characters there are dropped.
    auto destination = [&] { return groups.empty() ? -1 : groups.back(); };
    auto addChar = [&](char ch) {
        if (skip > 0) {
            --skip;
            return;
        }
        if (destination() == 1) {
            // A semicolon ends each name in the font table.
            if (ch == ';') {
                read.fonts.push_back(base::DecodeCp936(fontName));
                fontName.clear();
            } else {
                fontName += ch;
            }
        } else if (destination() == 0) {
            flushBytes();
            read.text += ch;
        }
    };
    std::size_t i = 0;
    bool closedLast = false;
    while (i < rtf.size()) {
        const char ch = rtf[i];
        if (ch == '{') {
            // An inner group inherits its parent's destination, so the entries nested in the font
            // table still count as font names.
            groups.push_back(groups.empty() ? 0 : groups.back());
            closedLast = false;
            ++i;
        } else if (ch == '}') {
            if (groups.empty()) return read;  // unbalanced
            groups.pop_back();
            closedLast = groups.empty();
            ++i;
        } else if (ch == '\\') {
            if (i + 1 >= rtf.size()) return read;
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                addChar(next);
                i += 2;
            } else if (next == '\'') {
                const int byte = std::stoi(std::string(rtf.substr(i + 2, 2)), nullptr, 16);
                if (skip > 0) {
                    --skip;
                } else if (destination() == 1) {
                    fontName += static_cast<char>(byte);
                } else if (destination() == 0) {
                    pendingCp += static_cast<char>(byte);
                }
                i += 4;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                RtfWord w{std::string(rtf.substr(i + 1, j - i - 1)), std::nullopt};
                std::size_t k = j;
                // The number may be negative: \li-360 gives the word "li" and the parameter -360.
                if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                    ++k;
                    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
                    w.param = std::stol(std::string(rtf.substr(j, k - j)));
                }
                if (k < rtf.size() && rtf[k] == ' ') ++k;  // the delimiter belongs to the word
                i = k;
                // Set before the destination is tested below, so that the table words themselves
                // stay out of words.
                if (w.word == "fonttbl") groups.back() = 1;
                if (w.word == "colortbl") groups.back() = 2;
                if (destination() != 0) continue;
                read.words.push_back(w);
                if (w.word == "u" && w.param) {
                    flushBytes();
                    // RTF writes the unit as a signed 16-bit number: -28668 stands for 36868,
                    // which is 0x9004.
                    const auto unit = static_cast<char16_t>(*w.param < 0 ? *w.param + 0x10000 : *w.param);
                    if (unit >= 0xD800 && unit < 0xDC00) {
                        highSurrogate = unit;
                    } else if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate != 0) {
                        AppendUtf8(read.text, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                        highSurrogate = 0;
                    } else {
                        AppendUtf8(read.text, unit);
                    }
                    skip = 1;
                } else if (w.word == "par" || w.word == "row" || w.word == "line") {
                    flushBytes();
                    read.text += '\n';
                } else if (w.word == "cell" || w.word == "tab") {
                    flushBytes();
                    read.text += '\t';
                }
            } else {
                // Passed over with its backslash and adds no text, as with \*.
                i += 2;  // a control symbol
            }
        } else if (ch == '\r' || ch == '\n') {
            // Line breaks in the RTF source are not text; only the words above end a line.
            ++i;
        } else {
            addChar(ch);
            ++i;
        }
    }
    flushBytes();
    // closedLast starts false, so empty input is not well formed.
    read.wellFormed = groups.empty() && closedLast;
    return read;
}

}  // namespace qftest
