/*
 * Lets the user pick a location and, for each setting row, an option and a coefficient, and turns
 * them into rates in the grid of the fee-rate window behind target_. LoadSteps builds the grid
 * with defaults and lays the choices stored in the rate model over them. Picking a location fills
 * the region rows and fetches the climate notes, which a click on row 1 or 2 shows; a click on row
 * 10 opens the mileage calculator. Apply gathers the grid, fills the target and stores the choices
 * as text; Cancel and Escape do not write to the project.
 */
#include "fees/frmflszj.h"

#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "fees/distance_bracket_rule.h"
#include "fees/frmfljs.h"
#include "fees/mileage_frame.h"
#include "fees/location_rates.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr ui::Colour kFrozenColour = ui::Rgb(192, 255, 192);
constexpr int kDistanceRow = 10;  // 主副食运距, the row of the calculator
constexpr ui::Twips kClientWidth = 4530;
constexpr ui::Twips kClientHeight = 5715;

}  // namespace

// 0 gives empty text. Below 1 a "0" is put in front, so ".95" reads "0.95". The sign is split off
// first, so that for -0.95 the zero lands between sign and point: "-0.95".
std::string CoefficientText(double v) {
    if (v == 0) return {};
    if (v < 0) return "-" + CoefficientText(-v);
    const std::string text = base::ShortNumber(v);
    return v >= 1 ? text : "0" + text;
}

frmflszj::frmflszj(core::QfroadApp& app) : ui::Form("frmflszj"), app_(app) {
    LayOut();
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo1.Click = [this] { Combo1_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    // Must be connected before the form loads, because LoadSteps fills the coefficient column by
    // changing Text2.
    Text2.Change = [this] { Text2_Change(); };
    for (ui::TextBox* box : {&Text6, &Text7, &Text8, &Text9}) box->Change = [this] { Mileage_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
}

void frmflszj::LayOut() {
    SetCaption("费率设置");
    MakeDialog();
    SetShowInTaskbar(false);
    // Lets the form see a key before the control with the focus, which Form_KeyPress needs to
    // close on Escape from any box.
    SetKeyPreview(true);
    // Over the middle of the fee-rate window it comes from, where its user looks: placed at that
    // window's corner, it stood at the screen's corner over a maximised one.
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    // 4530 × 5715 is the inner area the controls are placed in (the buttons reach down to 5655):
    // the frame and caption come on top of it.
    Move(0, 0, kClientWidth, kClientHeight);

    gong.Move(120, 160, 1575, 255);
    gong.SetCaption("工程所在地");
    Combo1.Move(1080, 120, 3375, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    VSFlexGrid1.Move(120, 480, 4335, 4695);
    // Lies over the lower part of the grid: both end at 5175 (480 + 4695 and 2760 + 2415). It is
    // therefore shown only while there are notes to read.
    Text1.Move(120, 2760, 4335, 2415);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text1.SetLocked(true);
    Text2.Move(120, 5340, 855, 270);
    Text2.SetAlignment(ui::TextAlign::Center);
    Command1.Move(2520, 5280, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(3480, 5280, 975, 375);
    Command2.SetCaption("取消");

    LayOutMileageFrame({Frame1, {&Label1, &Label2, &Label3, &Label4}, {&Text6, &Text7, &Text8, &Text9},
                        {&Label5, &Label6, &Label7, &Label8}, Label9, Text10, Command8, Command9},
                       1440, 480);
}

void frmflszj::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] { LoadSteps(); });
}

// The order matters: the rows must exist before Text2 is set, since its change writes into each of
// them, and the stored factors must come after it or the default "1" would overwrite them.
void frmflszj::LoadSteps() {
    ui::Grid& grid = VSFlexGrid1;
    {
        ui::GridBatch batch(grid);
        // One row more than there are settings, for the header in row 0; setting r then stands in
        // grid row r.
        grid.SetRows(kSettingRowCount + 1);
        grid.SetCols(3);
        grid.SetFixedRows(1);
        grid.SetFixedCols(0);
        grid.SetText(0, 0, "费用名称");
        grid.SetText(0, 1, "费率属性");
        grid.SetText(0, 2, "乘系数");
        grid.SetCellAlignment({0, 0, 0, 2}, ui::AlignCenterCenter);
        grid.SetColWidth(0, 1400);
        grid.SetColWidth(1, 2100);
        grid.SetColWidth(2, 700);
        grid.SetColAlignment(0, ui::AlignRightCenter);
        grid.SetColAlignment(2, ui::AlignCenterCenter);
        grid.SetRowHeightMin(270);
        grid.SetFrozenCols(1);
        grid.SetBackColorFrozen(kFrozenColour);
        grid.SetEditable(ui::GridEditable::None);
        grid.SetComboList({});
        for (int r = 1; r <= kSettingRowCount; ++r) {
            grid.SetText(r, 0, SettingRowOf(r).name);
            grid.SetText(r, 1, "");
            grid.SetText(r, 2, "");
        }
    }
    WinterZoneNotes.clear();
    RainyZoneNotes.clear();
    // Text10 is last on purpose: a change in one of the four boxes before it makes Mileage_Change
    // write a result there, which has to be cleared afterwards.
    for (ui::TextBox* box : {&Text6, &Text7, &Text8, &Text9, &Text10}) box->SetText({});

    Combo1.Clear();
    Combo1.SetText({});
    for (const std::string& location : LocationList()) Combo1.AddItem(location);

    Frame1.SetVisible(false);
    Text1.SetText({});
    Text1.SetVisible(false);

    // Written afresh, so that its change reaches every row even when the box held "1" before.
    Text2.SetText({});
    Text2.SetText("1");

    const core::FeeRates& rates = app_.State().rates;
    core::SplitBuffers& split = app_.State().split;
    // Blank text means no choices were stored, and the defaults stay. In the options text field 1
    // is the location, so row r is field r + 1: row 10 is field 11. The factors text has no such
    // lead, and row 10 is field 10.
    if (!base::text::Trim(rates.LocationRateOptions).empty()) {
        const auto fields = StoredFields(rates.LocationRateOptions, split);
        Combo1.SetText(fields[1]);
        for (int r = 1; r <= kSettingRowCount; ++r) grid.SetText(r, 1, fields[r + 1]);
    }
    if (!base::text::Trim(rates.LocationRateFactors).empty()) {
        const auto fields = StoredFields(rates.LocationRateFactors, split);
        for (int r = 1; r <= kSettingRowCount; ++r) grid.SetText(r, 2, fields[r]);
    }
}

void frmflszj::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    // The key is used up here and not passed on to the focused control.
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Works from the number the location text reads as, not from its place in the list. It sets the
// option of the region rows and replaces any chosen there by hand.
void frmflszj::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const double n = base::LenientNumber(Combo1.Text());
        for (int r : kRegionRows) VSFlexGrid1.SetText(r, 1, RegionClassOption(n));
        // Cleared before the read, so a failure leaves no notes rather than those of the previous
        // location.
        WinterZoneNotes.clear();
        RainyZoneNotes.clear();
        const ClimateZoneNotes notes = ReadClimateZoneNotes(ClimateZoneFile(app_), n);
        WinterZoneNotes = notes.winter;
        RainyZoneNotes = notes.rainy;
    });
}

