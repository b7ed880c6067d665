// Table 08: the titles, the entry builder, the item-sheet builder and the 细目 list with their
// pickers, the head block and the joining of the lines of one resource.
#include "reports/table08.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;

// Sub08bg1 accepts these three codes and turns back on all others. The code also decides which
// slot array is filled, how many entries make a sheet and which routine writes the fees.
constexpr std::int16_t kTable08 = 8;
constexpr std::int16_t kAnnex18 = 48;
constexpr std::int16_t kAnnex32 = 62;

constexpr const char* kItemChangeFailed = "改变工程细目时发生错误，请重新试试。";
constexpr const char* kItemListFailed = "改变工程项时发生错误，请重新试试。";

// The 附18 and 附32 blocks that their own builders provide.
constexpr std::string_view kAnnex18Fees = "xd48bg1";
constexpr std::string_view kAnnex32Head = "Xd62bgjb";
constexpr std::string_view kAnnex32Fees = "Xd62bg1";

constexpr const char* kBudgetTitle = "分 项 工 程 预 算 表";
constexpr const char* kRenamedCaption = "单   价   分   析   表";
constexpr const char* kRenamedTitle = "单  价  分  析  表";

// Any value other than Checked counts as not ticked, an undetermined box included.
bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

// The first entry of a picker; an empty list gives an empty text, as the legacy list does.
std::string FirstEntry(const ui::ComboBox& picker) { return picker.ListCount() > 0 ? picker.List(0) : std::string(); }

// Adds the norms of entries first..last of the 细目 picker, one group each, from group 1.
template <class Slots>
void AddNorms(frmdywj& window, Slots& slots, int first, int last) {
    // Groups and slots count from 1 while picker entries count from 0. The slot and
    // ColumnNormRowId are both set before Bg08y runs, because Bg08y takes its norm from the window
    // and Bg08px later reads the slots to cost the same norms. With last below first, as for an
    // empty list, nothing is added and NormColumnIndex stays 1.
    window.NormColumnIndex = 1;
    for (int entry = first; entry <= last; ++entry) {
        const std::int16_t rowId = PickerRowId(window.Combo1.List(entry));
        slots(window.NormColumnIndex) = rowId;
        window.ColumnNormRowId = rowId;
        Bg08y(window);
        ++window.NormColumnIndex;
    }
}

// The name is looked up at each call, so an annex becomes available as soon as its routine is
// registered. Null means that no such routine is there.
const ReportTableRegistry::WindowRoutine* Routine(const frmdywj& window, std::string_view name) {
    return window.Registry().Routine(name);
}

void Run(const ReportTableRegistry::WindowRoutine* routine, frmdywj& window) {
    if (routine != nullptr) (*routine)(window);
}

}  // namespace

// finalAccounts counts for a budget and renamed for a bill of quantities; the other kinds ignore
// both. A kind that is not listed gets two empty texts.
Table08Title Table08TitleOf(std::int16_t kind, bool finalAccounts, bool renamed) {
    switch (kind) {
        case core::Budget:
            return finalAccounts ? Table08Title{"分 项 工 程 决 算 表", "分 项 工 程 决 算 表"}
                                 : Table08Title{kBudgetTitle, kBudgetTitle};
        case core::Estimate: return {"分 项 工 程 概 算 表", "分 项 工 程 概 算 表"};
        case core::BillOfQuantities:
            return renamed ? Table08Title{kRenamedCaption, kRenamedTitle} : Table08Title{kBudgetTitle, kBudgetTitle};
        case core::FeasibilityEstimate: return {"分 项 工 程 估 算 表", "分 项 工 程 估 算 表"};
        case core::ProjectProposal: return {"项 目 建 议 书 工 程 估 算 表", "项 目 建 议 书 工 程 估 算 表"};
        default: return {};
    }
}

// The search runs from the end because a name may hold a slash of its own: "101 a/b  /37" gives
// "37" and so 37. An entry without a slash is read as a number from its start.
std::int16_t PickerRowId(std::string_view entry) {
    const std::size_t slash = entry.rfind('/');
    const std::string_view number = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    return base::ToInt16(LenientNumber(number));
}

