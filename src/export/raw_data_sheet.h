// export/raw_data_sheet.h — 原始数据到Excel: the raw data of the project sheet (the identifying
// columns, unit, quantity, fee class, norm state and book of every row, never the amounts) as the
// printable check table "工 程 项 目 数 据 核 对 表" in a new workbook, which the desktop opens. The
// project does not change. No Qt.
#pragma once

namespace core {
class QfroadApp;
}
namespace ui {
class Workbook;
}

namespace exports {

// The check table as the first worksheet of book. Sheet row r lands on worksheet row r + 4.
void BuildRawDataCheckSheet(core::QfroadApp& app, ui::Workbook& book);

// The menu item: the check table written and opened; any failure shows
// "打印到EXCE出错，因EXCEL版本问题或打印机未安装。" (问题提示).
void dyyssj_Click(core::QfroadApp& app);

// Binds dyyssj_Click.
void BindRawDataExport(core::QfroadApp& app);

}  // namespace exports
