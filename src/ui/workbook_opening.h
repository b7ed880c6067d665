// ui/workbook_opening.h — an exported workbook written as a new file and handed to the desktop,
// as every program's "到Excel" does: the window repainted while the library writes the file, the
// desktop not waited for, and a workbook that nothing opens found by the user where the message
// says. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ui {

class UiServices;
class Workbook;
class WorkbookSaver;

// A workbook written but not opened (no program on the desktop takes the file) is no failure of
// the export: the message says that it was written, where, and that nothing was found to open it.
inline constexpr std::string_view kWorkbookWritten = "工作簿已写好，保存在：";
inline constexpr std::string_view kNoProgramToOpen = "没有找到能打开它的程序，请用电子表格程序打开这个文件。";
std::string NotOpenedMessage(const std::filesystem::path& file);

// Writes the workbook as a new file named stem, under the wait cursor with the screen repainted
// while it is written (the library writes the whole file at its close), then hands it to the
// desktop; the file's path. A write that fails is a base::Failure. When the desktop does not take
// the file, NotOpenedMessage shows with the information icon under title, once the desktop's tools
// have said so.
std::filesystem::path SaveAndOpenWorkbook(UiServices& ui, WorkbookSaver& saver, const Workbook& book,
                                          std::string_view stem, std::string_view title);

}  // namespace ui
