/*
 * Answers a click on the status bar: the current cell and its RowId go into shared state, then one
 * panel shows a text about the row and another flips the quantity link. RowInformationText builds
 * the text from the row's cells and uses the shared split buffers for norms with a state above 0.
 * The link state is read from the panel's own text, with no second flag here.
 */
#include "sheet/status_bar_switches.h"

#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

constexpr std::string_view kLineBreak = "\r\n";
constexpr double kFirstNormNo = 1000000;
// Reserved fee rows of budgets, estimates and feasibility estimates that carry other costs.
constexpr double kFirstOtherCostRowId = 5;
constexpr double kLastOtherCostRowId = 31;

// The match is exact, and 4 means combined and substituted together. Other values, such as 3 or 8,
// return an empty string, for which the caller adds no line.
std::string NormStateLine(double s, const std::string& library) {
    if (s == 0) return "工程细目（定额）未更改  采用的定额：" + library;
    if (s == 1) return "工程细目（定额）已组合  采用的定额：" + library;
    if (s == 2) return "工程细目（定额）已抽换  采用的定额：" + library;
    if (s == 4) return "工程细目（定额）已组合、抽换    采用的定额：" + library;
    return {};
}

bool ShowsOtherCostLine(std::int16_t kind) { return kind == Budget || kind == Estimate || kind == FeasibilityEstimate; }

// Any text other than kQuantityLinked counts as unlinked, so a click then links. If ImageList2
// lacks the picture, the panel gets an empty one instead of a null access.
void SwitchQuantityLink(frmzhuct& w, ui::StatusPanel& panel) {
    if (panel.Text() == kQuantityLinked) {
        panel.SetText(std::string(kQuantityUnlinked));
        panel.SetPicture({});
        return;
    }
    panel.SetText(std::string(kQuantityLinked));
    const ui::ImageListItem* image = w.ImageList2.Find(kQuantityLinkedImage);
    panel.SetPicture(image != nullptr ? image->picture : ui::Picture{});
}

}  // namespace

std::string RowInformationText(QfroadApp& app, int r) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::string unit = sheet.Text(r, RowUnit);
    const double s = LenientNumber(sheet.Text(r, AdjustState));
    std::string text = Trim(sheet.Text(r, RowName)) + "  数量：" + sheet.Text(r, Quantity) + unit;
    text += kLineBreak;
    const double normNo = LenientNumber(sheet.Text(r, NormNo));
    if (normNo >= kFirstNormNo) {
        SplitBuffers& split = app.State().split;
        double field[7] = {};
        if (s > 0) {
            // SplitFields200 works on the shared buffer, so the record goes there first and
            // overwrites its former content. Fields 1 to 6 form three pairs of number and
            // multiplier; they stay 0 when s is not above 0.
            split.SplitText[1] = sheet.Text(r, CombinationRecord);
            SplitFields200(split);
            for (int i = 1; i <= 6; ++i) field[i] = LenientNumber(split.SplitField(i));
        }
        const std::string stateLine = NormStateLine(s, sheet.Text(r, NormLibrary));
        if (!stateLine.empty()) text += std::string(kLineBreak) + stateLine;
        text += kLineBreak;
        const std::string unitLine = "  定额单位：" + base::ShortNumber(LenientNumber(sheet.Text(r, NormUnitSize))) + unit;
        if (s == 0 || (s > 0 && field[2] == 0)) text += std::string(kLineBreak) + "定额号：" + base::ShortNumber(normNo) + unitLine;
        // With 1010006 and 2 as the first pair, "+1010006×2" follows the norm number. Later pairs
        // with multiplier 0 are left out, and the unit is added after the last pair because it
        // closes the line.
        if (s > 0 && field[2] != 0)
            text += std::string(kLineBreak) + "定额号：" + base::ShortNumber(normNo) + "+" + base::ShortNumber(field[1]) + "×" + base::ShortNumber(field[2]);
        if (s > 0 && field[4] != 0) text += "+" + base::ShortNumber(field[3]) + "×" + base::ShortNumber(field[4]);
        if (s > 0 && field[6] != 0) text += "+" + base::ShortNumber(field[5]) + "×" + base::ShortNumber(field[6]);
        if (s > 0 && field[2] != 0) text += unitLine;
    }
    const double rowId = LenientNumber(sheet.Text(r, RowId));
    // Both ends count: RowIds 5 and 31 can get the line, 32 cannot. A state other than 0, 8 or 9
    // adds nothing.
    if (ShowsOtherCostLine(app.State().identity.ProjectKind) && rowId >= kFirstOtherCostRowId &&
        rowId <= kLastOtherCostRowId) {
        if (s == 8 || s == 9) text += std::string(kLineBreak) + "其他费用已设置";
        else if (s == 0) text += std::string(kLineBreak) + "其他费用未设置";
    }
    text += kLineBreak;
    // Row 0 is the head row, so a grid of 41 rows reports 40 and r needs no shift.
    text += std::string(kLineBreak) + "位于第" + std::to_string(r) + "行  总共" + std::to_string(sheet.Rows() - 1) + "行";
    return text;
}

void StatusBar1_PanelClick(QfroadApp& app, ui::StatusPanel& panel) {
    // The click is only a convenience: whatever goes wrong, the user keeps working.
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        ModPubVar& state = app.State();
        const ui::Grid& sheet = w.VSFlexGrid1;
        const int row = sheet.Row();
        // Stored before the panel's key is tested, so clicks on panels without an action update
        // the position too.
        w.Editing.CursorRow = base::ToInt16(row);
        w.Editing.CursorCol = base::ToInt16(sheet.Col());
        state.identity.CurrentRow = row;
        state.handOver.CurrentRowId = base::ToInt16(LenientNumber(sheet.Text(row, RowId)));
        if (panel.Key() == "xinxi") {
            app.Ui().Inform(RowInformationText(app, row));
        } else if (panel.Key() == "stazt6") {
            SwitchQuantityLink(w, panel);
        }
    });
}

void BindStatusBarSwitches(QfroadApp& app) {
    app.Main().StatusBar1.PanelClick = [&app](ui::StatusPanel& panel) { StatusBar1_PanelClick(app, panel); };
}

}  // namespace sheet
