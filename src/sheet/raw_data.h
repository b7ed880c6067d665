// sheet/raw_data.h — the raw data of the sheet handed to other programs, as typed or picked (columns
// 0 to 7, 10 and 11; never the amounts): 复制原始数据 puts it on the clipboard as text, 原始数据到Excel
// writes the check table "工 程 项 目 数 据 核 对 表" into a new workbook. Neither changes the project.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// Every row from the heads row on, each after a CR LF: columns 0 to 2 each followed by two blanks,
// column 3, then "  [" column "]" for columns 4 to 6 and, on a norm row, 7, 10 and 11.
std::string RawDataText(core::QfroadApp& app);

// The word of column I of the check table for sheet row `row` ("已设置", "数×单", "已组合", …).
std::string RawDataStateWord(core::QfroadApp& app, int row);

void fzyssj_Click(core::QfroadApp& app);

}  // namespace sheet
