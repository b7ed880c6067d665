// fees/rate_scheme_file.h — the rate scheme file sjwjb/feilvbz/bzfl.dpp, shared by every project:
// blocks of 15 lines, the scheme's name as typed, then one line per fee class 1 to 14 with the 15
// rates of the component columns 1-7, 9-14, 16 and 17 (an empty cell written " 0").
//
//   平原微丘一类地区标准费率
//   .28,.18, 0, 0, 0, 0,2.76,1.57,1.69,.42,.21,.08,.1,3.36,.23      fee class 1
//   …                                                             fee classes 2 to 14
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace base {
class ProgramFolder;
}
namespace core {
struct SplitBuffers;
}
namespace ui {
class Grid;
}

namespace fees {

inline constexpr int kSchemeBlockLines = 15;
inline constexpr int kSchemeValues = 15;
// The fee-rate window lists at most this many schemes.
inline constexpr int kListedSchemes = 99;

// The grid column of stored value 1..15 of a rate line: the component columns in order.
inline constexpr std::array<int, kSchemeValues + 1> kSchemeColumns{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17};

std::filesystem::path RateSchemeFilePath(const base::ProgramFolder& folder);

// The name lines of the file's blocks in file order, at most `limit` of them, added to names as
// they are read. A Failure when the file cannot be read, and when a block is cut short at the end
// of the file (its name is then in names already).
void ReadRateSchemeNames(const std::filesystem::path& file, int limit, std::vector<std::string>& names);

// Writes every block of the file whose name line equals name exactly into rows 1 to 14 of the grid
// (a value read as 0 empties its cell); the last such block wins. A Failure when a block is cut
// short, the rows written before staying.
void LoadRateScheme(const std::filesystem::path& file, const std::string& name, ui::Grid& grid,
                    core::SplitBuffers& split);

// The 15 lines of the grid's rates under name: each component cell's text as held, " 0" when empty.
std::vector<std::string> RateSchemeBlock(const std::string& name, const ui::Grid& grid);

// Appends a block to the file (created when missing), by rewriting the whole file in one piece.
void AppendRateScheme(const std::filesystem::path& file, const std::vector<std::string>& block);

// Rewrites the file without the block at position (0-based; another position drops no line), and
// without the empty lines before its first non-empty line.
void DeleteRateScheme(const std::filesystem::path& file, int position);

}  // namespace fees
