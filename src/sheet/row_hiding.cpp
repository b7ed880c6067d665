/*
 * Hides and shows rows of the project sheet from menu commands. A row is hidden by giving it
 * height 0, and that height is the sole record of it, so folds and filters act on the same rows
 * and the later command wins. Two commands fold or unfold the rows right below the current one;
 * the others go through the whole sheet. Each filter keeps its direction in its menu item: checked
 * means the next click hides, and the caption names that next action. Captions and check marks
 * must therefore change together with the rows.
 */
#include "sheet/row_hiding.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace sheet {
namespace {

using core::Level1No;
using core::Level2No;
using core::Level3No;
using core::NormNo;

// A cell counts as filled by its raw text: a cell of blanks is filled.
bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

double RowIdOf(const ui::Grid& sheet, int row) { return base::LenientNumber(sheet.Text(row, core::RowId)); }

// There is no separate flag, so code that sets a row's height to 0 for another reason hides it for
// these commands too.
bool Hidden(const ui::Grid& sheet, int row) { return sheet.RowHeight(row) == 0; }

// A reserved row, or a row without identifier, ends every collapse run.
bool EndsCollapse(const ui::Grid& sheet, int row) { return RowIdOf(sheet, row) <= 50; }

// Hides what belongs under the current row, according to the level columns filled in it; a row
// with none filled hides nothing. With level 1 in row 10, level 2 in row 11, level 3 in row 12 and
// level 1 in row 13, folding row 10 hides 11 and 12, and folding row 11 hides 12.
void Collapse(ui::Grid& sheet, int current) {
    const int last = sheet.Rows() - 1;
    if (Filled(sheet, current, Level1No)) {
        for (int row = current + 1; row <= last; ++row) {
            if (EndsCollapse(sheet, row)) break;
            const bool level1Heading =
                Filled(sheet, row, Level1No) && !Filled(sheet, row, Level2No) && !Filled(sheet, row, Level3No);
            // A heading with level 1 alone stays visible. A row that has level 1 together with a
            // deeper number is hidden, yet it still ends the run in the next line.
            if (!level1Heading) sheet.SetRowHeight(row, 0);
            if (Filled(sheet, row, Level1No)) break;
        }
    }
    // Not an else: a row may have several levels filled. After a level 1 run this one adds no
    // further row, since it stops at the same level 1 row or earlier.
    if (Filled(sheet, current, Level2No)) {
        for (int row = current + 1; row <= last; ++row) {
            if (EndsCollapse(sheet, row)) break;
            if (Filled(sheet, row, Level1No) || Filled(sheet, row, Level2No)) break;
            sheet.SetRowHeight(row, 0);
        }
    }
    if (Filled(sheet, current, Level3No)) {
        for (int row = current + 1; row <= last; ++row) {
            if (EndsCollapse(sheet, row)) break;
            if (Filled(sheet, row, Level1No) || Filled(sheet, row, Level2No) || Filled(sheet, row, Level3No)) break;
            sheet.SetRowHeight(row, 0);
        }
    }
}

// Only the contiguous run of hidden rows right below the current row comes back.
void ExpandBelow(ui::Grid& sheet, int current) {
    const int last = sheet.Rows() - 1;
    for (int row = current + 1; row <= last; ++row) {
        if (Hidden(sheet, row)) sheet.SetRowHeight(row, kShownRowHeight);
        // Looks at the next row before its height is touched; testing for the last row first keeps
        // row + 1 inside the sheet. If rows 11 to 13 are hidden, 14 is shown and 15 is hidden,
        // expanding from 10 shows 11 to 13 and leaves 15. A smaller fold inside the run is opened
        // as well.
        if (row == last || !Hidden(sheet, row + 1)) break;
    }
}

// The current row of the sheet, copied for the row dialogs; -1 when it is the last row, below
// which there is nothing to collapse or show.
int CurrentRowWithRowsBelow(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = sheet.Row();
    // Stored even when -1 is returned. It is the same field that the row-data panel uses as the
    // target of its edits.
    app.State().identity.CurrentRow = row;
    return row >= sheet.Rows() - 1 ? -1 : row;
}

struct FilterCaptions {
    const char* afterHiding;
    const char* afterShowing;
};

// One level filter: a checked item hides the matching rows, an unchecked one shows them at 300
// twips, also rows shown at another height. The item changes only after its rows.
void RunLevelFilter(core::QfroadApp& app, const char* item, FilterCaptions captions,
                    const std::function<bool(const ui::Grid&, int)>& matches) {
    core::frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::MenuItem& menu = w.Menu(item);
    // Read once before the loop, because the item is switched at the end and the whole pass must
    // go one way.
    const bool hide = menu.Checked();
    {
        // The inner block ends the batch before the menu item changes. Row 0 is the head row and
        // is left out.
        ui::GridBatch batch(sheet);
        for (int row = 1; row < sheet.Rows(); ++row)
            if (matches(sheet, row)) sheet.SetRowHeight(row, hide ? 0 : kShownRowHeight);
    }
    // The caption now offers the opposite action, and the check mark is turned round to match it.
    menu.SetCaption(hide ? captions.afterHiding : captions.afterShowing);
    menu.SetChecked(!hide);
}

// The three kinds that share the 目 and 节 captions; a bill of quantities names the same two columns
// 节 and 小节.
bool BudgetLike(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate;
}

}  // namespace

