// support/rtf_reading.h — an RTF file read back as a reader of the format would: its control words in
// order, its font table's names and its text with the escapes decoded, for the tests of the RTF
// export.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qftest {

struct RtfWord {
    std::string word;
    std::optional<long> param;
};

struct RtfRead {
    // The body's text: \par, \line and \row end a line ("\n"), \tab and \cell are "\t".
    std::string text;
    // The names of the font table, decoded from code page 936.
    std::vector<std::string> fonts;
    // Every control word outside the font and colour tables, in order.
    std::vector<RtfWord> words;
    // Braces matched and the text one group.
    bool wellFormed = false;

    int Count(std::string_view word) const;
    // The parameters of every occurrence of the word.
    std::vector<long> Params(std::string_view word) const;
    // The parameter of its first occurrence; nullopt when it does not occur.
    std::optional<long> First(std::string_view word) const;
};

RtfRead ReadRtf(std::string_view rtf);

}  // namespace qftest
