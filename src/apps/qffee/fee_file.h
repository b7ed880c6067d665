// apps/qffee/fee_file.h — the fee file *.qfe: the sheet, its period names and its properties as
// "|"-separated lines in code page 936 with CR LF; the writer and the reader by extension. The
// lines are cut by fee_file_lines.h and read by fee_file_reader.h; a text holding a line break or
// a "|" is stored escaped, in a file whose header says so with a fourth field "转义". No Qt.
//
//   [AA99000]|文件头|␠␠              (|转义 when the texts are escaped)
//   [AA99010]|表格数据|R|C          R = rows - 1, C = columns - 1
//   序号|章号|…|数量|金额           sheet rows 1 to R, columns 0 to C
//   …
//   [AA99020]|文件属性|PeriodNames
//   slot1|slot2|…|slot20
//   [AA99030]|单元格设置
//   [AA99040]|单元格其他
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qffee {

class FeeApp;

inline constexpr std::string_view kSaveFailed = "在保存文件时出错，请再试试。";
inline constexpr std::string_view kOpenFailed = "在打开文件时出错，请再试试。";
inline constexpr std::string_view kTooManyColumns = "表格的期数超过软件的设定（最多44期），请删除部分期数后再保存。";

// The lines the writer puts into the file for the sheet and state as they stand.
std::vector<std::string> FeeFileLines(const FeeApp& app);

// Saves the sheet to FeeFilePath, asking for a name first when it is empty (a name without an
// extension gets ".qfe"). True when the file was
// written; a cancelled dialog, a sheet of more than 100 columns or a failed write give false, with
// the changed mark and the file on disk as they were. After a failed write the sheet has no path,
// so that the next save asks for a name.
bool subbcwj(FeeApp& app);

// Reads the file FeeFilePath names into a new sheet: a fee file by ".qfe"/".QFE"; ".gqf"/".GQF" is
// the import of bill-of-quantities projects (importBoqProject); any other name, and a ".qfe" file
// without a table head, is no fee file: an unnamed new sheet and kOpenFailed. A missing file
// leaves a new sheet under its name; a file that fails part way leaves what was read under no
// name, with a message.
void subdkwj(FeeApp& app);

}  // namespace qffee
