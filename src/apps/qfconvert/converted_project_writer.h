// apps/qfconvert/converted_project_writer.h — the converter's output: the three grids written as a
// project file without header line, which the main program reads in its row layout of the earlier
// version. Code page 936, CR LF, fields at "|":
//
//   <one item line per written sheet row: 19 fields>
//   <31 reserved rows of a budget, or 9 of a bill of quantities, each 26 fields>
//   属性文件|<kind>
//   <properties line: 22 fields>
//   工料机单价| 1  /  <code>|<budget price> ...
//   费率文件  /  12 rate lines, two lines of zeros, 1,,, 1
//   自采材料| 0
//
// No Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfconvert/converter_state.h"
#include "ui/ui_services.h"

namespace ui {
class Grid;
}

namespace qfconvert {

class ConvertApp;

inline constexpr std::string_view kNoTargetMessage = "请先选择保存文件的位置，然后再点击转换。";
inline constexpr std::string_view kKindRefused = "只能保存预算或工程量清单项目。";
inline constexpr std::string_view kSaveFailed = "在保存转换后的数据文件时出错，请再试试。";
inline constexpr std::string_view kSaved = "项目文件保存完成，可以采用青枫造价软件打开。";
// Asked before an existing file is replaced, as the main program's save asks it.
inline constexpr std::string_view kOverwriteQuestion = ui::kOverwriteQuestion;

// The extension of the project files of the kind: ".gqf" for a bill of quantities, ".ggy" else.
std::string_view ProjectExtensionOf(std::int16_t kind);

// The lines of the file, and what the writing had to leave out or change.
struct ConvertedProjectText {
    std::vector<std::string> lines;
    // Characters of the grids' texts that would have split a field or a line ("|", line ends and
    // other control characters), each written as a blank.
    int replacedCharacters = 0;
    // First fields (of an item line or the properties line) that read as a section marker and were
    // written with a full-width blank in front.
    int markerTexts = 0;
    // Sheet rows whose norm number no line form takes.
    int rowsLeftOut = 0;
};

struct ConversionGrids {
    const ui::Grid& sheet;
    const ui::Grid& prices;
    const ui::Grid& rates;
};

// The file's lines for the grids, the source kind and the window state. The kind block is written
// for the kinds 1 and 3 only.
ConvertedProjectText ConvertedProjectLines(const ConversionGrids& grids, SourceKind source,
                                           const ConverterState& state);
// The same lines, each handed to line as it is made (a sheet of a million rows need not be held
// twice); the result's lines stay empty.
ConvertedProjectText ConvertedProjectLines(const ConversionGrids& grids, SourceKind source, const ConverterState& state,
                                           const std::function<void(const std::string& line)>& line);

// The step's text of the save, on the hint label: "正在保存 第 N 行".
std::string SavingStep(int line);

// writeConvertedProject, the click of "保存": checks the target and the kind, writes the file
// through a temporary one and tells the user. A target named without an extension gets the kind's
// (Text4 then shows the name written); an existing file is replaced only when the user says so.
// The lines are made and written as long work (the wait cursor, the window greyed and painted with
// the step on its hint label). Changes nothing else of the window.
void WriteConvertedProject(ConvertApp& app);

}  // namespace qfconvert
