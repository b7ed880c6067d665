// apps/qffee/fee_import.h — the import of a bill-of-quantities project file (*.gqf) of qfroad into a
// new fee sheet: the item rows up to the grand total row, norm rows left out, the two insurance
// items priced by their amounts, a protected file only after its password. The project file is
// only read. No Qt.
#pragma once

#include <string_view>

namespace qffee {

class FeeApp;

inline constexpr std::string_view kImportFailed = "在导入项目文件时出错，请再试试。";
inline constexpr std::string_view kWrongPassword = "密码错误";
inline constexpr std::string_view kImportedWithoutPassword =
    "导入的项目文件设置了密码，费用文件不带密码：保存后的费用文件任何人都能打开。";

// Reads the project file FeeFilePath names into the sheet subdkwj has just made new; afterwards
// FeeFilePath is empty, so that the first save asks for a fee-file name and never writes into the
// project file. A wrong or cancelled password imports nothing; a failure while reading shows its
// message and leaves a new, empty sheet; so does a failure while completing the rows read (an
// amount that overflows).
void importBoqProject(FeeApp& app);

}  // namespace qffee