void frmflszj::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int col = grid.Col();
        const int row = grid.Row();
        // The name column is an ordinary column, not a fixed one, so it is kept from editing here,
        // click by click.
        grid.SetEditable(col == 0 ? ui::GridEditable::None : ui::GridEditable::KeyboardMouse);
        // Without this a coefficient cell would keep the drop-down list of the option cell clicked
        // before.
        grid.SetComboList({});
        Text1.SetVisible(false);
        // A click on the header, a name or a coefficient ends here and leaves an open mileage
        // frame open; only a click on another row's option closes it.
        if (col != 1 || row < 1) return;
        grid.SetComboList(SettingOptionList(row));
        const std::string* notes = row == 1 ? &WinterZoneNotes : row == 2 ? &RainyZoneNotes : nullptr;
        if (notes != nullptr && !base::text::Trim(*notes).empty()) {
            Text1.SetText(*notes);
            Text1.SetVisible(true);
        }
        Frame1.SetVisible(row == kDistanceRow);
    });
}

// Overwrites the coefficient of every row, including those edited one by one. Empty cells result
// when the box reads as 0.
void frmflszj::Text2_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string text = CoefficientText(base::LenientNumber(Text2.Text()));
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kSettingRowCount; ++r) VSFlexGrid1.SetText(r, 2, text);
    });
}

void frmflszj::Mileage_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        Text10.SetText(base::ShortNumber(CompositeHaulDistance(
            base::LenientNumber(Text6.Text()), base::LenientNumber(Text7.Text()), base::LenientNumber(Text8.Text()),
            base::LenientNumber(Text9.Text()))));
    });
}

void frmflszj::Command8_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The composite distance becomes the option text of row 10, just as if it had been typed
        // into the cell.
        VSFlexGrid1.SetText(kDistanceRow, 1, Text10.Text());
        Frame1.SetVisible(false);
    });
}

void frmflszj::Command9_Click() {
    ui::trapSilently(app_.Ui(), [&] { Frame1.SetVisible(false); });
}

LocationSettings frmflszj::Settings() const {
    LocationSettings settings;
    settings.location = Combo1.Text();
    // Rows count from 1, as in the grid, so slot 0 of both arrays is left alone.
    for (int r = 1; r <= kSettingRowCount; ++r) {
        settings.options[r] = VSFlexGrid1.Text(r, 1);
        settings.factors[r] = VSFlexGrid1.Text(r, 2);
    }
    return settings;
}

void frmflszj::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] { Apply(); });
}

void frmflszj::Apply() {
    // Without a fee-rate window to fill, nothing is applied or stored and the dialog stays open.
    if (target_ == nullptr) return;
    const LocationSettings settings = Settings();
    // Comes before the choices are stored: if it throws, the stored texts and the modified mark
    // stay as they were.
    ApplyLocationRates(app_, settings, target_->VSFlexGrid1);
    core::ModPubVar& state = app_.State();
    const std::string options = LocationOptionsText(settings);
    const std::string factors = LocationFactorsText(settings);
    // Kept with the project whatever becomes of the fee-rate window: a change is a change of the
    // project, so that closing it asks to save.
    if (options != state.rates.LocationRateOptions || factors != state.rates.LocationRateFactors)
        state.identity.ProjectModified = 1;
    // Assigned after the comparison above, which needs the old texts to tell a change.
    state.rates.LocationRateOptions = options;
    state.rates.LocationRateFactors = factors;
    target_->subflbgjs();
    // Hidden, not unloaded as by Cancel and Escape.
    Hide();
}

void frmflszj::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

}  // namespace fees