void xd08bg(frmdywj& window) {
    RunPriceTable(window, "08", [&] {
        // Laid out once, when the sheet is whole (as each sheet of Sub08bg1).
        const ui::GridBatch batch(window.VSFlexGrid1);
        core::ModPubVar& state = window.State();
        core::ReportState& report = state.report;
        // 1 and 2.
        report.ItemNormRowIds.Fill(1, 4, 0);
        const std::int16_t kind = state.identity.ProjectKind;
        const Table08Title title = Table08TitleOf(kind, kind == core::Budget && Ticked(window.Check9),
                                                  kind == core::BillOfQuantities && Ticked(window.Check6));
        WritePriceTableTitle(window, title.caption, title.title);
        // 3 to 5: the first four 细目 of the item, whatever entry the picker shows.
        Bg08jb(window);
        // The last index is the smaller of the entry count and 4, less 1: six entries give 0 to 3,
        // two give 0 and 1, and an empty list gives -1, which adds no norm.
        AddNorms(window, report.ItemNormRowIds, 0, std::min(window.Combo1.ListCount(), 4) - 1);
        // Joining has to come before Bg08px. It compares the resource codes in column 0, which
        // Bg08px replaces with running numbers, and the lines it empties are dropped when Bg08px
        // orders the rest.
        Bg08hb(window);
        Bg08px(window);
        // 6 and 7. The grid holds sheet 1: the preview and the page texts read it from here, not
        // from whatever sheet the table shown before was on.
        if (report.ItemSheetNo == 0) report.ItemSheetNo = 1;
        report.CurrentSheet = 1;
        SetSheetCaption(window, 1, report.ItemSheetNo);
        window.Label3.SetCaption(SheetCountCaptionText(report.ItemSheetNo));
    });
}

void Sub08bg1(frmdywj& window) {
    core::ReportState& report = window.State().report;
    // The pickers serve several tables, so a change heard while another table is shown must leave
    // the grid alone.
    const std::int16_t code = report.CurrentReportTable;
    if (code != kTable08 && code != kAnnex18 && code != kAnnex32) return;
    // An annex whose own blocks are not there yet has no sheet to build.
    if (code == kAnnex18 && Routine(window, kAnnex18Fees) == nullptr) return;
    if (code == kAnnex32 && (Routine(window, kAnnex32Head) == nullptr || Routine(window, kAnnex32Fees) == nullptr))
        return;
    ui::trap(window.App().Ui(), kItemChangeFailed, [&] {
        // The sheet is written cell by cell into a grid that wraps: each setting and each cell
        // would lay the shown grid out again. It is laid out once, when the sheet is whole.
        const ui::GridBatch batch(window.VSFlexGrid1);
        ui::ComboBox& picker = window.Combo1;
        // 1 and 2.
        if (picker.Text().empty()) picker.SetText(FirstEntry(picker));
        // Filling an empty picker runs its change handler, and with it a nested build, before the
        // setting returns. This run then goes on with the text the picker shows now and builds the
        // same group again.
        const std::string text = picker.Text();
        const std::int16_t rowId = PickerRowId(text);
        const bool annex32 = code == kAnnex32;
        if (annex32) {
            report.CurrentSheet = window.Annex32Sheets().at(static_cast<std::size_t>(rowId));
            SetSheetCaption(window, report.CurrentSheet, report.Annex32SheetNo);
        } else {
            report.CurrentSheet = report.ItemStartSheet(rowId);
            SetSheetCaption(window, report.CurrentSheet, report.ItemSheetNo);
        }
        // 3.
        if (annex32) {
            // The annex keeps slots of its own, and its head routine takes the place of Bg08jb.
            // Everything up to the fee block is otherwise the same path.
            window.Annex32NormRowIds.Fill(1, 4, 0);
            Run(Routine(window, kAnnex32Head), window);
        } else {
            // Slots left over from the sheet shown before must go, since the last group of an item
            // may be short. Bg08px passes over a slot of 0 but would cost an old RowId as a norm
            // of this sheet.
            report.ItemNormRowIds.Fill(1, 4, 0);
            Bg08jb(window);
        }
        // 4 and 5: the group of the entry shown.
        const int groupSize = annex32 ? 3 : 4;
        const int found = picker.FindItem(text);
        // Integer division brings the entry down to the start of its group. In table 08 with seven
        // entries, index 6 gives 6 / 4 * 4 = 4 and the sheet shows entries 4 to 6; in groups of
        // three it would start at 6. A text that is not in the list counts as index 0 and shows
        // the first group.
        const int first = (found < 0 ? 0 : found) / groupSize * groupSize;
        const int last = std::min(first + groupSize - 1, picker.ListCount() - 1);
        if (annex32) {
            AddNorms(window, window.Annex32NormRowIds, first, last);
        } else {
            AddNorms(window, report.ItemNormRowIds, first, last);
        }
        // 6.
        Bg08hb(window);
        // The guard at the top has let three codes through, so default stands for 附32 alone.
        switch (code) {
            case kTable08: Bg08px(window); break;
            case kAnnex18: Run(Routine(window, kAnnex18Fees), window); break;
            default: Run(Routine(window, kAnnex32Fees), window); break;
        }
    });
}

