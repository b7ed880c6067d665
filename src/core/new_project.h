// core/new_project.h — a new project: the open one replaced by an empty sheet of a chosen kind with
// its reserved rows and a freshly reset module state; the empty sheet of the current kind that the
// file reader and the recent files fall back on; and "恢复项目名称", which writes the standard
// numbers and names back into the reserved rows.
//
// Every entry point (menu 文件 > 新建, the main toolbar's button menu, the file tree, the wizard,
// the bill imports, start-up) sets NewProjectKind and calls Xjzjxm; the kinds come in the order
// 1, 2, 3, free table (88), 5, 6.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

class QfroadApp;

inline constexpr std::string_view kProgramCaption = "青枫公路造价";
inline constexpr std::string_view kNewProjectCaption = "青枫公路造价    [新文件]";
inline constexpr std::string_view kNewSheetFailedMessage = "在新建文件时出错";
inline constexpr std::string_view kNewProjectFailedMessage = "在新建预算时出错，请再试试。";
inline constexpr std::string_view kRestoreNamesQuestion = "本程序保留的项目名称，如经过修改现在将恢复，\r\n继续吗？";

// The row count of an empty sheet of a kind, head row included: 33 for budgets and estimates, 32
// for feasibility estimates, 28 for project proposals, 17 for bills of quantities. A Failure for
// any other kind.
int NewSheetRows(std::int16_t projectKind);
// The NewProjectKind of the item Menuxjwj(index): 1, 2, 3, 88, 5, 6 for items 1 to 6, 3 for any
// other index.
std::int16_t NewProjectKindOfItem(int index);

// 文件 > 新建 > item index: NewProjectKind from the item, then Xjzjxm. A failure around it shows
// kNewProjectFailedMessage.
void Menuxjwj_Click(QfroadApp& app, int index);

// Creates a new project of NewProjectKind: the save question first (Cancel, or a save that did not
// complete, leaves the open project as it is), then the empty sheet of the kind laid out, without
// a file and with the caption ending in "[新文件]". A failure ends it silently at that step.
void Xjzjxm(QfroadApp& app);

// Builds the empty sheet of the current ProjectKind: the state reset, the catalogue resources'
// names, units and base prices back to those read at start-up, the reserved rows with their ids,
// numbers, names, units, colours and alignments, the cursor on row 1. The caller sets ProjectKind
// before and runs Qdsbgsz after. A failure shows kNewSheetFailedMessage and ends it there.
void Qdxjwj(QfroadApp& app);

// 工具 > 恢复项目名称: asks, then writes the reserved rows back (Subrjbl) and marks the project
// changed. No answers nothing; a failure ends the command silently.
void cdfhysmc_Click(QfroadApp& app);

// Binds the commands of new projects and of the sheet layout to these routines in the app's
// command table.
void BindNewProjectCommands(QfroadApp& app);

}  // namespace core