// Toggles on the state of the first row below: hidden means unfold, shown means fold. Reading row
// + 1 is valid because the helper has already turned away the last row.
void cdych_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const int row = CurrentRowWithRowsBelow(app);
        if (row < 0) return;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::GridBatch batch(sheet);
        if (Hidden(sheet, row + 1))
            ExpandBelow(sheet, row);
        else
            Collapse(sheet, row);
    });
}

// The one-way form of the toggle: when the next row is visible it does nothing, so it cannot fold
// by mistake.
void cdxsh_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const int row = CurrentRowWithRowsBelow(app);
        if (row < 0) return;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        if (!Hidden(sheet, row + 1)) return;
        ui::GridBatch batch(sheet);
        ExpandBelow(sheet, row);
    });
}

// Puts the filter items back to their state after showing, then shows the rows.
void cdqbxs_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在显示全部隐藏的项目时出错，请再试试。", [&] {
        core::frmzhuct& w = app.Main();
        const std::int16_t kind = app.State().identity.ProjectKind;
        // A project proposal keeps its captions and check marks; its rows are shown all the same.
        if (BudgetLike(kind) || kind == core::BillOfQuantities) {
            const bool bill = kind == core::BillOfQuantities;
            // These captions must match the second caption each filter command uses, or the menu
            // would read differently after this command than after the filter's own showing.
            // Checked is set so that the next click hides.
            const std::pair<const char*, const char*> items[] = {{"cdycm", bill ? "隐藏节" : "隐藏目"},
                                                                 {"cdycj", bill ? "隐藏小节" : "隐藏节"},
                                                                 {"cdycxm", "隐藏细目"},
                                                                 {"cdycbfe", "隐藏部分二"}};
            for (const auto& [name, caption] : items) {
                w.Menu(name).SetCaption(caption);
                w.Menu(name).SetChecked(true);
            }
        }
        ui::Grid& sheet = w.VSFlexGrid1;
        ui::GridBatch batch(sheet);
        // Touches hidden rows alone, so a visible row with a height of its own keeps it.
        for (int row = 1; row < sheet.Rows(); ++row)
            if (Hidden(sheet, row)) sheet.SetRowHeight(row, kShownRowHeight);
    });
}