void Sub08bg2(frmdywj& window) {
    ui::trap(window.App().Ui(), kItemListFailed, [&] {
        ui::ComboBox& norms = window.Combo1;
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        norms.Clear();
        // Row 0 means that the item was not found, and the list then stays empty.
        const int head = window.SheetRows().RowOfItemText(sheet, window.Combo2.Text());
        if (head > 0) {
            // An item's norms stand directly below its head row. The first row whose NormNo reads
            // below the floor ends them, be it the next head or an empty row.
            for (int row = head + 1; row < sheet.Rows() && LenientNumber(sheet.Text(row, core::NormNo)) >= kNormRowFloor;
                 ++row)
                norms.AddItem(sheet.Text(row, core::NormNo) + " " + sheet.Text(row, core::RowName) + "  /" +
                              sheet.Text(row, core::RowId));
        }
        // Showing the first entry builds its sheet; a picker that shows that text already would hear
        // no change, so its handler runs as the change would have run it.
        const std::string first = FirstEntry(norms);
        if (norms.Text() != first) {
            norms.SetText(first);
        } else if (const auto* handler = window.Registry().PickerHandler(ReportPicker::Combo1)) {
            (*handler)(window);
        }
    });
}

// Sub08bg1 reports a failed build with its own message. The silent trap here covers what runs
// before that, the check of the code and the routine lookups.
void Combo1_Change(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sub08bg1(window); });
}
void Combo1_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sub08bg1(window); });
}
void Combo2_Change(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sub08bg2(window); });
}
void Combo2_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sub08bg2(window); });
}

// The option changes the wording of the titles alone, so the grid is not built again.
// finalAccounts is passed as false because it has no bearing on a bill of quantities.
void Check6_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        const core::ModPubVar& state = window.State();
        if (state.report.CurrentReportTable != kTable08 || state.identity.ProjectKind != core::BillOfQuantities) return;
        const Table08Title title = Table08TitleOf(core::BillOfQuantities, false, Ticked(window.Check6));
        WritePriceTableTitle(window, title.caption, title.title);
    });
}

// ---- The head block ----

void Bg08jb(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const std::int16_t code = window.State().report.CurrentReportTable;
    PrepareReportGrid(window, kHeadBlockRows, kMatrixCols, kHeadRows, 1);
    grid.SetRowHeightMin(300);
    for (int row = 0; row <= 2; ++row) grid.SetRowHeight(row, 300);
    grid.SetFontSize(9);
    grid.SetWordWrap(true);
    grid.SetMergeCells(ui::MergeMode::Free);
    // Merging is switched off for all rows and columns first, then on again just for the label
    // rows, column 0 and the two total columns. Equal neighbouring amounts in the body would
    // otherwise run together.
    grid.SetMergeRow(-1, false);
    grid.SetMergeCol(-1, false);
    const std::string numberHead = SerialHeadCharacter(code, window.TableVariant()) + "\r\n\r\n\r\n号";
    // The same text in all six head rows lets column 0 merge into one tall cell.
    for (int row = 0; row < kHeadRows; ++row) grid.SetTextMatrix(row, 0, numberHead);
    grid.SetMergeCol(0, true);
    for (int row = 0; row < kLabelRows; ++row) {
        for (int col = 1; col <= 3; ++col) grid.SetTextMatrix(row, col, kRowLabels[static_cast<std::size_t>(row)]);
        grid.SetMergeRow(row, true);
    }
    for (int group = 1; group <= kNormGroups; ++group) {
        const std::string placeholder(static_cast<std::size_t>(group), ' ');
        for (int row = 0; row < kLabelRows; ++row)
            for (int col = QuotaCol(group); col <= AmountCol(group); ++col) grid.SetTextMatrix(row, col, placeholder);
    }
    grid.SetMergeCol(kTotalQuantityCol, true);
    grid.SetMergeCol(kTotalAmountCol, true);
    for (int row = 0; row < kLabelRows; ++row) {
        grid.SetTextMatrix(row, kTotalQuantityCol, "合");
        grid.SetTextMatrix(row, kTotalAmountCol, "计");
    }
    // Row 5 holds the column heads and is no label row. Column 0 is left out, since it already
    // carries its part of the merged head.
    for (int col = 1; col < kMatrixCols; ++col) grid.SetTextMatrix(5, col, kColumnHeads[static_cast<std::size_t>(col)]);
    for (int col = 0; col < kMatrixCols; ++col)
        grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    // This follows the column alignments so that the head of column 1 is centred too, while the
    // lines below it stay left-aligned.
    grid.SetCellAlignment(ui::CellRange(0, 0, kHeadRows - 1, kMatrixCols - 1), ui::AlignCenterCenter);
    for (int col = 0; col < kMatrixCols; ++col) grid.SetColWidth(col, kColumnWidths[static_cast<std::size_t>(col)]);
}

