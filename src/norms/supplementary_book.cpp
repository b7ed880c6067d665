/*
 * Edits the text files of the supplementary book so that two files describing the same item stay
 * in step. An append notes the old file size and cuts back to it when either half fails. A
 * replacement or deletion builds the new contents in memory, writes one file after the other and
 * puts the first back when the second fails. Lines are found by their leading number, so both
 * files of a pair must use the same code for an item.
 */
#include "norms/supplementary_book.h"

#include <system_error>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/norm_db/supplementary_code.h"
#include "core/project_file_format.h"

namespace norms {

namespace {

namespace text = base::text;

constexpr double kBasePriceCode = 999;

// An absent file is a Failure here, unlike in SaveNote, which creates the notes file with its
// first note.
std::vector<std::string> ReadWhole(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw base::Failure("missing file " + base::NativePath(file));
    return base::ReadTextLines(file);
}

// Appends one line; Undo() cuts the file back to what it held, or removes it when the append made it.
class UndoableAppend {
public:
    UndoableAppend(const std::filesystem::path& file, const std::string& line) : file_(file) {
        std::error_code error;
        existed_ = std::filesystem::exists(file_, error);
        size_ = existed_ ? std::filesystem::file_size(file_, error) : 0;
        // One check serves both calls: when exists fails it returns false, file_size is not run
        // and the error stays set. A file that is merely not there yet is no error.
        if (error) throw base::Failure("cannot append to " + base::NativePath(file_) + ": " + error.message());
        try {
            // The writer lives inside the try block, so it is destroyed before Undo touches the
            // file. Close is in there too, so that an error it throws also takes the line back.
            base::TextWriter writer(file_, base::TextWriter::Mode::Append);
            writer.WriteLine(line);
            writer.Close();
        } catch (...) {
            // A constructor that throws leaves no object behind, so the caller could not call
            // Undo; the half-written line has to go here.
            Undo();
            throw;
        }
    }
    // Runs while another exception is being handled, so it drops its own errors instead of
    // replacing the one to report. The destructor does not call it: an append stays unless it is
    // undone.
    void Undo() noexcept {
        std::error_code ignored;
        if (existed_) std::filesystem::resize_file(file_, size_, ignored);
        else std::filesystem::remove(file_, ignored);
    }

private:
    std::filesystem::path file_;
    bool existed_ = false;
    std::uintmax_t size_ = 0;
};

}  // namespace

// A line that starts with no number reads as 0, so a code of 0 would match blank lines and
// headings.
bool LineBelongsTo(std::string_view line, double code) { return base::LenientNumber(line) == code; }

// Each line with the code is replaced, or dropped when there is no replacement; the others keep
// their order. If no line has the code, the result equals the file and the replacement is not
// added.
std::vector<std::string> LinesWithCodeReplaced(const std::filesystem::path& file, double code,
                                               const std::optional<std::string>& replacement) {
    std::vector<std::string> lines;
    for (std::string& line : ReadWhole(file)) {
        if (!LineBelongsTo(line, code)) lines.push_back(std::move(line));
        else if (replacement) lines.push_back(*replacement);
    }
    return lines;
}

void AppendLinePair(const std::filesystem::path& first, const std::string& firstLine,
                    const std::filesystem::path& second, const std::string& secondLine) {
    UndoableAppend appended(first, firstLine);
    try {
        // When this append fails its constructor has already restored the second file, so only the
        // first is left to undo.
        UndoableAppend then(second, secondLine);
    } catch (...) {
        appended.Undo();
        throw;
    }
}

void RewriteFilePair(const std::filesystem::path& first, const std::vector<std::string>& firstLines,
                     const std::filesystem::path& second, const std::vector<std::string>& secondLines) {
    const std::vector<std::string> firstBefore = ReadWhole(first);
    ReadWhole(second);  // both files must be there before either is written
    // Outside the try block: if this atomic write fails, neither file has changed and there is
    // nothing to put back.
    base::WriteTextLinesAtomically(first, firstLines);
    try {
        base::WriteTextLinesAtomically(second, secondLines);
    } catch (...) {
        try {
            base::WriteTextLinesAtomically(first, firstBefore);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
}

void AppendSupplementaryNorm(const std::filesystem::path& dataFile, const std::string& record,
                             const std::filesystem::path& catalogueFile, const std::string& line) {
    AppendLinePair(dataFile, record, catalogueFile, line);
}

// Returns the pairs between the 999 pair and the -1 mark, with the separator before them, so the
// text can follow other fields directly. Example: "7001,999,350,101,2.5,-1,8" has 999 in field 1,
// the pairs start at field 3 and -1 is field 5, so the result is ",101,2.5".
std::string PairsAfterBasePrice(std::string_view record) {
    // The fields as (separator, start, end), the separator ("," or "，") being the one before the field.
    constexpr std::string_view kWideComma = "，";
    struct Field {
        std::size_t separator, start, end;
    };
    std::vector<Field> fields;
    std::size_t start = 0, separator = 0;
    // Runs up to i == record.size() so that the last field, which has no separator behind it, is
    // closed too.
    for (std::size_t i = 0; i <= record.size();) {
        const bool narrow = i < record.size() && record[i] == ',';
        const bool wide = !narrow && record.substr(i, kWideComma.size()) == kWideComma;
        if (i == record.size() || narrow || wide) {
            fields.push_back({separator, start, i});
            separator = i;
            i += wide ? kWideComma.size() : 1;
            start = i;
            continue;
        }
        ++i;
    }
    const auto value = [&](std::size_t k) {
        return base::LenientNumber(record.substr(fields[k].start, fields[k].end - fields[k].start));
    };
    // Field 0 is the code; the pairs start at field 1.
    for (std::size_t k = 1; k + 1 < fields.size(); k += 2) {
        // Only odd fields are tested, so a 999 standing as the second half of a pair is not taken
        // for the code.
        if (value(k) != kBasePriceCode) continue;
        const std::size_t first = k + 2;
        std::size_t last = first;
        while (last < fields.size() && value(last) != -1) last += 2;
        if (first >= fields.size() || last == first) return {};
        // Without a -1 the pairs run to the end of the record.
        const std::size_t end = last < fields.size() ? fields[last].separator : record.size();
        return std::string(record.substr(fields[first].separator, end - fields[first].separator));
    }
    return {};
}

std::string BookNameText(std::string_view value) { return core::project_file::ListItemText(text::Trim(value)); }

std::string BookNormUnitText(std::string_view value) { return core::project_file::FieldText(text::Trim(value)); }

SupplementaryBook::SupplementaryBook(const base::ProgramFolder& folder) : folder_(folder.NormDatabase() / "bchde") {}

SupplementaryBook::SupplementaryBook(std::filesystem::path bookFolder) : folder_(std::move(bookFolder)) {}

std::filesystem::path SupplementaryBook::File(std::string_view name) const { return folder_ / std::string(name); }

void SupplementaryBook::AppendResource(const std::string& resourceLine) const {
    // A failed append is cut back like the pairs, so no half line is left for the reset to read.
    UndoableAppend appended(File(kBookResources), resourceLine);
}

void SupplementaryBook::AppendMachine(const std::string& resourceLine, const std::string& compositionLine) const {
    AppendLinePair(File(kBookResources), resourceLine, File(kBookMachines), compositionLine);
}

void SupplementaryBook::AppendNorm(const std::string& catalogueLine, const std::string& dataLine) const {
    AppendLinePair(File(kBookCatalogue), catalogueLine, File(kBookData), dataLine);
}

void SupplementaryBook::OverwriteNorm(double code, const std::string& catalogueLine, const std::string& dataLine) const {
    // Both new contents are built before RewriteFilePair starts, so a missing file throws while
    // nothing has been written.
    RewriteFilePair(File(kBookCatalogue), LinesWithCodeReplaced(File(kBookCatalogue), code, catalogueLine),
                    File(kBookData), LinesWithCodeReplaced(File(kBookData), code, dataLine));
}

void SupplementaryBook::DeleteResource(double code) const {
    // The {} is an empty optional, which makes LinesWithCodeReplaced drop the matching lines.
    base::WriteTextLinesAtomically(File(kBookResources), LinesWithCodeReplaced(File(kBookResources), code, {}));
}

void SupplementaryBook::DeleteMachine(double code) const {
    RewriteFilePair(File(kBookMachines), LinesWithCodeReplaced(File(kBookMachines), code, {}),
                    File(kBookResources), LinesWithCodeReplaced(File(kBookResources), code, {}));
}

void SupplementaryBook::DeleteNorm(double code) const {
    RewriteFilePair(File(kBookData), LinesWithCodeReplaced(File(kBookData), code, {}), File(kBookCatalogue),
                    LinesWithCodeReplaced(File(kBookCatalogue), code, {}));
}

void SupplementaryBook::SaveNote(const std::string& codeText, const std::string& note) const {
    const std::string noteLine = codeText + "," + note;
    const std::filesystem::path file = File(kBookNotes);
    if (!std::filesystem::exists(file)) {
        base::WriteTextLinesAtomically(file, {noteLine});
        return;
    }
    const double code = base::LenientNumber(codeText);
    std::vector<std::string> lines;
    bool replaced = false;
    for (std::string& line : base::ReadTextLines(file)) {
        // Blank lines are dropped for good with each save; they would also read as code 0 in the
        // test below.
        if (text::Trim(line).empty()) continue;
        // Codes are compared as numbers, so "8001" also finds a line written as "8001.0". The new
        // line takes the old one's place, and a code not found goes to the end.
        if (LineBelongsTo(line, code)) {
            lines.push_back(noteLine);
            replaced = true;
        } else {
            lines.push_back(std::move(line));
        }
    }
    if (!replaced) lines.push_back(noteLine);
    base::WriteTextLinesAtomically(file, lines);
}

double NextSupplementaryCode(const base::ProgramFolder& folder, int chapter) {
    return core::normdb::NextSupplementaryCode(folder, chapter);
}

}  // namespace norms