void cdycm_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const std::int16_t kind = app.State().identity.ProjectKind;
        // A project proposal has no 目 filter: nothing changes, not even the item.
        if (!BudgetLike(kind) && kind != core::BillOfQuantities) return;
        const bool bill = kind == core::BillOfQuantities;
        // The bound keeps the reserved rows (and the bill's summary lines) out of the filter.
        const double lowestId = bill ? 16 : 33;
        RunLevelFilter(app, "cdycm", bill ? FilterCaptions{"显示节", "隐藏节"} : FilterCaptions{"显示目", "隐藏目"},
                       [lowestId](const ui::Grid& sheet, int row) {
                           // The bound itself is excluded: in a bill the first row that can match
                           // has RowId 17, in the other kinds 34. Just the rows with a level 2
                           // number are affected, not the rows beneath them.
                           return Filled(sheet, row, Level2No) && RowIdOf(sheet, row) > lowestId;
                       });
    });
}

// Does nothing for a project proposal, like the filter above, but has no RowId bound: a filled
// level 3 cell is enough to match.
void cdycj_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        const std::int16_t kind = app.State().identity.ProjectKind;
        if (!BudgetLike(kind) && kind != core::BillOfQuantities) return;
        const bool bill = kind == core::BillOfQuantities;
        RunLevelFilter(app, "cdycj", bill ? FilterCaptions{"显示小节", "隐藏小节"} : FilterCaptions{"显示节", "隐藏节"},
                       [](const ui::Grid& sheet, int row) { return Filled(sheet, row, Level3No); });
    });
}

// Has no test of the project kind. A row matches when its norm number cell holds any text at all,
// whatever number that text gives.
void cdycxm_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        RunLevelFilter(app, "cdycxm", {"显示细目", "隐藏细目"},
                       [](const ui::Grid& sheet, int row) { return Filled(sheet, row, NormNo); });
    });
}

// Swaps two groups of rows: when the item is checked the reserved rows from first to lastId are
// hidden and the rows with RowId 50 or more are shown, otherwise the reverse. In a budget the row
// with RowId 5 disappears while the one with 51 appears. Rows outside both groups, such as 1 to 4
// or a blank RowId, keep their state.
void cdycbfe_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        ui::MenuItem& menu = w.Menu("cdycbfe");
        const bool proposal = app.State().identity.ProjectKind == core::ProjectProposal;
        const double first = proposal ? 3 : 5;
        const double lastId = proposal ? 27 : 32;
        const int height = app.State().identity.DataRowHeight;
        const bool detailView = menu.Checked();
        {
            ui::GridBatch batch(sheet);
            for (int row = 1; row < sheet.Rows(); ++row) {
                const double id = RowIdOf(sheet, row);
                if (id >= first && id <= lastId) {
                    // Changes a reserved row just when its state differs, so one that is already
                    // visible keeps its own height.
                    if (detailView && !Hidden(sheet, row)) sheet.SetRowHeight(row, 0);
                    if (!detailView && Hidden(sheet, row)) sheet.SetRowHeight(row, height);
                } else if (id >= 50) {
                    // Sets the height without looking at the old one, so showing this group also
                    // opens rows that a fold or a level filter had hidden.
                    sheet.SetRowHeight(row, detailView ? height : 0);
                }
            }
        }
        menu.SetCaption(detailView ? "显示部分二" : "隐藏部分二");
        menu.SetChecked(!detailView);
    });
}

// Each command holds app by reference, so app has to outlive the command table's bindings.
void BindRowHiding(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    commands.Bind(core::Command::cdych_Click, [&app] { cdych_Click(app); });
    commands.Bind(core::Command::cdxsh_Click, [&app] { cdxsh_Click(app); });
    commands.Bind(core::Command::cdqbxs_Click, [&app] { cdqbxs_Click(app); });
    commands.Bind(core::Command::cdycm_Click, [&app] { cdycm_Click(app); });
    commands.Bind(core::Command::cdycj_Click, [&app] { cdycj_Click(app); });
    commands.Bind(core::Command::cdycxm_Click, [&app] { cdycxm_Click(app); });
    commands.Bind(core::Command::cdycbfe_Click, [&app] { cdycbfe_Click(app); });
}

}  // namespace sheet
