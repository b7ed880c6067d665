#include "apps/qffee/frmwjsx.h"

#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_period_titles.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;

constexpr int kPropertyRows = 18;
constexpr int kValueCol = 1;
constexpr int kNameCol = 1;
// Slot n in row n - 1; the last row has no label. The blanks spread the labels to one width.
constexpr const char* kLabels[kPropertyRows - 1] = {
    "项  目  名  称", "合  同  段  号", "标  段  简  称", "里  程  桩  号", "合同段长度(Km)", "合  同  金  额",
    "合  同  工  期", "建设或业主单位", "监  理  单  位", "承    包    人", "编    制    人", "复    核    人",
    "编  制  日  期", "开  工  日  期", "竣  工  日  期", "总  共  期  数", "金  额  位  数"};
// The lists begin with "|": the user may type a text of his own as well.
constexpr std::string_view kAmountFormats = "|0位|1位|2位|3位|4位|任意位";

std::string PeriodCountList() {
    std::string list;
    for (int n = 1; n <= 20; ++n) list += "|" + std::to_string(n) + "期";
    return list;
}

// The whole count of periods a typed count gives: a fraction rounds to the nearest, a half to the
// even one, so that the name table and the sheet's columns hold the same periods ("3.5期" is 4).
int WholePeriods(double typed) { return base::ToInt32(typed); }

// The period count the sheet's columns hold.
int SheetPeriods(const ui::Grid& sheet) { return (sheet.Cols() - 11) / 2; }

}  // namespace

frmwjsx::frmwjsx(FeeApp& app) : ui::Form("frmwjsx"), app_(app) {
    SetCaption(std::string(kPropertiesCaption));
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 5370, 6900);

    SSTab1.Move(120, 120, 5040, 5940);
    SSTab1.SetTabsPerRow(2);
    SSTab1.SetTabs(2);
    SSTab1.SetTabCaption(0, "属性");
    SSTab1.SetTabCaption(1, "各期名称");
    SSTab1.SetTab(0);
    // Room for the 18 rows and both columns without scroll bars.
    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2}) grid->Move(90, 420, 4860, 5430);

    VSFlexGrid1.SetRows(kPropertyRows);
    VSFlexGrid1.SetCols(2);
    VSFlexGrid1.SetFixedRows(0);
    VSFlexGrid1.SetFixedCols(1);
    VSFlexGrid1.SetRowHeightMin(280);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);

    VSFlexGrid2.SetRows(1);
    VSFlexGrid2.SetCols(2);
    VSFlexGrid2.SetFixedRows(1);
    VSFlexGrid2.SetFixedCols(1);
    VSFlexGrid2.SetEditable(ui::GridEditable::KeyboardMouse);

    Command1.Move(4185, 6150, 975, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmwjsx::Form_Load() {
    ui::trap(app_.Ui(), kPropertiesLoadFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const FeeModuleState& state = app_.State();
        // 1. The labels, the widths and the alignments.
        for (int r = 0; r < kPropertyRows - 1; ++r) VSFlexGrid1.SetText(r, 0, kLabels[r]);
        VSFlexGrid1.SetColWidth(0, 1600);
        VSFlexGrid1.SetColWidth(1, 2800);
        VSFlexGrid1.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid1.SetColAlignment(1, ui::AlignCenterCenter);
        // 2-3. The slots as stored; an empty amount format shows the default.
        for (int r = 0; r < kPropertyRows; ++r) VSFlexGrid1.SetText(r, kValueCol, state.FeeFileProperties[r + 1]);
        if (text::Trim(state.FeeFileProperties[kAmountDecimalsSlot]).empty())
            VSFlexGrid1.SetText(kAmountFormatRow, kValueCol, "2位");
        // 4. The count the sheet holds, not the text last confirmed.
        VSFlexGrid1.SetText(kPeriodCountRow, kValueCol, std::to_string(SheetPeriods(app_.Sheet())) + "期");
        // 5. The name table, numbered.
        const int periods = static_cast<int>(base::LenientNumber(VSFlexGrid1.Text(kPeriodCountRow, kValueCol)));
        VSFlexGrid2.SetRows(periods + 1);
        VSFlexGrid2.SetText(0, 0, "期号");
        VSFlexGrid2.SetText(0, 1, "各 期 名 称");
        VSFlexGrid2.SetColWidth(0, 600);
        VSFlexGrid2.SetColWidth(1, 3600);
        VSFlexGrid2.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid2.SetColAlignment(1, ui::AlignCenterCenter);
        for (int n = 1; n <= periods; ++n) VSFlexGrid2.SetText(n, 0, std::to_string(n));
        // 6. The names: the defaults, or the stored ones in their places.
        const PeriodTitles titles(state.PeriodNames);
        for (int n = 1; n <= periods; ++n) VSFlexGrid2.SetText(n, kNameCol, titles.Of(n));
    });
}

