// apps/qfedit/data_sets.h — the ten data sets of the norm database the tool opens: their codes,
// files, captions, printed titles and failure messages, and the grid columns they share. No Qt.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace qfedit {

enum DataSetCode : int {
    NoDataSet = 0,
    ResourceSet = 1,
    MachineSet = 2,
    SupplementaryResourceSet = 3,
    SupplementaryMachineSet = 4,
    BudgetBookSet = 5,
    EstimateBookSet = 6,
    SupplementaryBookSet = 7,
    ProvincialBookSet = 9,
    ProvincialResourceSet = 11,
    MixSet = 20,
};

struct DataSetInfo {
    DataSetCode code;
    std::string_view caption;
    std::string_view printTitle;
    std::string_view openFailed;
    // Paths under the program folder, "/"-separated: the record list's file, or a book's catalogue
    // and then its data file.
    std::vector<std::string_view> files;
};

// Failure for a code that is none of the ten.
const DataSetInfo& DataSetOf(int code);
std::filesystem::path DataSetFile(const base::ProgramFolder& folder, std::string_view file);

inline bool IsNormBook(int code) {
    return code == BudgetBookSet || code == EstimateBookSet || code == SupplementaryBookSet || code == ProvincialBookSet;
}
inline bool IsResourceList(int code) { return code == ResourceSet || code == SupplementaryResourceSet; }
inline bool IsMachineTable(int code) { return code == MachineSet || code == SupplementaryMachineSet; }

// The files read at start-up besides the data sets' own.
inline constexpr std::string_view kStandardResourceFile = "sjwjb/dhsjz/dhmc.dpp";
inline constexpr std::string_view kSupplementaryResourceFile = "sjwjb/bchde/bcdecl.dpp";
inline constexpr std::string_view kMixFile = "sjwjb/dhsjz/hntpb.dpp";

// Columns of the norm books.
inline constexpr int kBookCodeCol = 0;
inline constexpr int kBookNameCol = 1;
inline constexpr int kBookQuantityCol = 2;
inline constexpr int kBookUnitCol = 3;
inline constexpr int kBookDataCol = 4;
inline constexpr int kBookEditedCol = 5;
// "修改后数据" of every other set; "机械数据" of the provincial resource list.
inline constexpr int kListEditedCol = 4;
inline constexpr int kProvincialMachineCol = 5;

// The column that holds the row's EditedRecord.
inline int EditedColumn(int code) { return IsNormBook(code) ? kBookEditedCol : kListEditedCol; }

}  // namespace qfedit
