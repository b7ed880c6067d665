// project/frmgclqd.h — the bill-of-quantities item picker "国内招标文件分项项目范本": the items of a
// chapter of the national bill template gnbfb3.dpp offered with check boxes, a keyword search over
// the whole template, and the chosen items inserted below the sheet's current row (节 numbers such
// as 101-1 into Level2No, 小节 numbers such as -a into Level3No). No Qt.
//
//   +- 选择章号 ---------------------------+ +- 选定的项目 ------+
//   | 选择章号 [Combo1 第100章  总则     v] | | List2 chosen      |
//   +--------------------------------------+ |  (double-click    |
//   +- 选择项目 ---------------------------+ |   removes)        |
//   | List1 candidates with check boxes    | |                   |
//   |  (List3 hidden: the search's scratch)| |                   |
//   +--------------------------------------+ +-------------------+
//   [查找] [Text1 keywords        ] [>][<]      [确定] [取消]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/pick_lists/boq_pick_lists.h"
#include "project/pick_lists/boq_picker_design.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kBillPickerLoadFailed = "在加载工程量清单项目时出错\r\n请先试试其他按钮";
inline constexpr std::string_view kBillSearchFailed = "在查找工程量清单数据时出错，请再试试。";        // 信息提示
inline constexpr std::string_view kBillNothingFound = "没有查到关于本信息的任何数据，请换数据试试。";  // 信息提示
inline constexpr std::string_view kBillAppendFailed = "在添加选择的项目时出错，请再试试。";            // 信息提示
inline constexpr std::string_view kBillInsertFailed = "在将选定的分项添加到表格时出错";
inline constexpr std::string_view kBillInsertFailedFreeTable = "请在表格中插入足够的行";
inline constexpr std::string_view kBelowUnitPriceBill =
    "本项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。";  // 问题提示

class frmgclqd : public ui::Form {
public:
    explicit frmgclqd(core::QfroadApp& app);

    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label1{Frame3, "Label1"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListBox List1{Frame2, "List1"};
    ui::ListBox List3{Frame2, "List3"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListBox List2{Frame1, "List2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // The template's lines as read, in file order.
    std::vector<std::string> TemplateLines;
    // The chapter digit found at opening (1 to 7).
    int ChapterDigit = 0;

    void Form_Load();
    void Form_Resize();
    void Combo1_Click();
    void Command3_Click();  // 查找
    void Command4_Click();  // the ticked candidates
    void Command5_Click();  // empties the chosen list
    void Command1_Click();  // 确定
    // The list protocol shared with the fee program's picker (the two lists, Text1, 取消, Esc).
    BoqPickLists& Lists() { return lists_; }

private:
    core::QfroadApp& app_;
    BoqPickLists lists_;

    std::string TemplatePath() const;
    void WarnMissingTemplate() const;
    // Inserts the chosen items; false when the first row could not be inserted.
    bool InsertItems();
};

// The chapter digit of a sheet row: the second character of Level1No, then the first of Level2No,
// then the first of Level3No (a later filled cell wins), each read as a number; 0 or above 7 gives 1.
int ChapterDigitOfRow(std::string_view level1, std::string_view level2, std::string_view level3);

// Opens the picker modally over the main window (bound to Command::frmgclqd).
void ShowBillItemPicker(core::QfroadApp& app);

}  // namespace project
