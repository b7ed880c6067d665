// platform/xlsx/xlsx_workbook.h — a ui::Workbook written as an .xlsx file through libxlsxwriter, and
// the saver that puts each workbook into a new private folder of the user's temporary folder. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/workbook.h"

namespace xlsx {

// Writes the workbook to path, which must not exist yet: every cell with its style (one format per
// distinct style and number format), merges, widths, heights, row and column defaults and the page
// set-up. A failure (a name or a text the format refuses, a file that cannot be written) is a
// base::Failure and leaves no file behind.
void WriteXlsx(const ui::Workbook& workbook, const std::filesystem::path& path);

// The margins a worksheet's page is written with, in points: its own (the spreadsheet's defaults
// where none is set), the bottom grown to hold the footer's line and the top giving that back, and
// on a landscape page without a header the header margin (and where the top margin is too small,
// the share of the left and right margins) that Gnumeric reads as the other suites do.
struct PageMargins {
    double left = 0, right = 0, top = 0, bottom = 0, header = 0, footer = 0;
};
PageMargins WrittenMargins(const ui::WorksheetPageSetup& page);

// A worksheet's name as a reference in a formula or a defined name writes it: as it is where it is a
// plain name (a letter or "_" first, then letters, digits, "_" and "." of ASCII only, and not a cell's
// address such as "A1" or "R1C1"), otherwise in apostrophes, its own apostrophes doubled: "1" gives
// "'1'", "第 1 页" "'第 1 页'", "O'Brien" "'O''Brien'".
std::string QuotedSheetName(std::string_view name);

// The running program's file name ("qffee"), kept to the characters of a plain file name; "qf"
// when it cannot be found.
std::string RunningProgramName();
// A new folder made with mkdtemp (mode 0700) in the user's temporary folder ($TMPDIR, else /tmp),
// named after the running program: "qffee-XXXXXX".
std::filesystem::path MakePrivateFolder();

class XlsxWorkbookSaver final : public ui::WorkbookSaver {
public:
    // Writes stem + ".xlsx" into a new private folder.
    std::filesystem::path SaveNew(const ui::Workbook& workbook, std::string_view stem) override;
};

}  // namespace xlsx
