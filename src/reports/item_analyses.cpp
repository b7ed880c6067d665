// The entry builders of 附07, 附08, 附14, 附15 and 附17, Combo8's handler, the handler of "计算直接间接费费率" and the
// registration of the per-item analyses.
#include "reports/item_analyses.h"

#include <string>
#include <string_view>

#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/item_entries.h"
#include "reports/item_sheet_frame.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

// The two spellings differ only in their spacing; WritePriceTableTitle takes both, this one first,
// for every table built in this file.
constexpr const char* kCaption = "单 价 分 析 表";
constexpr const char* kTitle = "单  价  分  析  表";
constexpr const char* kEntry27Failed = "单价分析表，请点击计算按钮后再预览或打印";
constexpr const char* kEntry28Failed = "单价分析表08，请点击计算按钮后再预览或打印";
constexpr const char* kEntry41Failed = "附表14发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kEntry42Failed = "附表15发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kEntry47Failed = "附17  单价分析表出错，请点击计算按钮后再预览或打印";

// Looks the name up at the moment of the call, so the name must be spelled as RegisterItemAnalyses
// registers it. A name the registry does not hold runs nothing and reports nothing.
void RunRoutine(frmdywj& window, std::string_view name) {
    if (const auto* routine = window.Registry().Routine(name)) (*routine)(window);
}

// The layout of the variant box: 0 and 1 are 附07's; any other number builds nothing.
void BuildSheet27(frmdywj& window) {
    const int variant = window.TableVariant();
    if (variant == 0) Xd27bg0(window);
    if (variant == 1) Xd27bg1(window);
}

// Fills Combo8, selects its first item and then builds that item's sheet directly. The result
// therefore does not depend on whether setting the picker's text ran Combo8_Change.
void Build27(frmdywj& window) {
    // The picker's first entry builds a sheet and the table builds it again: one notice to the view.
    const ui::GridBatch batch(window.VSFlexGrid1);
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    ui::ComboBox& picker = window.Combo8;
    FillItemPicker(picker, sheet, UnitPriceItems::Listed);
    // With no items the text becomes empty, and List(0) is not asked for an entry that does not
    // exist.
    picker.SetText(picker.ListCount() > 0 ? picker.List(0) : std::string());
    // Drops whatever the picker's handler drew on the line before. The title has to come after
    // this, or it would be wiped too.
    window.VSFlexGrid1.Clear();
    WritePriceTableTitle(window, kCaption, kTitle);
    // Called directly, not through Combo8_Change, so the build does not hang on CurrentReportTable
    // being 27.
    BuildSheet27(window);
    FinishTable(window, picker.ListCount());
}

// The entry of the tables on Combo9: the items listed, the first shown through the picker's click.
void BuildOnItemPicker(frmdywj& window, UnitPriceItems unitPriceItems) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    window.Combo6.SetText("9");
    ui::ComboBox& picker = window.Combo9;
    FillItemPicker(picker, sheet, unitPriceItems);
    picker.SetText(picker.ListCount() > 0 ? picker.List(0) : std::string());
    // Clearing and titling come before the click, so the item builder draws on an empty, titled
    // grid and its rows are not wiped.
    window.VSFlexGrid1.Clear();
    WritePriceTableTitle(window, kCaption, kTitle);
    // This function names no item builder: the Click handler of Combo9 has to pick the one for the
    // current table. Fired explicitly, the click comes even when SetText left the text as it was.
    picker.Click.Fire();
    // The number of items is handed over, 0 when the list is empty.
    FinishTable(window, picker.ListCount());
}

}  // namespace

void xd27bg(frmdywj& window) { RunItemEntry(window, kEntry27Failed, true, [&] { Build27(window); }); }

// Runs for changes made by code as well, hence the table check: without it, refilling Combo8 under
// another table would draw 附07 over that table. It neither clears the grid nor writes the title.
void Combo8_Change(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        if (window.State().report.CurrentReportTable == 27) BuildSheet27(window);
    });
}

