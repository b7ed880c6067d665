/*
 * Turns module lines into comma-separated text and back, and finds the files that hold them. A
 * save checks the name, takes the extension from the kind, cleans the field texts and commits the
 * whole file at the end. A load cuts each line with the core splitter, fills the grid from row 1
 * down and then sorts it, so the order on screen need not be the order in the file. Row 0 is left
 * alone by the load and the sort.
 */
#include "norms/norm_module_files.h"

#include <memory>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace norms {

namespace {

namespace text = base::text;

constexpr double kFirstNormCode = 1000000;
constexpr std::string_view kFullWidthComma = "，";
constexpr std::string_view kIdeographicComma = "、";

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: it would be found at every position and the loop would
// not end.
std::string ReplaceAll(std::string value, std::string_view what, std::string_view with) {
    for (std::size_t at = value.find(what); at != std::string::npos; at = value.find(what, at + with.size()))
        value.replace(at, what.size(), with);
    return value;
}

bool IsBlank(std::string_view line) { return text::Trim(line).empty(); }

}  // namespace

std::filesystem::path NormModuleFolder(const base::ProgramFolder& programFolder) {
    return programFolder.NormDatabase() / base::PathFromUtf8("定额模块");
}

NormModuleKind NormModuleKindOf(std::string_view fileName) {
    const std::string last = text::Right(fileName, 4);
    if (last == ".txt" || last == ".TXT") return NormModuleKind::Module;
    if (last == ".dfz" || last == ".DFZ") return NormModuleKind::Group;
    return NormModuleKind::None;
}

std::string_view NormModuleExtension(NormModuleKind kind) {
    switch (kind) {
        case NormModuleKind::Module: return ".txt";
        case NormModuleKind::Group: return ".dfz";
        case NormModuleKind::None: break;
    }
    throw base::Failure("a norm module file has a kind");
}

std::vector<ListedNormModule> ListNormModules(ui::FileListBox& fileList, const std::filesystem::path& folder,
                                              std::string_view pattern) {
    fileList.SetPattern(std::string(pattern));
    fileList.SetPath(folder);  // lists the folder afresh, also when it is the same
    std::vector<ListedNormModule> modules;
    for (int i = 0; i < fileList.ListCount(); ++i)
        modules.push_back({fileList.List(i), NormModuleKindOf(fileList.List(i))});
    return modules;
}

bool IsUsableModuleName(std::string_view name) {
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of a Chinese character are negative and would pass for
        // control characters below 0x20. As unsigned values they are 0x80 or more and match none
        // of the tests.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string NormModuleLineText(const NormModuleLine& line) {
    std::string joined;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) joined += ',';
        // "、" is neither of the two separators, so the second pass leaves the result of the first
        // alone: "a,b，c" becomes "a、b、c".
        joined += ReplaceAll(ReplaceAll(line[i], ",", kIdeographicComma), kFullWidthComma, kIdeographicComma);
    }
    return joined;
}

void WriteNormModuleFile(const std::filesystem::path& file, const std::vector<NormModuleLine>& lines) {
    base::AtomicTextWriter writer(file);
    for (const NormModuleLine& line : lines) writer.WriteLine(NormModuleLineText(line));
    writer.Commit();
}

std::filesystem::path WriteNormModule(const std::filesystem::path& folder, std::string_view name, NormModuleKind kind,
                                      const std::vector<NormModuleLine>& lines) {
    if (!IsUsableModuleName(name)) throw base::Failure("unusable module name: " + std::string(name));
    const std::filesystem::path file = folder / base::PathFromUtf8(std::string(name) + std::string(NormModuleExtension(kind)));
    WriteNormModuleFile(file, lines);
    return file;
}

NormModuleLine ReadNormModuleLine(std::string_view line) {
    // The splitter leaves a separator that ends the line on the field before it: a line whose book
    // is empty ("...,m2,") would read its unit as "m2,". The empty last field is no part of the unit.
    if (line.ends_with(',')) line.remove_suffix(1);
    else if (line.ends_with(kFullWidthComma)) line.remove_suffix(kFullWidthComma.size());
    // The splitter takes its input from SplitText[1] and leaves the fields from SplitFields[1] on.
    // A local buffer set keeps this read away from a record that a lookup has left in the app's
    // own buffers.
    core::SplitBuffers split;
    split.SplitText[1] = std::string(line);
    core::SplitNormLine(split);
    return {base::ShortNumber(base::LenientNumber(split.SplitFields[1])), split.SplitFields[2], split.SplitFields[3],
            split.SplitFields[4], split.SplitFields[5]};
}

// Rows below the last one written are not cleared, and the sort mixes them with the loaded ones; a
// caller that wants only the file's norms empties the grid first.
int LoadNormModule(ui::Grid& grid, const std::filesystem::path& file, BlankModuleLines blanks) {
    base::TextReader reader(file);
    std::string line;
    int row = 0;
    while (reader.ReadLine(line)) {
        if (blanks == BlankModuleLines::Skip && IsBlank(line)) continue;
        const NormModuleLine fields = ReadNormModuleLine(line);
        ++row;
        // Rows() counts the heading row too, so writing data row 5 needs 6 rows.
        if (row >= grid.Rows()) grid.SetRows(row + 1);
        for (int col = 0; col < static_cast<int>(fields.size()); ++col) grid.SetText(row, col, fields[col]);
    }
    SortNormModuleGrid(grid);
    return row;
}

void SortNormModuleGrid(ui::Grid& grid) {
    const int last = grid.Rows() - 1;
    if (last < 2) return;
    std::vector<ui::SortKey> keys;
    for (int col = 0; col <= 4 && col < grid.Cols(); ++col) keys.push_back({col, ui::SortOrder::GenericAscending});
    grid.SortRows(1, last, keys);
    // Free rows (no norm number) stand after the norms, in their order, so that the norms begin at
    // row 1 and the next pick or typed number finds a free row below them.
    int free = 0;
    // Example: after the sort rows 1 to 4 hold 0, 0, 1001001, 1001002. Row 1 goes to the end
    // twice, free is 2 and the bound drops to 2, so only the two norms are still looked at. The
    // row index stays after a move because the next row has slid into its place; without the
    // shrinking bound the moved rows would come round again without end.
    for (int row = 1; row <= last - free;) {
        if (base::LenientNumber(grid.Text(row, 0)) < kFirstNormCode) {
            grid.MoveRow(row, last);
            ++free;
        } else {
            ++row;
        }
    }
}

}  // namespace norms
