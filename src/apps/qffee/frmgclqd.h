// apps/qffee/frmgclqd.h — the fee program's bill-item picker "国内招标文件分项项目范本": the lines of
// one chapter of the bill template gnbfb3.dpp or of a keyword search, collected into a second list
// and written below the sheet's current row as numbered rows (节号 or 小节号, name, unit). The two
// lists, the search box, 取消 and Esc follow the list protocol both programs' pickers share, and the
// window is drawn from their shared design. No Qt.
//
//   +- 选择章号 ---------------------------+ +- 选定的项目 ------+
//   | 选择章号 [Combo1 第100章  总则     v] | | List2 collected   |
//   +--------------------------------------+ |  (double-click    |
//   +- 选择项目 ---------------------------+ |   removes)        |
//   | List1 offered (List3 hidden)         | |                   |
//   +--------------------------------------+ +-------------------+
//   [查找] [Text1 keywords            ]              [确定] [取消]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/pick_lists/boq_pick_lists.h"
#include "project/pick_lists/boq_picker_design.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace qffee {

class FeeApp;

inline constexpr std::string_view kPickerLoadFailed = "在加载工程量清单项目时出错\r\n请先试试其他按钮";  // 问题提示
inline constexpr std::string_view kPickerSearchFailed = "在查找工程量清单数据时出错，请再试试。";  // 信息提示
inline constexpr std::string_view kPickerNothingFound = "没有查到关于本信息的任何数据，请换数据试试。";  // 信息提示
inline constexpr std::string_view kPickerInsertFailed = "在将选定的分项添加到表格时出错，请再试试。";  // 问题提示
// The main window's message when the picker cannot be shown.
inline constexpr std::string_view kPickerOpenFailed = "在启动添加清单窗体时出错，请再试试。";

// An item line cut into number, name and unit: with the blanks at b1 < … < bk, the number is the
// text before b1, the name the text between b1 and bk and the unit the text after bk, cut to
// bk − b1 − 1 characters; each trimmed. No blank: three empty parts; one blank: the number alone.
struct ItemLineParts {
    std::string number;
    std::string name;
    std::string unit;
};
ItemLineParts fjwjqd(std::string_view line);

class frmgclqd : public ui::Form {
public:
    explicit frmgclqd(FeeApp& app);

    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label1{Frame3, "Label1"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListBox List1{Frame2, "List1"};
    ui::ListBox List3{Frame2, "List3"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListBox List2{Frame1, "List2"};
    ui::CommandButton Command3{*this, "Command3"};  // 查找
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command2{*this, "Command2"};  // 取消

    // The template's lines as read at the opening, in file order, untrimmed.
    std::vector<std::string> TemplateLines;

    void Form_Load();
    void Form_Resize();
    void Combo1_Click();
    void Command3_Click();
    void Command1_Click();
    project::BoqPickLists& Lists() { return lists_; }

private:
    FeeApp& app_;
    project::BoqPickLists lists_;

    std::string TemplatePath() const;
    void WarnMissingTemplate();
    // List1 := the lines from the first one that begins with digit up to the next chapter heading;
    // false when no line begins with it.
    bool ListChapter(char digit);
};

// muntjqd: the picker, modal over the main window.
void ShowFeeItemPicker(FeeApp& app);

}  // namespace qffee
