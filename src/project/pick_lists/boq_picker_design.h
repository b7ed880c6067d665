// project/pick_lists/boq_picker_design.h — the window both bill item pickers are built as, the main
// program's and the fee program's: the caption, the chapter chooser, the offered and the collected
// lists, the search box and 确定 and 取消, and how they follow the window's size. Each picker's form
// declares these controls under the same names (the main program's has two arrow buttons more) and
// hands in where its look differs. Depends on ui only.
//
//   +- 选择章号 ---------------------------+ +- 选定的项目 ------+
//   | 选择章号 [Combo1                   v] | | List2             |
//   +--------------------------------------+ |                   |
//   +- 选择项目 ---------------------------+ |                   |
//   | List1 (List3 hidden)                 | |                   |
//   +--------------------------------------+ +-------------------+
//   [查找] [Text1 keywords     ]  ...                [确定] [取消]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/resize_step.h"
#include "ui/types.h"

namespace project {

inline constexpr std::string_view kBoqPickerCaption = "国内招标文件分项项目范本";
inline constexpr std::string_view kBoqKeywordTip = "最多为3个关键词，空格分隔";

// The chapter texts of Combo1, chapter digit 1 to 7 (the text's second character).
const std::vector<std::string>& BillChapterTexts();

// Where the two pickers differ in their designed look.
struct BoqPickerLook {
    ui::StartUpPosition start;
    bool checkBoxes;              // List1 offers its lines with check boxes
    ui::Twips offeredHeight;      // Frame2, 选择项目
    ui::Twips collectedHeight;    // Frame1, 选定的项目
    ui::Twips buttonsTop;         // 查找, 确定 and 取消; the search box 45 lower
    ui::Twips searchWidth;        // Text1
};

// The designed look: each list fills its frame below the frame's caption (315 twips), List3 lies
// under List1.
template <class Picker>
void DesignBoqPicker(Picker& p, const BoqPickerLook& look) {
    p.SetCaption(std::string(kBoqPickerCaption));
    p.SetBorder(ui::BorderStyle::Sizable);
    p.SetMinButton(false);
    p.SetShowInTaskbar(false);
    p.SetStartPosition(look.start);
    p.SetKeyPreview(true);
    p.Move(0, 0, 9570, 5670);

    p.Frame3.Move(120, 60, 6380, 700);
    p.Frame3.SetCaption("选择章号");
    p.Label1.Move(120, 300, 975, 255);
    p.Label1.SetCaption("选择章号");
    p.Combo1.Move(1080, 260, 5180, 300);
    p.Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    p.Frame2.Move(120, 800, 6380, look.offeredHeight);
    p.Frame2.SetCaption("选择项目");
    p.List1.Move(100, 240, 6180, look.offeredHeight - 315);
    if (look.checkBoxes) p.List1.SetCheckBoxes(true);
    p.List1.SetToolTipText("请双击选定（在选择小节时，相应的节也应选取）");
    p.List3.Move(100, 240, 6180, look.offeredHeight - 315);
    p.Frame1.Move(6520, 60, 2930, look.collectedHeight);
    p.Frame1.SetCaption("选定的项目");
    p.List2.Move(100, 240, 2730, look.collectedHeight - 315);
    p.List2.SetToolTipText("双击为删除");
    p.Command3.Move(120, look.buttonsTop, 855, 375);
    p.Command3.SetCaption("查找");
    p.Text1.Move(1080, look.buttonsTop + 45, look.searchWidth, 300);
    p.Text1.SetBackColor(ui::colour::White);
    p.Text1.SetToolTipText(std::string(kBoqKeywordTip));
    p.Command1.Move(7320, look.buttonsTop, 975, 375);
    p.Command1.SetCaption("确定");
    p.Command2.Move(8395, look.buttonsTop, 975, 375);
    p.Command2.SetCaption("取消");
}

// The frames and lists follow the window's client area, 确定 and 取消 its right edge; the heights
// of the buttons and the search box are each picker's own.
template <class Picker>
void FitBoqPickerLists(Picker& p) {
    using ui::IfPositive;
    const double W = p.ScaleWidth();
    const double H = p.ScaleHeight();
    p.Frame3.SetWidth(static_cast<int>(W / 1.5));
    IfPositive(p.Frame3.Width() - 1200, [&](int v) { p.Combo1.SetWidth(v); });
    p.Frame2.SetWidth(p.Frame3.Width());
    IfPositive(p.Frame2.Width() - 200, [&](int v) { p.List1.SetWidth(v); });
    IfPositive(H - 1710, [&](int v) { p.Frame2.SetHeight(v); });
    IfPositive(p.Frame2.Height() - 315, [&](int v) { p.List1.SetHeight(v); });
    p.Frame1.SetLeft(p.Frame3.Width() + 140);
    IfPositive(W - p.Frame3.Width() - 300, [&](int v) { p.Frame1.SetWidth(v); });
    IfPositive(p.Frame1.Width() - 200, [&](int v) { p.List2.SetWidth(v); });
    IfPositive(H - 990, [&](int v) { p.Frame1.SetHeight(v); });
    IfPositive(p.Frame1.Height() - 315, [&](int v) { p.List2.SetHeight(v); });
    IfPositive(W - 2250, [&](int v) { p.Command1.SetLeft(v); });
    IfPositive(W - 1175, [&](int v) { p.Command2.SetLeft(v); });
}

}  // namespace project
