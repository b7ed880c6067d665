// norms/norm_module_files.h — the norm module files of sjwjb/定额模块: one routine set for every
// window that lists, writes or loads them (the module editor, the module insertion, the item adder
// and the sheet's save-as-module command). No Qt.
//
//   <name>.txt   a norm module (定额模块): inserted as a whole
//   <name>.dfz   a norm group (定额分组): a list to pick from
//
//   one line a norm, code page 936, CR LF after every line, no header:
//     NormNo,name,unit size,unit,LibraryTag        e.g. 1001001,人工挖运普通土 第一个20m,1000,m3,预算
//
// The kind is told by the last four characters alone: exactly ".txt"/".TXT" or ".dfz"/".DFZ". A
// listing by a pattern matches letters without case, so "a.Txt" is listed for "*.txt" but is of
// neither kind.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}
namespace ui {
class FileListBox;
class Grid;
}  // namespace ui

namespace norms {

enum class NormModuleKind { None, Module, Group };

// The five fields of one line: number, name, unit size, unit, book tag.
using NormModuleLine = std::array<std::string, 5>;

// The listing patterns of the readers.
inline constexpr std::string_view kModulePattern = "*.txt";                // the insertion
inline constexpr std::string_view kModuleAndGroupPattern = "*.txt;*.dfz";  // the trees

// The message when a module name cannot name a file.
inline constexpr std::string_view kModuleNameRefused =
    "定额模块名称中不能有 \\ / : * ? \" < > | 、控制字符或“..”，请修改后再保存。";

// The module folder: program folder, sjwjb, 定额模块.
std::filesystem::path NormModuleFolder(const base::ProgramFolder& programFolder);

// The kind of a file name by its last four characters.
NormModuleKind NormModuleKindOf(std::string_view fileName);
// The extension a kind's files get: ".txt" or ".dfz" (a Failure for None).
std::string_view NormModuleExtension(NormModuleKind kind);

struct ListedNormModule {
    std::string fileName;  // with its extension
    NormModuleKind kind = NormModuleKind::None;
};
// The files of the module folder matching pattern, in the file list's order (by name), each with
// its kind. Lists through the window's hidden file list box, which it points at the folder; a
// missing folder is a Failure.
std::vector<ListedNormModule> ListNormModules(ui::FileListBox& fileList, const std::filesystem::path& folder,
                                              std::string_view pattern);

// Whether a typed module name can name a file of the module folder: not empty, and without "\",
// "/", ":", "*", "?", a double quote, "<", ">", "|", a control character or "..". The name is
// otherwise used unchanged ("abc.txt" gives abc.txt.txt).
bool IsUsableModuleName(std::string_view name);

// One written line: the five texts joined by ",". A "," or "，" inside a field is written as "、",
// so that no line reads back shifted.
std::string NormModuleLineText(const NormModuleLine& line);

// Writes the file <name><extension> in folder, replacing a file of that name without asking. The
// file is written beside the target and renamed over it, so a failed save keeps the old file. A
// name that IsUsableModuleName refuses is a Failure. Returns the file written.
std::filesystem::path WriteNormModule(const std::filesystem::path& folder, std::string_view name, NormModuleKind kind,
                                      const std::vector<NormModuleLine>& lines);
// Writes the lines to any path (the save-as-module command's own choice of file), the same way.
void WriteNormModuleFile(const std::filesystem::path& file, const std::vector<NormModuleLine>& lines);

// One line as the grid readers take it: cut with SplitNormLine at "," and "，" (fields 6 and 7 not
// used), field 1 as its plain numeric value ("1001001.0" gives "1001001", no number "0"), fields
// 2 to 5 exactly as they stand. A separator that ends the line ends the last field ("...,m2," reads
// the unit "m2" and an empty book), where the splitter alone would keep it on the unit.
NormModuleLine ReadNormModuleLine(std::string_view text);

enum class BlankModuleLines { Keep, Skip };
// Loads a module file into a norm grid: line n into data row n (columns 0 to 4; rows are added as
// needed, rows already there are overwritten), then the data rows sorted (SortNormModuleGrid).
// Blank lines (empty or blanks only) come in as a row of "0" and empty texts, or are skipped.
// Returns the number of rows written. A file that cannot be read is a Failure; the rows loaded
// before it stay.
int LoadNormModule(ui::Grid& grid, const std::filesystem::path& file, BlankModuleLines blanks);
// Sorts the data rows 1.. ascending on columns 0 to 4, left to right, each comparison numeric where
// both cells hold numbers and textual otherwise.
void SortNormModuleGrid(ui::Grid& grid);

}  // namespace norms
