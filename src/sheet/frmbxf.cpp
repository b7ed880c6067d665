#include "sheet/frmbxf.h"

#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/insurance_records.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

const char* const kContingencyBases[6] = {
    "1) 不可预见费总额      (元)", "2) 清单合计减暂定金     (%)", "3) 各章清单合计         (%)",
    "4) 清单合计＋计日工     (%)", "5) 清单＋暂定金＋计日工 (%)", "6) 清单－暂定金＋计日工 (%)"};

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kAllRiskState = 8001;
constexpr double kLiabilityState = 8002;
constexpr double kContingencyRowId = 15;
constexpr const char* kSetNote = "已设置";

// The defaults offered until the settings have been confirmed once.
constexpr const char* kDefaultAllRiskRate = "3";
constexpr const char* kDefaultInsuredAmount = "1000000";
constexpr const char* kDefaultLiabilityRate = "5";

double Number(const ui::Grid& sheet, int row, int col) { return LenientNumber(sheet.Text(row, col)); }

void PlaceLine(ui::Frame& line, ui::Twips top) { line.Move(120, top, 4395, 30); }

}  // namespace

frmbxf::frmbxf(core::QfroadApp& app) : ui::Form("frmbxf"), app_(app) {
    SetCaption("保险费设置");
    MakeDialog();
    Move(0, 0, 4740, 4470);
    Label1.Move(120, 120, 1695, 255);
    Label1.SetCaption("工程一切险");
    PlaceLine(Line1, 390);
    Label2.Move(1200, 540, 1455, 255);
    Label2.SetCaption("保险费率（‰）");
    Text1.Move(2760, 480, 1695, 300);
    Label3.Move(120, 960, 1695, 255);
    Label3.SetCaption("第三者责任险");
    PlaceLine(Line2, 1230);
    Label4.Move(1200, 1380, 1455, 255);
    Label4.SetCaption("投保金额（元）");
    Text2.Move(2760, 1320, 1695, 300);
    Label5.Move(1200, 1980, 1455, 255);
    Label5.SetCaption("保险费率（‰）");
    Text3.Move(2760, 1920, 1695, 300);
    Label6.Move(120, 2280, 1695, 255);
    Label6.SetCaption("不可预见费");
    PlaceLine(Line3, 2550);
    Combo1.Move(1320, 2640, 3135, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Text4.Move(2760, 3240, 1695, 300);
    PlaceLine(Line4, 3780);
    Command2.Move(120, 3960, 975, 375);
    Command2.SetCaption("清除");
    Command2.SetToolTipText("清除费用设置");
    Command1.Move(3600, 3960, 975, 375);
    Command1.SetCaption("确定");
    Text1.SetAlignment(ui::TextAlign::Center);

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmbxf::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        Combo1.Clear();
        for (const char* base : kContingencyBases) Combo1.AddItem(base);
        Combo1.SetText(kContingencyBases[0]);
        if (app_.State().otherCosts.InsuranceConfirmed == 0) {
            Text1.SetText(kDefaultAllRiskRate);
            Text2.SetText(kDefaultInsuredAmount);
            Text3.SetText(kDefaultLiabilityRate);
            Text4.SetText({});
            return;
        }
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        int contingency = -1;
        for (int r = 1; r < sheet.Rows() && contingency < 0; ++r) {
            const double state = Number(sheet, r, core::AdjustState);
            if (state == kAllRiskState) Text1.SetText(Trim(sheet.Text(r, core::Quantity)));
            if (state == kLiabilityState && !sheet.Text(r, core::Quantity).empty()) {
                if (const auto parts = core::SplitLiabilityQuantity(sheet.Text(r, core::Quantity))) {
                    Text2.SetText(Trim(parts->insuredAmount));
                    Text3.SetText(Trim(parts->rate));
                }
            }
            if (Number(sheet, r, core::RowId) == kContingencyRowId) contingency = r;
        }
        if (contingency < 0) return;
        core::SplitBuffers& split = app_.State().split;
        split.SplitText[1] = sheet.Text(contingency, core::AdjustState);
        core::SplitNormLine(split);
        const double option = LenientNumber(split.SplitFields[1]);
        if (option < 1) return;
        Combo1.SetListIndex(base::ToInt16(option) - 1);
        Text4.SetText(base::ShortNumber(LenientNumber(split.SplitFields[2])));
    });
}

void frmbxf::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { ui::trapSilently(app_.Ui(), [&] { UnloadForm(); }); });
}

void frmbxf::Combo1_Click() {
    // A new base takes its value afresh, in its own unit.
    ui::trapSilently(app_.Ui(), [&] {
        Text4.SetText({});
        Text4.SetFocus();
    });
}

void frmbxf::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const double option = LenientNumber(Combo1.Text());
        {
            ui::GridBatch batch(sheet);
            for (int r = 1; r < sheet.Rows(); ++r) {
                const double state = Number(sheet, r, core::AdjustState);
                if (state == kAllRiskState) {
                    sheet.SetText(r, core::Quantity, Text1.Text());
                } else if (state == kLiabilityState) {
                    sheet.SetText(r, core::Quantity, core::LiabilityQuantityText(Text2.Text(), Text3.Text()));
                    sheet.SetText(r, core::ConstructionCost,
                                  base::ShortNumber(LenientNumber(Text2.Text()) * LenientNumber(Text3.Text()) / 1000));
                } else if (Number(sheet, r, core::RowId) == kContingencyRowId && option >= 1) {
                    sheet.SetText(r, core::AdjustState, core::ContingencyBaseText(option, Text4.Text()));
                    sheet.SetText(r, core::AdjustNote, kSetNote);
                }
            }
        }
        app_.State().otherCosts.InsuranceConfirmed = 1;
        app_.State().identity.ProjectModified = 1;
        UnloadForm();
    });
}

void frmbxf::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const double option = LenientNumber(Combo1.Text());
        {
            ui::GridBatch batch(sheet);
            for (int r = 1; r < sheet.Rows(); ++r) {
                const double state = Number(sheet, r, core::AdjustState);
                if (state == kAllRiskState) {
                    sheet.SetText(r, core::Quantity, "");
                } else if (state == kLiabilityState) {
                    sheet.SetText(r, core::Quantity, "");
                    sheet.SetText(r, core::ConstructionCost, "");
                } else if (Number(sheet, r, core::RowId) == kContingencyRowId && option >= 1) {
                    sheet.SetText(r, core::AdjustState, "");
                    sheet.SetText(r, core::AdjustNote, "");
                }
            }
        }
        app_.State().otherCosts.InsuranceConfirmed = 0;
        app_.State().identity.ProjectModified = 1;
        UnloadForm();
    });
}

void BindInsuranceSettings(core::QfroadApp& app) {
    app.Commands().Bind(core::Command::frmbxf, [&app] {
        frmbxf dialog(app);
        core::ShowCommandWindow(app, dialog);
    });
}

}  // namespace sheet
