// apps/qfservice/dsf_file.h — the service-charge text file (*.dsf): the document's text and nothing
// else, in code page 936. Saving writes the whole text and one CR LF; reading splits the bytes into
// lines at CR LF or a lone CR (a lone LF stays inside its line) and joins them again with CR LF,
// dropping the empty or all-blank lines at the start. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qfservice {

// The lines of a file's bytes: each ends at CR LF or at a lone CR; the last one may lack its end,
// and a final line end adds no empty line. No bytes, no lines.
std::vector<std::string> SplitDsfLines(std::string_view bytes);

// The document the lines make: while the text so far is empty or blanks only, a line replaces it;
// after that CR LF and the line are appended.
std::string JoinDsfLines(const std::vector<std::string>& lines);

// The whole file read and decoded; a Failure naming the file when it cannot be read.
std::string ReadServiceChargeFile(const std::filesystem::path& file);

// Writes text and CR LF as code page 936 through a temporary file renamed over the target, so a
// failed save leaves the old file whole. A text that code page 936 cannot hold is a Failure and
// nothing is written.
void WriteServiceChargeFile(const std::filesystem::path& file, std::string_view text);

}  // namespace qfservice
