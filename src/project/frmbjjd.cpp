/*
 * Edits the sheet row that CurrentRow points to. Form_Load copies its cells into the controls, and
 * Command1_Click checks the input, writes it back and then updates what depends on it: formulas,
 * rates, colours, the tree node and the fee switches. Rows with a norm number from 1000000 up also
 * have a fee class and six switches; the switches are kept as hidden data of the CombinationRecord
 * cell. Checks come before the first write, so rejected input leaves the sheet unchanged and the
 * dialog open.
 */
#include "project/frmbjjd.h"

#include <array>
#include <cmath>
#include <memory>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/formula_refresh.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/frmxmtj.h"
#include "sheet/tree_form.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr double kFirstNormCode = 1000000;
// First field of the switch record. Command1_Click writes it and Form_Load looks for it, so
// marker, separator and field order must change in both together.
constexpr std::string_view kFeeSwitchMarker = "222";
constexpr std::string_view kFeeSwitchSeparator = "┊";

constexpr std::string_view kUnits[] = {
    "km", "公里", "公路公里", "m",  "米",  "延米", "延长米", "m3", "立方米", "m2", "平方米", "kg",
    "t",  "吨",   "mm",       "cm", "dm",  "根",   "棵",     "个", "株",     "套", "座",     "孔",
    "组", "处",   "只",       "项", "部",  "道",   "总额",   "元", "百分比", "%",
};

constexpr ui::Twips kLabelTops[] = {160, 577, 994, 1411, 1828, 2245, 2662, 3080};

// Removes every bar before trimming, so "a|b" becomes "ab" and a box holding only bars counts as
// empty.
std::string WithoutBars(std::string_view s) { return text::Trim(text::Replace(s, "|", "")); }

}  // namespace

std::span<const std::string_view> NodeEditorUnits() { return kUnits; }

