// project/frmzjbzx.h — the standard items dialog "增加标准项": fills an empty Part One (budget kinds)
// with the standard 项, 目 and 节 of a standard item list, or an empty chapter of a bill with the
// 节 and 小节 of the national bill template, down to the chosen level, in file order below the
// current row. The rows take the default level colours, whatever the display settings say. No Qt.
//
//   +- 选择项目节 -------------------+ +- 工程类别 -----+
//   | (o) 增加项  ( ) 增加目  ( ) 增加节 | | (o) 路线工程   |
//   +--------------------------------+ | ( ) 独立大桥   |
//                    [确定] [取消]      +----------------+
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kStandardItemsCaption = "增加标准项";
inline constexpr std::string_view kStandardItemsLoadFailed = "在加载增加标准项时出错。";
inline constexpr std::string_view kStandardItemsFailed = "在增加标准项时出错。";

class frmzjbzx : public ui::Form {
public:
    explicit frmzjbzx(core::QfroadApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton Option4{Frame2, "Option4"};
    ui::OptionButton Option5{Frame2, "Option5"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // The chapter of the current row in a bill: the second character of its Level1No as a number.
    std::int16_t ChapterDigit = 0;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();
    void Command2_Click();

    // What a line did: nothing, a row inserted, or the insertion refused (every later line would
    // meet the same refusal).
    enum class LineResult { Skipped, Inserted, Refused };
    // Splits a standard item list line into SplitFields 1 to 3 by the rule of fjwj.
    void Fjwjx(std::string_view line);
    // One standard item list line (budget kinds) and one bill template line.
    LineResult bzxgys(std::string_view line);
    LineResult bzxqd(std::string_view line);

private:
    core::QfroadApp& app_;

    // Inserts a row below the current row; -1 when refused.
    int InsertRow();
    void FinishRow(int row, bool bill);
};

// The file the dialog reads for the kind and works (empty for a kind without one).
std::filesystem::path StandardItemsFile(const core::QfroadApp& app, std::int16_t kind, bool bridge);

// Opens the dialog modally over the main window (bound to Command::frmzjbzx).
void ShowStandardItems(core::QfroadApp& app);

}  // namespace project