void xd28bg(frmdywj& window) {
    RunItemEntry(window, kEntry28Failed, true, [&] { BuildOnItemPicker(window, UnitPriceItems::Listed); });
}

void xd41bg(frmdywj& window) {
    RunItemEntry(window, kEntry41Failed, false, [&] { BuildOnItemPicker(window, UnitPriceItems::Skipped); });
}

void xd42bg(frmdywj& window) {
    RunItemEntry(window, kEntry42Failed, false, [&] { BuildOnItemPicker(window, UnitPriceItems::Skipped); });
}

void xd47bg(frmdywj& window) {
    RunItemEntry(window, kEntry47Failed, true, [&] { BuildOnItemPicker(window, UnitPriceItems::Skipped); });
}

// Runs the item builders, not the entry builders: an entry builder would refill Combo9 and jump
// back to the first item. With table 42 on show, for example, "xd42bg1" runs and the picker keeps
// its item.
void Check11_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        switch (window.State().report.CurrentReportTable) {
            case 28: RunRoutine(window, "xd28bg81"); break;
            case 41: RunRoutine(window, "xd41bg1"); break;
            case 42: RunRoutine(window, "xd42bg1"); break;
            case 43: RunRoutine(window, "xd43bg1"); break;
            default: break;
        }
    });
}

// Has to run before the first click on Check11, since RunRoutine finds its builders only through
// these names. The lambdas capture nothing; each gets its window at the call.
void RegisterItemAnalyses(ReportTableRegistry& registry) {
    registry.SetRoutine("xd27bg", [](frmdywj& w) { xd27bg(w); });
    registry.SetRoutine("Xd27bg0", [](frmdywj& w) { Xd27bg0(w); });
    registry.SetRoutine("Xd27bg1", [](frmdywj& w) { Xd27bg1(w); });
    registry.SetRoutine("xd28bg", [](frmdywj& w) { xd28bg(w); });
    registry.SetRoutine("xd28bg81", [](frmdywj& w) { xd28bg81(w); });
    registry.SetRoutine("xd41bg", [](frmdywj& w) { xd41bg(w); });
    registry.SetRoutine("xd41bg1", [](frmdywj& w) { xd41bg1(w); });
    registry.SetRoutine("xd42bg", [](frmdywj& w) { xd42bg(w); });
    registry.SetRoutine("xd42bg1", [](frmdywj& w) { xd42bg1(w); });
    registry.SetRoutine("Xd42bgmr", [](frmdywj& w) { Xd42bgmr(w); });
    registry.SetRoutine("Xd42bgbt1", [](frmdywj& w) { Xd42bgbt1(w); });
    registry.SetRoutine("Xd42bgbt2", [](frmdywj& w) { Xd42bgbt2(w); });
    registry.SetRoutine("xd43bg", [](frmdywj& w) { xd43bg(w); });
    registry.SetRoutine("xd43bg1", [](frmdywj& w) { xd43bg1(w); });
    registry.SetRoutine("Xd43bgmr", [](frmdywj& w) { Xd43bgmr(w); });
    registry.SetRoutine("Xd43bgbt1", [](frmdywj& w) { Xd43bgbt1(w); });
    registry.SetRoutine("Xd43bgbt2", [](frmdywj& w) { Xd43bgbt2(w); });
    registry.SetRoutine("Xd43bgbt3", [](frmdywj& w) { Xd43bgbt3(w); });
    registry.SetRoutine("Xd43bgbt4", [](frmdywj& w) { Xd43bgbt4(w); });
    registry.SetRoutine("xd47bg", [](frmdywj& w) { xd47bg(w); });
    registry.SetRoutine("xd47bg1", [](frmdywj& w) { xd47bg1(w); });
    registry.SetPickerHandler(ReportPicker::Combo8, [](frmdywj& w) { Combo8_Change(w); });
    registry.SetOptionHandler(ReportOption::Check11, [](frmdywj& w) { Check11_Click(w); });
}

}  // namespace reports
