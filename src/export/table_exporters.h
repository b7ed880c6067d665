// export/table_exporters.h — "到Excel" of the report window for the tables without an exporter of
// their own: dexcel20 (tables 01 to 12 but 08) and dexcel80 (every other such table). Each builds
// the whole report grid into a new workbook model in the worksheet form of its table, saves it as a
// new file and asks the desktop to open it. No Qt.
//
//   row 1      title, merged over the table's width
//   rows 2, 3  header lines at the left, the table number at the right
//   row 4 ...  the grid (head rows first), grid cell (r, c) at (r + offset, c + 1)
//   footer     sign-offs at the left and centre, the date at the right
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/failure.h"

namespace core {
class QfroadApp;
}
namespace preview {
class ReportWindowLink;
}
namespace reports {
class ReportTableRegistry;
}
namespace ui {
class Workbook;
struct DateTime;
}

namespace exports {

// The exporters' one failure message, with the information icon and "信息提示".
inline constexpr std::string_view kExportFailed = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。";

enum class TableExporter { Dexcel20, Dexcel80 };

// Builds the workbook of the table on show (CurrentReportTable) as the exporter writes it. A failing
// step throws base::Failure; what was built before it stays in book.
void BuildTableWorkbook(TableExporter exporter, const core::QfroadApp& app, preview::ReportWindowLink& window,
                        ui::Workbook& book);

// The whole export: the model, then a new file opened by the desktop. A failure while building shows
// the message after the part built has been saved and opened; a file that cannot be written or that
// the desktop does not take shows it too.
void dexcel20(core::QfroadApp& app, preview::ReportWindowLink& window);
void dexcel80(core::QfroadApp& app, preview::ReportWindowLink& window);

// The file name of an export without its extension: the table number and the clock,
// "01_20240506-100000".
std::string ExportFileStem(std::int16_t code, int year, int month, int day, int hour, int minute, int second);

// The stem of a file named from `name` and the clock: "原始数据_20240506-100000".
std::string FileStemAt(std::string_view name, const ui::DateTime& now);

// An export's whole course: build builds the workbook model (a failing step throws, what was built
// stays); the model is then saved as a new file named after CurrentReportTable and the clock and
// handed to the desktop (ui::SaveAndOpenWorkbook). A failure while building shows failureText after
// the part built has been saved and handed on; a file that cannot be written shows it too.
void ExportWorkbook(core::QfroadApp& app, const std::function<void(ui::Workbook&)>& build,
                    std::string_view failureText = kExportFailed);

// Puts dexcel20, dexcel80 and the exporters of the tables that print item by item into the
// registry for the report window's "到Excel".
void RegisterTableExporters(reports::ReportTableRegistry& registry);

}  // namespace exports
