// apps/qfedit/grid_print.h — the data grid on paper: the preview that takes the grid's place with a
// page document of the title and one table of every grid cell, and printing that document without
// a printer dialog. No Qt.
#pragma once

#include <string_view>

namespace ui {
class PageDocument;
}

namespace qfedit {

class EditApp;

// A print the printer's queue refused, or that failed on the way to it (title 问题提示).
inline constexpr std::string_view kPrintFailed = "在打印数据时出错，请再试试。";

// Builds the page document of the open data set from the grid and the print settings.
void BuildGridDocument(EditApp& app, ui::PageDocument& document);
// 文件 > 预览: from the grid view the preview with a new document; from the preview the grid again.
void PreviewDataGrid(EditApp& app);
// 文件 > 打印: the preview command, then the document as last built on the current printer; the
// queue that took it in the status bar for a few seconds, a print that failed with kPrintFailed.
void PrintDataGrid(EditApp& app);

}  // namespace qfedit
