// The list commands of frmcdjsxx: the proportions, the concentrated-mixing statistics and the norm
// list with its saving into the supplementary book.
#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/data_statistics.h"
#include "project/frmcdjsxx.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

namespace {

constexpr int kRightButton = 2;
// Shared by two commands, 所有项费用比例 and 所有项数量.
constexpr std::string_view kAllItemsFailed = "在计算所有项费用比例时出错，请再试试。";

// Gives the handlers one way of reporting failure, an information box in which only the message
// differs. An exception in body ends that handler's remaining steps.
template <class Body>
void Trapped(core::QfroadApp& app, std::string_view message, Body&& body) {
    ui::trap(app.Ui(), message, ui::MsgIcon::Information, ui::kTitleInformation, body);
}

}  // namespace

// ---- Proportions ----

namespace {

// Shared path of the four proportion commands. head has to suit list: 金额 for the three cost lists,
// 数量 for Quantities. The analysis command is enabled last, so if filling throws it keeps its
// former state.
void RunProportion(core::QfroadApp& app, frmcdjsxx& w, ProportionList list, const char* head) {
    w.SSTab1.SetTab(StatisticsTab);
    w.VSFlexGrid1.SetText(0, StatValue, head);
    FillProportionList(app.Main().VSFlexGrid1, app.State().identity.ProjectKind, list, w.VSFlexGrid1);
    w.menufxbl.SetEnabled(true);
}

}  // namespace

void frmcdjsxx::menusyxbl_Click() {
    Trapped(app_, kAllItemsFailed, [&] { RunProportion(app_, *this, ProportionList::AllItems, "金额"); });
}

void frmcdjsxx::menuzxfybl_Click() {
    Trapped(app_, "在计算章项费用比例时出错，请再试试。",
            [&] { RunProportion(app_, *this, ProportionList::Chapters, "金额"); });
}

void frmcdjsxx::menuxmfb_Click() {
    Trapped(app_, "在计算项目费用比例时出错，请再试试。",
            [&] { RunProportion(app_, *this, ProportionList::ItemCosts, "金额"); });
}

void frmcdjsxx::menusyxsl_Click() {
    Trapped(app_, kAllItemsFailed, [&] { RunProportion(app_, *this, ProportionList::Quantities, "数量"); });
}

// Works within the list already in VSFlexGrid1 and does not read the main sheet, which is why
// RunProportion has to come first.
void frmcdjsxx::menufxbl_Click() {
    Trapped(app_, "在计算分项比例时出错，请再试试。", [&] {
        SSTab1.SetTab(StatisticsTab);
        ShareOfTickedRows(VSFlexGrid1);
    });
}

// ---- Concentrated mixing ----

namespace {

// Shared path of the two mixing commands. It fills the same grid as the proportions, so it
// replaces their list and disables the command that analyses them.
void RunMixing(core::QfroadApp& app, frmcdjsxx& w, MixingStatistic what) {
    w.SSTab1.SetTab(StatisticsTab);
    w.VSFlexGrid1.SetText(0, StatValue, what == MixingStatistic::Amount ? "金额" : "数量");
    FillMixingStatistic(app.Main().VSFlexGrid1, app.State().identity.ProjectKind, what, w.VSFlexGrid1, app.State().split);
    w.menufxbl.SetEnabled(false);
}

}  // namespace

void frmcdjsxx::menujzbhtje_Click() {
    Trapped(app_, "在统计集中拌和金额时出错，请再试试。", [&] { RunMixing(app_, *this, MixingStatistic::Amount); });
}

void frmcdjsxx::menujzbhtsl_Click() {
    Trapped(app_, "在统计集中拌和数量时出错，请再试试。", [&] { RunMixing(app_, *this, MixingStatistic::Quantity); });
}

// ---- Norm list ----

void frmcdjsxx::menuxsde_Click() {
    // No tab is selected here, because this menu opens from a right click inside VSFlexGrid2
    // itself.
    Trapped(app_, "在表格中写入所有定额时出错,请再实施。", [&] { FillNormList(app_.Main().VSFlexGrid1, VSFlexGrid2); });
}

void frmcdjsxx::VSFlexGrid2_MouseDown(int button) {
    if (button == kRightButton) ui::trapSilently(app_.Ui(), [&] { app_.Ui().PopupMenu(menuyjde); });
}

// Does three things for the clicked norm: selects its row in the main sheet, offers the chapter
// list where it applies, and lists the norm's resources in VSFlexGrid3.
void frmcdjsxx::VSFlexGrid2_Click() {
    Trapped(app_, "在点击定额表格时出错，请再试试。", [&] {
        const int r = VSFlexGrid2.Row();
        if (r < 1 || r >= VSFlexGrid2.Rows()) return;
        const double id = std::trunc(base::LenientNumber(VSFlexGrid2.Text(r, ListRowId)));
        // Stays false when the id is below 1 or no sheet row has it; the resources are then listed
        // as for an unadjusted norm.
        bool adjusted = false;
        if (id >= 1) {
            ui::Grid& sheet = app_.Main().VSFlexGrid1;
            for (int row = 1; row < sheet.Rows(); ++row) {
                if (base::LenientNumber(sheet.Text(row, core::RowId)) != id) continue;
                sheet.Select(row, core::RowName);
                sheet.SetTopRow(row);
                sheet.SetLeftCol(0);
                adjusted = base::LenientNumber(sheet.Text(row, core::AdjustState)) > 0;
                break;
            }
        }
        // Removes the drop-down left by an earlier click, so that chapters are not offered in
        // other cells.
        VSFlexGrid2.SetComboList("");
        const double normNo = base::LenientNumber(VSFlexGrid2.Text(r, ListNormNo));
        // The limit itself is excluded: 10000 gets no chapter list, 10001 does.
        if (normNo > 10000 && VSFlexGrid2.Col() == ListChapter) {
            VSFlexGrid2.SetComboList(std::string(kChapterList));
            // A chapter already entered is kept; only a cell that reads as 0 receives the one
            // derived from the norm number.
            if (base::LenientNumber(VSFlexGrid2.Text(r, ListChapter)) == 0)
                VSFlexGrid2.SetText(r, ListChapter, ChapterEntryOf(normNo));
        }
        core::ModPubVar& state = app_.State();
        // The record comes from the list row and not from the sheet, so the resources appear even
        // when the sheet row was not found.
        ListNormRecord(VSFlexGrid2.Text(r, ListRecord), adjusted, state.catalogue, state.prices, state.split,
                       VSFlexGrid3);
    });
}

// Saves the current list row together with the resources standing in VSFlexGrid3, so that grid
// should still show the same norm, as it does after a click on the row.
void frmcdjsxx::menudbcde_Click() {
    Trapped(app_, "在将数据写入补充定额文件时出错，请再实施。", [&] {
        const double code = SaveNormToSupplementaryBook(app_.ProgramFolder(), VSFlexGrid2, VSFlexGrid2.Row(), VSFlexGrid3);
        // A result of 0 or less leaves the caption alone. The note stays until SSTab1_Click
        // restores the plain caption.
        if (code > 0) SetCaption(std::string(kDataInfoCaption) + std::string(kAddedToBook));
    });
}

}  // namespace project
