#include "apps/qffee/frmbjjd.h"

#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;

constexpr std::string_view kUnits[] = {
    "km", "公里", "公路公里", "m",  "米",  "延米", "延长米", "m3", "立方米", "m2", "平方米", "kg",
    "t",  "吨",   "mm",       "cm", "dm",  "根",   "棵",     "个", "株",     "套", "座",     "孔",
    "组", "处",   "只",       "项", "部",  "道",   "总额",   "元", "百分比", "%",
};
constexpr int kFields = 8;
constexpr int kUnitField = 4;
constexpr ui::Twips kFieldWidths[kFields] = {1695, 1695, 1695, 3255, 1665, 1695, 1695, 1695};

// The text colour of columns 0 to the last and the alignment of the name cell, by the level.
void ApplyNodeLooks(ui::Grid& sheet, const FeeModuleState& state, int row, int level) {
    const LevelLooks looks = LevelLooksOf(state, level);
    sheet.SetCellForeColor({row, 0, row, sheet.Cols() - 1}, looks.colour);
    sheet.SetCellAlignment({row, ItemNameColumn}, looks.alignment);
}

}  // namespace

std::span<const std::string_view> FeeNodeUnits() { return kUnits; }

frmbjjd::frmbjjd(FeeApp& app) : ui::Form("frmbjjd"), app_(app) {
    SetCaption(std::string(kNodeCaption));
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    // Taller than the labels alone need: the buttons stand below the last field.
    Move(0, 0, 5160, 4905);
    for (int i = 0; i < kFields; ++i) {
        const ui::Twips top = 120 + 480 * i;
        Label1(i).Move(120, top + 15, 1600, 255);
        Text1(i).Move(1800, top, kFieldWidths[i], 270);
    }
    // The list is wider than the unit field: its arrow shows beside the field, which stays the one
    // that is typed into and written back.
    Combo2.Move(1800, 120 + 480 * kUnitField - 15, 3255, 300);
    Command1.Move(2880, 3960, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(3960, 3960, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

ui::Label& frmbjjd::Label1(int i) {
    ui::Label* labels[] = {&Label1_0, &Label1_1, &Label1_2, &Label1_3, &Label1_4, &Label1_5, &Label1_6, &Label1_7};
    if (i < 0 || i >= kFields) throw base::Failure("Label1(" + std::to_string(i) + ")");
    return *labels[i];
}

ui::TextBox& frmbjjd::Text1(int i) {
    ui::TextBox* boxes[] = {&Text1_0, &Text1_1, &Text1_2, &Text1_3, &Text1_4, &Text1_5, &Text1_6, &Text1_7};
    if (i < 0 || i >= kFields) throw base::Failure("Text1(" + std::to_string(i) + ")");
    return *boxes[i];
}

void frmbjjd::Form_Load() {
    ui::trap(app_.Ui(), kNodeLoadFailed, [&] {
        const ui::Grid& sheet = app_.Sheet();
        row_ = sheet.Row();
        Combo2.Clear();
        for (std::string_view unit : kUnits) Combo2.AddItem(std::string(unit));
        for (int i = 0; i < kFields; ++i) {
            Label1(i).SetCaption(sheet.Text(1, i + 1));
            Text1(i).SetText(text::Trim(sheet.Text(row_, i + 1)));
        }
        Combo2.SetText(Text1(kUnitField).Text());
    });
}

void frmbjjd::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

void frmbjjd::Combo2_Click() {
    ui::trapSilently(app_.Ui(), [&] { Text1(kUnitField).SetText(text::Trim(Combo2.Text())); });
}

void frmbjjd::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmbjjd::Command1_Click() {
    const FeeModuleState& state = app_.State();
    ui::Grid& sheet = app_.Sheet();
    bool written = false;
    const bool done = ui::trap(app_.Ui(), kNodeSaveFailed, [&] {
        int numbers = 0;
        for (int i = 0; i <= 2; ++i)
            if (!Text1(i).Text().empty()) ++numbers;
        if (numbers >= 2) {
            app_.Ui().Problem(Label1(0).Caption() + "、" + Label1(1).Caption() + "、" + Label1(2).Caption() +
                              "号不能同时存在，请重新编辑。");
            return;
        }
        // As typed; a "|" would end the cell's field in the fee file.
        written = true;
        for (int i = 0; i <= 6; ++i) sheet.SetText(row_, i + 1, WithoutFieldSeparator(Text1(i).Text()));
        const bool chapter = !sheet.Text(row_, ChapterNoColumn).empty();
        const bool section = base::LenientNumber(sheet.Text(row_, SectionNoColumn)) != 0;
        const bool subSection = !sheet.Text(row_, SubSectionNoColumn).empty();
        if (chapter) ApplyNodeLooks(sheet, state, row_, ChapterLevel);
        if (section) ApplyNodeLooks(sheet, state, row_, SectionLevel);
        if (subSection) {
            ApplyNodeLooks(sheet, state, row_, SubSectionLevel);
            sheet.SetText(row_, ItemNameColumn, text::Trim(sheet.Text(row_, ItemNameColumn)));
        }
        if (!chapter && sheet.Text(row_, SectionNoColumn).empty() && !subSection)
            sheet.SetCellAlignment({row_, ItemNameColumn}, ui::AlignLeftCenter);
        MarkFeeSheetChanged(app_);
        UnloadForm();
    });
    // Cells written before a failure still leave a changed sheet to save.
    if (!done && written) MarkFeeSheetChanged(app_);
}

void ShowFeeNodeEditor(FeeApp& app) {
    ui::trap(app.Ui(), kNodeOpenFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        frmbjjd editor(app);
        app.Ui().ShowModal(editor, &app.Main());
    });
}

}  // namespace qffee
