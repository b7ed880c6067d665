#include "apps/qfservice/dsf_file.h"

#include <fstream>
#include <iterator>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"

namespace qfservice {

std::vector<std::string> SplitDsfLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r') continue;
        lines.emplace_back(bytes.substr(start, at - start));
        if (at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string JoinDsfLines(const std::vector<std::string>& lines) {
    std::string text;
    // Whether the text so far is blanks only, kept line by line: trimming the whole text again at
    // every line made a file of many short lines take time and memory by the square of its length.
    bool blank = true;
    for (const std::string& line : lines) {
        if (blank) {
            text = line;
            blank = base::text::Trim(line).empty();
        } else {
            text += "\r\n";
            text += line;
        }
    }
    return text;
}

std::string ReadServiceChargeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw base::Failure("cannot open " + base::NativePath(file));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw base::Failure("cannot read " + base::NativePath(file));
    std::vector<std::string> lines = SplitDsfLines(bytes);
    // CR and LF are never the second byte of a code page 936 character, so a line decodes alone.
    for (std::string& line : lines) line = base::DecodeCp936(line);
    return JoinDsfLines(lines);
}

void WriteServiceChargeFile(const std::filesystem::path& file, std::string_view text) {
    if (!base::TryEncodeCp936(text)) {
        throw base::Failure("the text holds characters code page 936 cannot hold; " + base::NativePath(file) +
                            " not written");
    }
    base::AtomicTextWriter writer(file);
    writer.WriteLine(text);
    writer.Commit();
}

}  // namespace qfservice
