// apps/qffee/frmwjsx.h — "文件属性": the fee sheet's eighteen properties, its period count with the
// name of each period and the amount format, in two tabs. 确定 stores them in the module state,
// widens or narrows the sheet to the period count, titles the period columns and recomputes every
// item row. No Qt.
//
//   +- 文件属性 ---------------------------------+
//   | [属性] [各期名称]                            |
//   | 项  目  名  称 | ...                        |   VSFlexGrid1: labels | slots 1 to 18
//   | 总  共  期  数 | 15期        v              |   (row 15, row 16: lists that take typing)
//   | 金  额  位  数 | 2位         v              |
//   |                                    [确定]   |
//   +--------------------------------------------+
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace qffee {

class FeeApp;

inline constexpr std::string_view kPropertiesCaption = "文件属性";
inline constexpr std::string_view kPropertiesLoadFailed = "在启动文件属性时出错，请再试试。";
// The main window's message when the dialog cannot be shown.
inline constexpr std::string_view kPropertiesOpenFailed = "在启动工程属性时出错，请再试试。";
inline constexpr std::string_view kPeriodCountInvalid = "请输入正确的总共期数。";
inline constexpr std::string_view kPeriodCountTooLarge = "期数不能超过44期。";

// The rows of the property table that are more than free text.
inline constexpr int kPeriodCountRow = 15;
inline constexpr int kAmountFormatRow = 16;
// A fee file line holds 100 fields: 44 periods (99 columns) are the most a sheet may take.
inline constexpr int kMaxPeriods = 44;

class frmwjsx : public ui::Form {
public:
    explicit frmwjsx(FeeApp& app);

    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};  // the properties
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};  // the period names
    ui::CommandButton Command1{*this, "Command1"};       // 确定

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void Command1_Click();

private:
    FeeApp& app_;

    // The period-name table to rows rows (the head and one per period), numbered; the names of the
    // rows kept stay.
    void ResizeNameTable(int rows);
    // 确定's steps after the checks, for a sheet of cols columns; a failure stops them where it
    // happens.
    void StoreAndReshape(int cols);
};

// mnuFileProperties: the dialog, modal over the main window.
void ShowFileProperties(FeeApp& app);

}  // namespace qffee
