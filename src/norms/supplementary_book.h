// norms/supplementary_book.h — the one writer of the supplementary book sjwjb/bchde: its resource
// file bcdecl.dpp, machine table bcdejx.dpp, catalogue bcdemc.dpp, data file bcdesj.dpp and note
// file bcdesm.dpp. Every window that adds, overwrites or deletes supplementary entries writes
// through SupplementaryBook, so the book keeps one set of rules:
//
//   - a line belongs to code c when the number at its start (LenientNumber) equals c;
//   - a rewrite reads the whole file, keeps, replaces or drops each line in its order and writes the
//     file again through a temporary file (a failure leaves the old content);
//   - the entries that take two lines (a machine's resource and composition lines, a norm's
//     catalogue and data lines) are written both or neither: when the second file fails, the first
//     is put back as it was.
//
// Appending to a missing file creates it; a rewrite of a missing file is a Failure. No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace norms {

// The files of the book, by name.
inline constexpr std::string_view kBookResources = "bcdecl.dpp";
inline constexpr std::string_view kBookMachines = "bcdejx.dpp";
inline constexpr std::string_view kBookCatalogue = "bcdemc.dpp";
inline constexpr std::string_view kBookData = "bcdesj.dpp";
inline constexpr std::string_view kBookNotes = "bcdesm.dpp";

class SupplementaryBook {
public:
    explicit SupplementaryBook(const base::ProgramFolder& folder);
    explicit SupplementaryBook(std::filesystem::path bookFolder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path File(std::string_view name) const;

    // A supplementary material: its line of bcdecl.dpp.
    void AppendResource(const std::string& resourceLine) const;
    // A supplementary machine: its bcdecl.dpp line, then its bcdejx.dpp line; both or neither.
    void AppendMachine(const std::string& resourceLine, const std::string& compositionLine) const;
    // A supplementary norm: its bcdemc.dpp line, then its bcdesj.dpp line; both or neither.
    void AppendNorm(const std::string& catalogueLine, const std::string& dataLine) const;
    // Replaces every line of the code in bcdemc.dpp by catalogueLine, then in bcdesj.dpp by dataLine;
    // the other lines keep their places. A file without a line of the code is written back unchanged.
    void OverwriteNorm(double code, const std::string& catalogueLine, const std::string& dataLine) const;
    // Drops every line of the code: bcdecl.dpp; bcdejx.dpp then bcdecl.dpp; bcdesj.dpp then
    // bcdemc.dpp (the norm's note stays in bcdesm.dpp).
    void DeleteResource(double code) const;
    void DeleteMachine(double code) const;
    void DeleteNorm(double code) const;
    // The note line codeText + "," + note replaces every line of the code in bcdesm.dpp (lines of
    // blanks only are dropped), or is added at the end when none was replaced; a missing bcdesm.dpp
    // is created holding the note line alone.
    void SaveNote(const std::string& codeText, const std::string& note) const;

private:
    std::filesystem::path folder_;
};

// The next free code of a supplementary norm of chapter 1..9: the larger of chapter × 1000000 + 1000
// and the largest code of the chapter in bcdemc.dpp and bcdesj.dpp, plus 1 (core::normdb's rule).
double NextSupplementaryCode(const base::ProgramFolder& folder, int chapter);

// ---- The rules the writer is made of, for its other callers ----

// Whether the line belongs to code: the number at its start equals it.
bool LineBelongsTo(std::string_view line, double code);
// The lines of the file with every line of the code replaced by replacement, or dropped when there
// is none. A missing file is a Failure.
std::vector<std::string> LinesWithCodeReplaced(const std::filesystem::path& file, double code,
                                               const std::optional<std::string>& replacement);
// Appends one line to each file, first then second; when the second cannot be written the first is
// cut back to what it held (removed when the append created it). A failure is passed on.
void AppendLinePair(const std::filesystem::path& first, const std::string& firstLine,
                    const std::filesystem::path& second, const std::string& secondLine);
// Rewrites both files, first then second; when the second cannot be written the first gets its old
// lines back. The old lines are read before anything is written.
void RewriteFilePair(const std::filesystem::path& first, const std::vector<std::string>& firstLines,
                     const std::filesystem::path& second, const std::vector<std::string>& secondLines);

// Appends record to the data file and line to the catalogue, both or neither (the adjustment
// dialog's 补充): AppendLinePair(dataFile, record, catalogueFile, line).
void AppendSupplementaryNorm(const std::filesystem::path& dataFile, const std::string& record,
                             const std::filesystem::path& catalogueFile, const std::string& line);

// The pairs of a norm record after its base-price pair (999 and the base price) up to the closing -1:
// the mix and mixture pairs the adjustment dialog saves there, which the supplementary editor's
// composition does not show. The record's own text from the separator before the first of them,
// ",103,10.2"; empty when there are none.
std::string PairsAfterBasePrice(std::string_view record);

// Text of the fields the book's writers write: a name or resource unit trimmed, "," and "，" as
// "、", CR, LF and "|" as blanks; a norm's unit text trimmed with CR, LF and "|" as blanks (its
// comma separates the unit quantity from the unit).
std::string BookNameText(std::string_view text);
std::string BookNormUnitText(std::string_view text);

}  // namespace norms
