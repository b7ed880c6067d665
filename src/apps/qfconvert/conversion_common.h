// apps/qfconvert/conversion_common.h — what the WCOST and XJTU conversions share: their messages,
// the fee-class texts each writes into the ConversionSheet, the row limit of the sheet and the
// identifiers the converted rows carry. No Qt.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Grid;
}

namespace qfconvert {

class ConvertApp;

inline constexpr std::string_view kProjectConverted = "项目文件转换完成，可以进行数据保存。";
inline constexpr std::string_view kProjectConvertFailed = "在转换项目文件时出错，请再试试。";
// The second line of a refusal whose project has more rows than a converted file holds.
inline constexpr std::string_view kTooManyRows = "项目的行数超过了转换后的文件所能容纳的行数。";

// The ending of a conversion or an old file's read that failed, the one for every source kind:
// "保存" disabled and the result dropped before the message shows, so that the window behind it
// offers nothing to save; the message gives the cause (when known) on its second line, where the
// user can act on it; what goes to the log.
void ShowConversionFailure(ConvertApp& app, std::string_view what, std::string_view cause);

enum class FeeClassSpelling { Wcost, Xjtu };

// "1  人工土方" … "12 钢桥" (WCOST) or "12 钢桥上部" (XJTU) for the classes 1 to 12; "" for any
// other number.
std::string FeeClassText(double feeClass, FeeClassSpelling spelling);

// The last sheet row whose identifier, r + 50, still fits 16 bits.
inline constexpr int kLastSheetRow = 32717;

// The identifier of converted sheet row r: row 1 gets 1 (the main program's part row 第一部分
// keeps its reserved identifier), every further row r gets r + 50.
constexpr int ConvertedRowNumber(int r) { return r == 1 ? 1 : r + 50; }
// Its text. Whole numbers: their decimal digits are their general number text.
std::string ConvertedRowId(int r);

// Every row of the sheet its identifier; a sheet without rows, or with more than identifiers, is
// refused.
void NumberConvertedRows(ui::Grid& sheet);

}  // namespace qfconvert