frmbjjd::frmbjjd(QfroadApp& app) : ui::Form("frmbjjd"), app_(app) {
    SetCaption(std::string(kNodeEditorCaption));
    MakeDialog();
    Move(0, 0, 5160, 5730);
    // A line of the Chinese font is 255 high: the labels' 180 would cut their captions.
    for (int i = 0; i < 8; ++i) Label1(i).Move(120, kLabelTops[i], 1600, 255);
    Text1(0).Move(1800, 120, 1695, 270);
    Text1(1).Move(1800, 527, 1695, 270);
    Text1(2).Move(1800, 934, 1695, 270);
    Text1(3).Move(1800, 1341, 3255, 270);
    Text1(4).Move(1800, 1748, 1665, 270);
    Label2.Move(3600, 1800, 1455, 255);
    Combo2.Move(1800, 2155, 3255, 300);
    // Lies over the left part of Combo2. This box, not the combo, supplies the unit that is saved,
    // which is why the combo's handlers copy their text into it.
    Text1(5).Move(1800, 2160, 855, 270);
    Text1(5).SetAlignment(ui::TextAlign::Center);
    Text1(6).Move(1800, 2592, 1695, 270);
    Combo1.Move(1800, 3000, 3255, 300);
    Frame1.Move(120, 3360, 4935, 1095);
    Frame1.SetCaption("费率数据");
    static constexpr std::string_view kSwitches[] = {"其他直接费", "现场经费", "间接费",
                                                     "施工技术装备费", "计划利润", "综合税金"};
    for (int i = 1; i <= 6; ++i) {
        // Three boxes to a row: i = 5 gives column 4 % 3 = 1, so left 120 + 1800 = 1920, and top
        // 720.
        Check(i).Move(120 + 1800 * ((i - 1) % 3), i <= 3 ? 360 : 720, 1695, 255);
        Check(i).SetCaption(std::string(kSwitches[i - 1]));
    }
    Frame2.Move(120, 4560, 4935, 615);
    Frame2.SetCaption("备注");
    Text1(7).Move(120, 240, 4695, 270);
    Command1.Move(3120, 5280, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(4080, 5280, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo2.Change = [this] { Combo2_Change(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// Gives the separate members an index, so that loops can pair control i with sheet column i. An
// index outside the range is a Failure.
ui::Label& frmbjjd::Label1(int i) {
    ui::Label* labels[] = {&Label1_0, &Label1_1, &Label1_2, &Label1_3, &Label1_4, &Label1_5, &Label1_6, &Label1_7};
    if (i < 0 || i > 7) throw base::Failure("Label1(" + std::to_string(i) + ")");
    return *labels[i];
}
ui::TextBox& frmbjjd::Text1(int i) {
    ui::TextBox* boxes[] = {&Text1_0, &Text1_1, &Text1_2, &Text1_3, &Text1_4, &Text1_5, &Text1_6, &Text1_7};
    if (i < 0 || i > 7) throw base::Failure("Text1(" + std::to_string(i) + ")");
    return *boxes[i];
}
// Counts from 1, unlike Label1 and Text1; switch i is field i + 1 of the stored record, after the
// marker.
ui::CheckBox& frmbjjd::Check(int i) {
    ui::CheckBox* boxes[] = {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6};
    if (i < 1 || i > 6) throw base::Failure("Check" + std::to_string(i));
    return *boxes[i - 1];
}

void frmbjjd::Form_Load() {
    ui::trap(app_.Ui(), kNodeEditorLoadFailed, [&] {
        ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = state.identity.CurrentRow;
        Text1(4).SetLocked(true);
        const double normNo = base::LenientNumber(sheet.Text(row, NormNo));
        if (normNo >= kFirstNormCode) {
            Combo1.Clear();
            // Blank names are skipped, so an entry's position need not equal its class number.
            // Saving therefore reads the class from the number in the chosen text.
            for (int k = 0; k <= 14; ++k) {
                const std::string& name = state.rates.FeeClassNames(k);
                if (!text::Trim(name).empty()) Combo1.AddItem(name);
            }
            Combo1.SetEnabled(true);
            Label2.SetVisible(true);
            Label2.SetCaption(sheet.Text(row, NormUnitSize) + sheet.Text(row, RowUnit) + "  " + sheet.Text(row, NormLibrary));
            Text1(4).SetToolTipText(std::string(kNormNoReadOnly));
        } else {
            Combo1.SetEnabled(false);
            Label2.SetVisible(false);
        }
        Combo2.Clear();
        for (std::string_view unit : kUnits) Combo2.AddItem(std::string(unit));
        Combo2.SetText(sheet.Text(row, RowUnit));
        // Relies on the sheet's first columns having the order of the controls. Boxes 0 to 6 show
        // columns 0 to 6, while label 7 stands beside Combo1 and box 7 holds the remark.
        for (int i = 0; i <= 7; ++i) Label1(i).SetCaption(sheet.Text(0, i));
        for (int i = 0; i <= 6; ++i) Text1(i).SetText(text::Trim(sheet.Text(row, i)));
        Text1(7).SetText(text::Trim(sheet.Text(row, Remark)));
        Combo1.SetText(sheet.Text(row, FeeClassText));
        if (normNo > 1000) {
            const std::string& data = sheet.CellData(row, CombinationRecord);
            for (int i = 1; i <= 6; ++i) Check(i).SetEnabled(true);
            // Data without the marker, such as an empty cell, means that all six fees apply; this
            // is also how Command1_Click stores the all-ticked state.
            if (base::LenientNumber(data) != 222) {
                for (int i = 1; i <= 6; ++i) Check(i).SetValue(ui::CheckBox::Checked);
            } else {
                SplitBuffers& split = state.split;
                split.SplitText[1] = text::Trim(data);
                SplitNormLineByBar(split, app_.Ui());
                // The marker is field 1, so the switches start at field 2. "222┊1┊0┊1┊1┊1┊1"
                // unticks only Check2.
                for (int i = 1; i <= 6; ++i)
                    Check(i).SetValue(static_cast<int>(base::LenientNumber(split.SplitField(i + 1))));
            }
        }
        if (normNo < 1000)
            for (int i = 1; i <= 6; ++i) Check(i).SetEnabled(false);
    });
}

void frmbjjd::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

// Typing and picking from the list arrive as separate events, and both have to reach Text1(5).
void frmbjjd::Combo2_Change() { Text1(5).SetText(text::Trim(Combo2.Text())); }
void frmbjjd::Combo2_Click() { Text1(5).SetText(text::Trim(Combo2.Text())); }

// Nothing needs undoing, since edits stay in the controls until Command1_Click writes them.
void frmbjjd::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmbjjd::Command1_Click() {
    ModPubVar& state = app_.State();
    frmzhuct& w = app_.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    // Tells a failure before the first cell write from one after it; only the latter has to mark
    // the project as modified.
    bool written = false;
    const bool done = ui::trap(app_.Ui(), kNodeEditorSaveFailed, [&] {
        const int row = state.identity.CurrentRow;
        // Cleaned before the checks, so the level count below sees the same texts that are later
        // written.
        for (int i = 0; i <= 7; ++i) Text1(i).SetText(WithoutBars(Text1(i).Text()));
        const std::string captions = Label1(0).Caption() + "、" + Label1(1).Caption() + "、" + Label1(2).Caption();
        int levels = 0;
        for (int i = 0; i <= 2; ++i)
            if (!Text1(i).Text().empty()) ++levels;
        // A row belongs to one level at most. The return leaves only the lambda: the dialog stays
        // open for correction and written is still false.
        if (levels >= 2) {
            app_.Ui().Problem(captions + "号不能同时存在，请重新编辑。");
            return;
        }
        if (base::LenientNumber(Text1(4).Text()) >= kFirstNormCode && levels > 0) {
            app_.Ui().Problem("本项为工程细目（定额），不能存在" + captions + "号，请重新编辑。");
            return;
        }
        // Both values are taken before the write loop, which rewrites the norm number cell too.
        const bool norm = base::LenientNumber(sheet.Text(row, NormNo)) >= kFirstNormCode;
        const double cellNormNo = base::LenientNumber(sheet.Text(row, NormNo));
        // The class is checked before any cell is written: a wrong one changes nothing.
        int feeClass = 0;
        if (norm) {
            const double value = base::LenientNumber(Combo1.Text());
            // The size is tested before the conversion to 16 bits, so an entry such as 40000
            // becomes -1 and is rejected by the range check instead of being converted.
            feeClass = std::abs(value) < 32768 ? base::ToInt16(value) : -1;
            if (feeClass < 0 || feeClass > 15) {
                app_.Ui().Problem(kWrongFeeClass);
                return;
            }
        }

        written = true;
        // Uses the column index as the box index, the same pairing as in Form_Load.
        for (int col = Level1No; col <= RowUnit; ++col) sheet.SetText(row, col, Text1(col).Text());
        // Compared as numbers, so "2.50" against "2.5" is no change and the formula survives. A
        // real change empties the formula first, as it would no longer match the typed quantity,
        // and then runs calc::Subsxjss.
        if (base::LenientNumber(sheet.Text(row, Quantity)) != base::LenientNumber(Text1(6).Text())) {
            sheet.SetText(row, QuantityFormula, "");
            sheet.SetText(row, Quantity, Text1(6).Text());
            calc::Subsxjss(app_);
        }
        if (norm) {
            // The loop above wrote the name without its indent, because Form_Load trims it; a norm
            // row gets the indent back here.
            sheet.SetText(row, RowName, state.identity.NormNameIndent + Text1(3).Text());
            sheet.SetText(row, FeeClassText, Combo1.Text());
            sheet.SetText(row, OtherDirectRate, base::SpacedNumber(state.rates.CompositeRates(feeClass, 1)));
            sheet.SetText(row, SiteRate, base::SpacedNumber(state.rates.CompositeRates(feeClass, 2)));
            sheet.SetText(row, IndirectRate, base::SpacedNumber(state.rates.CompositeRates(feeClass, 3)));
            // Class 0 stands for no class: its rates are written like those of any other class,
            // but the class cell ends up empty.
            if (feeClass == 0) sheet.SetText(row, FeeClassText, "");
        }
        const DisplayOptions& d = state.display;
        // Read from the cells after the write, so the look follows the new numbers. As only one
        // level can be filled, at most one of the three looks applies.
        const bool level1 = !sheet.Text(row, Level1No).empty();
        const bool level2 = base::LenientNumber(sheet.Text(row, Level2No)) != 0;
        const bool level3 = !sheet.Text(row, Level3No).empty();
        for (int col = 0; col < sheet.Cols(); ++col) {
            const auto look = [&](std::int32_t colour, std::int16_t align) {
                sheet.SetCellForeColor(ui::CellRange(row, col), static_cast<ui::Colour>(colour));
                if (col == RowName) sheet.SetCellAlignment(ui::CellRange(row, col), static_cast<ui::Alignment>(align));
            };
            if (level1) look(d.Level1Color, d.Level1Align);
            if (level2) look(d.Level2Color, d.Level2Align);
            if (level3) look(d.Level3Color, d.Level3Align);
        }
        // A row without level numbers keeps its colours; only the alignment of its name is reset.
        if (sheet.Text(row, Level1No).empty() && sheet.Text(row, Level2No).empty() && sheet.Text(row, Level3No).empty())
            sheet.SetCellAlignment(ui::CellRange(row, RowName), ui::AlignLeftCenter);
        // Expects the selected node to be the one of the edited row. If none is selected, the
        // Failure comes after the cells were written, and the written flag then still marks the
        // project as modified.
        if (w.TreeView4.Visible()) {
            ui::TreeNode* node = w.TreeView4.SelectedItem();
            if (node == nullptr) throw base::Failure("the tree form has no selected node");
            std::string nodeText = sheet::NodeTextOfRow(app_, row);
            // A row without numbers and without a norm: its three empty numbers, then the blank.
            if (!norm && !level1 && sheet.Text(row, Level2No).empty() && !level3) nodeText = " " + nodeText;
            node->SetText(nodeText);
        }
        if (cellNormNo > kFirstNormCode) {
            bool allTicked = true;
            std::string switches(kFeeSwitchMarker);
            for (int i = 1; i <= 6; ++i) {
                const bool on = Check(i).Value() == ui::CheckBox::Checked;
                allTicked = allTicked && on;
                switches += std::string(kFeeSwitchSeparator) + (on ? "1" : "0");
            }
            // With all boxes ticked the data is emptied, which Form_Load reads as all on. With
            // only Check2 off it becomes "222┊1┊0┊1┊1┊1┊1".
            sheet.SetCellData(ui::CellRange(row, CombinationRecord), allTicked ? std::string() : switches);
        }
        sheet.SetText(row, Remark, Text1(7).Text());
        state.identity.ProjectModified = 1;
        // Last step inside the trap, so a failure in any step before it keeps the dialog open with
        // the user's input.
        UnloadForm();
    });
    // A write-back that failed after its first cell still leaves a changed project to save.
    if (!done && written) state.identity.ProjectModified = 1;
}

// The binding keeps a reference to app, which must outlive it. Each call builds a new dialog, and
// one still loaded after the modal call is unloaded before it is destroyed.
void BindNodeEditor(QfroadApp& app) {
    app.Commands().Bind(Command::frmbjjd, [&app] {
        auto dialog = std::make_unique<frmbjjd>(app);
        app.Ui().ShowModal(*dialog, &app.Main());
        if (dialog->Loaded()) dialog->UnloadForm();
    });
}

}  // namespace project