// ---- Joining the lines of one resource ----

void Bg08hb(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        ui::Grid& grid = window.VSFlexGrid1;
        const int groups = NormGroupsOf(window.State().report.CurrentReportTable);
        const int rows = grid.Rows();
        // The code of every line as column 0 reads (an emptied line reads 0), read once.
        std::vector<double> codes(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
        // The fraction of a code is cut off, so lines are matched by its whole part.
        for (int row = kFirstLineRow; row < rows; ++row)
            codes[static_cast<std::size_t>(row)] = std::trunc(LenientNumber(grid.TextMatrix(row, 0)));
        for (int i = kFirstLineRow; i < rows; ++i) {
            const double c = codes[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < rows; ++j) {
                // Emptied lines all read 0 and therefore match each other, but their 定额 cells are
                // empty and the check below passes over them.
                if (codes[static_cast<std::size_t>(j)] != c) continue;
                for (int group = 1; group <= groups; ++group) {
                    if (grid.TextMatrix(j, QuotaCol(group)).empty()) continue;
                    for (int col = QuotaCol(group); col <= AmountCol(group); ++col) {
                        // Different norms fill different groups, so the value usually moves into
                        // an empty cell. When both lines have the group filled, the cells are
                        // added: 1.5 and 2 give 3.5, for the amount as for the quantities.
                        grid.SetTextMatrix(i, col, JoinedLineValue(grid.TextMatrix(i, col), grid.TextMatrix(j, col)));
                        grid.SetTextMatrix(j, col, "");
                    }
                    for (int col = 0; col <= 3; ++col) grid.SetTextMatrix(j, col, "");
                    // With its code at 0 the line is not taken up again. For the codes 101, 204,
                    // 101 the third line goes into the first and then no longer counts as 101. The
                    // group loop still runs on, so the line's other groups are moved as well.
                    codes[static_cast<std::size_t>(j)] = 0;
                }
            }
        }
    });
}

// A single filled side is returned as it is written, without a pass through a number, and two
// empty sides stay empty instead of becoming "0".
std::string JoinedLineValue(const std::string& first, const std::string& later) {
    if (first.empty()) return later;
    if (later.empty()) return first;
    return base::ZeroPointNumber(LenientNumber(first) + LenientNumber(later));
}

// Sub08bg2 depends on the Combo1 entry made here: it calls that handler itself when the picker
// already shows the first entry and no change would be heard.
void RegisterTable08(ReportTableRegistry& registry) {
    registry.SetRoutine("xd08bg", [](frmdywj& w) { xd08bg(w); });
    registry.SetPickerHandler(ReportPicker::Combo1, [](frmdywj& w) { Combo1_Change(w); });
    registry.SetPickerHandler(ReportPicker::Combo2, [](frmdywj& w) { Combo2_Change(w); });
    registry.SetOptionHandler(ReportOption::Check6, [](frmdywj& w) { Check6_Click(w); });
}

}  // namespace reports
