// core/sheet_layout.h — Qdsbgsz, the layout every new and every opened project passes through: the
// 26 columns with their heads and widths for the project kind, alignments, row heights, running
// serial numbers, and the menu, toolbar and status-bar texts that depend on the kind. It changes no
// cell of rows 1 and up except SerialNo.
//
//   columns  0..6  first layout only   7 every layout (0 for kind 6)   8..11 every layout
//           12..17 and 25 first layout only                           18..24 every layout
//   column 17 then: 0 for kind 3, else the width of column 15 when that is not 0
//
// "First layout" is the one made while the main window loads (StartupComplete 0): later layouts
// keep the widths the user gave those columns.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

class QfroadApp;

inline constexpr std::string_view kSheetLayoutFailedMessage = "在设置表格格式时出错，请再试试。";
inline constexpr int kHeadRowHeight = 350;

enum class ColumnWidthRule : int {
    FirstLayout,  // set only while StartupComplete is 0
    EveryLayout,
};

struct SheetColumnLayout {
    std::string_view head;      // kinds 1, 2, 5 and 6
    std::string_view billHead;  // kind 3, free tables included
    ColumnWidthRule rule;
    int width;                  // twips
};

// The layout of a column (0..25); a Failure outside.
const SheetColumnLayout& ColumnLayout(int col);
// The head of a column for a project kind.
std::string_view ColumnHead(int col, std::int16_t projectKind);

// The layout routine, in its thirteen steps. A failure stops it at that step and shows
// kSheetLayoutFailedMessage (information icon, "信息提示"); what was set before stays.
void Qdsbgsz(QfroadApp& app);

}  // namespace core
