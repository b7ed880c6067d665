// fees/standard_rate_table.h — the standard rate tables of sjwjb/feilvbz (dongji.dpp … cwfy.dpp):
// a line per option, cut by SplitFields20, every field read leniently:
//
//   option , rate class 1 , rate class 2 , … , rate class 12 [, fields 14..20 not read]
//
// The option number counts from 1 at "不计", so the first real option is 2; a rate that reads 0
// gives its class no rate. Classes 13 and 14 never have a field. Shared by every reader of the
// tables (the fee-rate window, the set-rate-values dialog, the rate settings by location and the
// distance rule).
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class ProgramFolder;
}
namespace core {
struct SplitBuffers;
}

namespace fees {

// The position of an option in its column's list, "不计" counting as 1.
using OptionNumber = int;
// An option's number from the list index of the option lists (0 for "不计").
inline OptionNumber OptionOfListIndex(int listIndex) { return listIndex + 1; }

struct StandardRateLine {
    double option = 0;  // field 1 as read
    std::array<double, 13> rates{};  // index 1..12: fee classes 1..12; 0: no rate
    bool Is(OptionNumber number) const { return option == number; }
};

class StandardRateTable {
public:
    // The table file of sjwjb/feilvbz under the program folder ("dongji.dpp").
    static std::filesystem::path PathOf(const base::ProgramFolder& folder, const std::string& file);

    // Opens the file (a Failure when it cannot be opened); lines are read on demand.
    StandardRateTable(const std::filesystem::path& file, core::SplitBuffers& split);
    ~StandardRateTable();
    StandardRateTable(const StandardRateTable&) = delete;
    StandardRateTable& operator=(const StandardRateTable&) = delete;

    // The next line, cut and read; nullopt at the end of the file.
    std::optional<StandardRateLine> Next();

    // Every line of the file.
    static std::vector<StandardRateLine> ReadAll(const std::filesystem::path& file, core::SplitBuffers& split);

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    core::SplitBuffers& split_;
};

}  // namespace fees
