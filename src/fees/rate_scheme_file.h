// fees/rate_scheme_file.h — the rate scheme file sjwjb/feilvbz/bzfl.dpp, shared by every project:
// blocks of 15 lines, the scheme's name as typed, then one line per fee class 1 to 14 with the 15
// rates of the component columns 1-7, 9-14, 16 and 17 (an empty cell written " 0").
//
//   平原微丘一类地区标准费率
//   .28,.18, 0, 0, 0, 0,2.76,1.57,1.69,.42,.21,.08,.1,3.36,.23      fee class 1
//   …                                                             fee classes 2 to 14
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace fees {

inline constexpr int kSchemeBlockLines = 15;
// The fee-rate window lists at most this many schemes.
inline constexpr int kListedSchemes = 99;

std::filesystem::path RateSchemeFilePath(const base::ProgramFolder& folder);

// The name lines of the file's blocks in file order, at most `limit` of them (a Failure when the
// file cannot be read).
std::vector<std::string> ReadRateSchemeNames(const std::filesystem::path& file, int limit);

}  // namespace fees