void frmwjsx::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { UnloadForm(); });
}

void frmwjsx::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        if (row == kPeriodCountRow) VSFlexGrid1.SetComboList(PeriodCountList());
        else if (row == kAmountFormatRow) VSFlexGrid1.SetComboList(std::string(kAmountFormats));
        else VSFlexGrid1.SetComboList("");
    });
}

void frmwjsx::ResizeNameTable(int rows) {
    VSFlexGrid2.SetRows(rows);
    for (int n = 1; n < rows; ++n) VSFlexGrid2.SetText(n, 0, std::to_string(n));
}

void frmwjsx::VSFlexGrid1_AfterEdit(int row, int) {
    ui::trapSilently(app_.Ui(), [&] {
        if (row != kPeriodCountRow) return;
        const double count = base::LenientNumber(VSFlexGrid1.Text(kPeriodCountRow, kValueCol));
        // A count the table cannot take leaves it as it is; 确定 refuses such a count.
        if (count < 0 || count > kMaxPeriods) return;
        ResizeNameTable(WholePeriods(count) + 1);
    });
}

void frmwjsx::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Nothing is stored before the count is known to be one the sheet and its file can take.
        const double typed = base::LenientNumber(VSFlexGrid1.Text(kPeriodCountRow, kValueCol));
        if (typed < 1) {
            app_.Ui().Inform(kPeriodCountInvalid);
            return;
        }
        if (typed > kMaxPeriods) {
            app_.Ui().Inform(kPeriodCountTooLarge);
            return;
        }
        // Rounded before the columns are counted: a half period would leave a quantity column
        // without its amount.
        StoreAndReshape(2 * WholePeriods(typed) + 11);
    });
}

void frmwjsx::StoreAndReshape(int cols) {
    FeeModuleState& state = app_.State();
    ui::Grid& sheet = app_.Sheet();
    // 1-2. The slots (a "|" would end its field in the file) and the amount format.
    for (int r = 0; r < kPropertyRows; ++r)
        state.FeeFileProperties[r + 1] = WithoutFieldSeparator(VSFlexGrid1.Text(r, kValueCol));
    state.AmountDecimals = AmountDecimalsOf(text::Trim(state.FeeFileProperties[kAmountDecimalsSlot]));
    // 3. The columns kept in place: the pair after the last period becomes the totals; added
    // periods start empty, the old totals' pair among them.
    const int oldCols = sheet.Cols();
    {
        ui::GridBatch batch(sheet);
        sheet.SetCols(cols);
        if (cols > oldCols)
            for (int c = oldCols - 2; c < cols; ++c)
                for (int r = kHeadingRows; r < sheet.Rows(); ++r) sheet.SetText(r, c, "");
        // 4. The period titles; a table shorter than the periods ends 确定 here.
        for (int k = 1; k <= (cols - 11) / 2; ++k) {
            if (k >= VSFlexGrid2.Rows()) throw base::Failure("the period-name table is shorter than the sheet's periods");
            const std::string name = PeriodNameForList(text::Trim(VSFlexGrid2.Text(k, kNameCol)));
            const int q = FirstPeriodColumn + 2 * (k - 1);
            sheet.SetText(0, q, name);
            sheet.SetText(0, q + 1, name);
            sheet.SetText(1, q, "数量");
            sheet.SetText(1, q + 1, "金额");
        }
        // 5. The names in their places, an empty one between two commas.
        std::string names;
        for (int n = 1; n < VSFlexGrid2.Rows(); ++n) {
            if (n > 1) names += ",";
            names += PeriodNameForList(text::Trim(VSFlexGrid2.Text(n, kNameCol)));
        }
        state.PeriodNames = names;
        // 6-7. The totals' heads; the period and total columns centred.
        sheet.SetText(0, cols - 2, "合计");
        sheet.SetText(0, cols - 1, "合计");
        sheet.SetText(1, cols - 2, "数量");
        sheet.SetText(1, cols - 1, "金额");
        for (int c = FirstPeriodColumn; c < cols; ++c) sheet.SetColAlignment(c, ui::AlignCenterCenter);
    }
    // 8-9.
    sunbghjjs(app_);
    MarkFeeSheetChanged(app_);
    UnloadForm();
}

void ShowFileProperties(FeeApp& app) {
    ui::trap(app.Ui(), kPropertiesOpenFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        frmwjsx dialog(app);
        app.Ui().ShowModal(dialog, &app.Main());
    });
}

}  // namespace qffee
