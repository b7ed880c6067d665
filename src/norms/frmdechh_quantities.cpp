// Tab 0's quantity grid: which cells may be typed, the key filter of the adjusted quantities, the
// edit and its base-price update, 增加 with the pick list Combo3 and its filter 查, 删除 and 恢复.
// Every quantity change keeps the base-price row (the last row, code 999) current.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmdechh.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// Sorts the rows below the heading with each column as a key, from the left, so rows of equal code
// are ordered by the next columns. Ascending is the working order. Descending gathers emptied rows
// at the bottom, where Command3_Click and Command4_Click cut them off.
void SortQuantityGrid(ui::Grid& g, ui::SortOrder order) {
    if (g.Rows() <= 2) return;
    std::vector<ui::SortKey> keys;
    for (int c = 0; c < g.Cols(); ++c) keys.push_back({c, order});
    g.SortRows(1, g.Rows() - 1, keys);
}

}  // namespace

// Reads a cell that has to be a number: blanks around it are dropped, but an empty cell or
// trailing characters, as in "12a", throw. It suits places where reading such a cell leniently
// would spoil a total.
double frmdechh::StrictNumber(const std::string& cell) {
    const std::string t = text::Trim(cell);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (t.empty() || end != t.c_str() + t.size()) throw base::Failure("not a number: \"" + cell + "\"");
    return v;
}

// Restores the ascending code order, with the base-price row of code 999 at the end. Rows may
// move, so a row index taken before the call must not be used after it.
void frmdechh::dosort() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        if (g.Row() >= 1 && g.Col() != 0) g.SetCol(0);
        SortQuantityGrid(g, ui::SortOrder::GenericAscending);
    });
}

void frmdechh::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        // Locked until the clicked cell proves to be open, so the permission of an earlier click
        // does not linger.
        g.SetEditable(ui::GridEditable::None);
        const int row = g.Row();
        const int col = g.Col();
        if (row < 1) return;
        // A code may be typed only where column 3 holds no norm quantity, which keeps the norm's
        // own resources fixed. Adjusted quantities are open except in the base-price row, which is
        // calculated.
        if ((col == 0 && LenientNumber(g.Text(row, 3)) == 0) ||
            (col == 4 && adjust::Code(g.Text(row, 0)) != adjust::kBasePriceCode))
            g.SetEditable(ui::GridEditable::KeyboardMouse);
    });
}

void frmdechh::VSFlexGrid1_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        // Outside an edit a digit is needed to begin one in column 4. Once the cell is being
        // edited other keys, such as the decimal point, pass.
        if (VSFlexGrid1.Col() == 4 && !VSFlexGrid1.Editing() && !(keyAscii >= '0' && keyAscii <= '9')) keyAscii = 0;
    });
}

// Remembers the old quantity and its row; BasePriceFromEditMemo needs both once the cell has its
// new value.
void frmdechh::VSFlexGrid1_BeforeEdit() {
    ui::trapSilently(app_.Ui(), [&] {
        EditMemo[1] = Quantity(VSFlexGrid1.Row());
        EditMemo[2] = VSFlexGrid1.Row();
    });
}

// Moves the base price by the change since the memo, so the memo must be set before the quantity
// is changed, and the new quantity must already be in the grid. Command8_Click sets the memo
// itself.
void frmdechh::BasePriceFromEditMemo() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid1;
    const int r = static_cast<int>(EditMemo[2]);
    const int b = BaseRow();
    const double q = Quantity(r);
    const std::int16_t code = adjust::Code(g.Text(r, 0));
    // From 10 to 12 at a price of 16.5 adds 33, so 1000 becomes 1033. The result is rounded to a
    // whole number.
    g.SetText(b, 4, base::ZeroPointNumber(std::floor(Quantity(b) + (q - EditMemo[1]) * catalogue.BasePrice(code) + 0.5)));
    // A total below zero is reported and replaced by 0.
    if (Quantity(b) < 0) {
        app_.Ui().Problem(kSubNegativeBase);
        g.SetText(b, 4, "0");
    }
}

void frmdechh::VSFlexGrid1_AfterEdit() {
    ui::trap(app_.Ui(), kSubEditFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        const int r = g.Row();
        const int col = g.Col();
        // A typed code outside the resource table fails the edit; it does not stay in the row, where
        // it would reach the row's record and fail every calculation.
        const double typed = LenientNumber(g.Text(r, 0));
        if (col == 0 && (typed < 0 || typed > core::kLastResourceCode)) {
            // Code, name and unit are emptied before the throw, because the trap reports the
            // failure but does not restore cells.
            for (int c = 0; c <= 2; ++c) g.SetText(r, c, "");
            throw base::Failure("resource code out of range");
        }
        // 1-2.
        BasePriceFromEditMemo();
        // 3. A quantity as the number it reads; none without a resource.
        if (col == 4) {
            SetQuantity(r, Quantity(r));
            if (LenientNumber(g.Text(r, 0)) == 0) g.SetText(r, 4, "");
        }
        // 4-5. A typed code must be defined and new to the grid.
        const std::int16_t code = adjust::Code(g.Text(r, 0));
        // Guards the catalogue lookups below, and applies to a quantity edit as well as to a typed
        // code.
        if (code < 0 || code > core::kLastResourceCode) throw base::Failure("resource code out of range");
        // Turns a code down with a message and not an exception: the row stays, without code, name
        // and unit, ready for another entry.
        auto refuse = [&](std::string_view message) {
            app_.Ui().Problem(message);
            for (int c = 0; c <= 2; ++c) g.SetText(r, c, "");
        };
        if (col == 0 && catalogue.ResourceDefined(code) == 0) return refuse(kSubUnknownCode);
        for (int i = 1; i < g.Rows(); ++i)
            if (i != r && LenientNumber(g.Text(i, 0)) == code) return refuse(kSubCodeTyped);
        // 6.
        if (col == 0) {
            g.SetText(r, 1, catalogue.ResourceName(code));
            g.SetText(r, 2, catalogue.ResourceUnit(code));
            // Last, because sorting may give the row another index than r.
            dosort();
        }
    });
}

// Rebuilds the full pick list, which also removes a filter. Each entry is the code, a blank and
// the trimmed name, the form Combo3_Click takes apart.
void frmdechh::FillResourcePicks() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    Combo3.Clear();
    for (int code = 1; code <= core::kLastResourceCode; ++code)
        if (catalogue.ResourceDefined(code) != 0)
            Combo3.AddItem(std::to_string(code) + " " + text::Trim(catalogue.ResourceName(code)));
}

// Adds an empty row to be filled by typing a code or by picking from Combo3.
void frmdechh::Command2_Click() {
    ui::trap(app_.Ui(), kSubAddFailed, [&] {
        ui::Grid& g = VSFlexGrid1;
        g.SetRows(g.Rows() + 1);
        const int r = g.Rows() - 1;
        g.SetCellBackColor({r, 0, r, 4}, kAddedResourceColour);
        // The row was appended below the base-price row; sorting puts that row last again.
        dosort();
        // The list is filled on the first use only. The state is 2 from then on, and later
        // additions keep the entries as they stand.
        if (PickListState == 1) {
            Combo3.SetVisible(true);
            FillResourcePicks();
        }
        PickListState = 2;
        Command10.SetVisible(true);
        // The next press of the find button filters and does not refill.
        FindToggle = 0;
    });
}

// Puts the picked resource into the first row that has neither code nor name, which Command2_Click
// must have provided; without one the grid is merely sorted.
void frmdechh::Combo3_Click() {
    ui::trap(app_.Ui(), kSubPickFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        int empty = 0;
        for (int r = 1; r < g.Rows() && empty == 0; ++r)
            if (LenientNumber(g.Text(r, 0)) == 0 && g.Text(r, 1).empty()) empty = r;
        if (empty == 0) {
            dosort();
            return;
        }
        // The entry's code stands before its last blank.
        const std::string& entry = Combo3.Text();
        const std::size_t blank = entry.rfind(' ');
        // An entry without a blank is read whole as the code.
        const double code = LenientNumber(blank == std::string::npos ? entry : entry.substr(0, blank));
        for (int r = 1; r < g.Rows(); ++r)
            if (LenientNumber(g.Text(r, 0)) == code) {
                // A resource may stand in the grid once, so a second pick leaves the empty row
                // waiting.
                app_.Ui().Problem(kSubCodePicked);
                return;
            }
        const std::int16_t c = base::ToInt16(std::nearbyint(code));
        g.SetText(empty, 0, base::ZeroPointNumber(code));
        g.SetText(empty, 1, catalogue.ResourceName(c));
        g.SetText(empty, 2, catalogue.ResourceUnit(c));
        dosort();
    });
}

// Alternates between two actions: with FindToggle at 0 the list is narrowed to the text in Combo3,
// with 1 it is filled completely again.
void frmdechh::Command10_Click() {
    ui::trap(app_.Ui(), kSubFindFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        List1.Clear();
        if (FindToggle == 1) {
            FillResourcePicks();
            FindToggle = 0;
            return;
        }
        const std::string t = text::Trim(Combo3.Text());
        // An entry is listed once for every place at which it holds the text.
        if (!t.empty())
            for (int i = 0; i < Combo3.ListCount(); ++i) {
                const std::string entry = Combo3.List(i);
                // The search resumes one place further on, so overlapping places count: "11" is
                // found twice in "111".
                for (std::size_t at = entry.find(t); at != std::string::npos; at = entry.find(t, at + 1))
                    List1.AddItem(entry);
            }
        // Matches were collected in List1 because Combo3 is still being read during the search. It
        // is cleared only if something was found; otherwise it keeps its entries.
        if (List1.ListCount() > 0) {
            Combo3.Clear();
            for (int i = 0; i < List1.ListCount(); ++i) Combo3.AddItem(List1.List(i));
        }
        FindToggle = 1;
    });
}

void frmdechh::Command3_Click() {
    ui::trap(app_.Ui(), kSubDeleteFailed, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        const int r = g.Row();
        const int b = BaseRow();
        // The heading and the base-price row cannot be deleted.
        if (r < 1 || r >= b) return;
        if (LenientNumber(g.Text(r, 3)) != 0) {
            // A norm resource keeps its row with no quantity; the base price loses its share, rounded down.
            const double q = Quantity(r);
            const std::int16_t code = adjust::Code(g.Text(r, 0));
            // With a base price of 1000, a quantity of 2.5 at 16.3 leaves 959.25, written as 959.
            // The strict reading throws on a blank base price before either cell is changed.
            g.SetText(b, 4, base::ZeroPointNumber(std::floor(StrictNumber(g.Text(b, 4)) - q * catalogue.BasePrice(code))));
            g.SetText(r, 4, "");
        } else if (Quantity(r) == 0) {
            // An added row goes only once its quantity is 0, so no share of it is left in the base
            // price. Emptied, it sorts to the bottom in descending order and is cut off there;
            // then the working order returns.
            for (int c = 0; c <= 2; ++c) g.SetText(r, c, "");
            SortQuantityGrid(g, ui::SortOrder::GenericDescending);
            g.SetRows(g.Rows() - 1);
            dosort();
        }
    });
}

void frmdechh::Command4_Click() {
    ui::trap(app_.Ui(), kSubRestoreFailed, [&] {
        // Check2_Click chooses its addition by Check1, 3.78 or 3 for 预算, so Check2 is cleared
        // while Check1 still stands as it was.
        Check2.SetValue(ui::CheckBox::Unchecked);
        // A blank box counts as factor 1 in ScaleByFactor.
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
        Check1.SetValue(ui::CheckBox::Unchecked);
        // The norm comes back only while the first mix and the first ratio are the norm's own.
        ui::Grid& g = VSFlexGrid1;
        int added = 0;
        // If either comparison fails the quantities stay and added remains 0, so the sorting below
        // removes no row.
        if (VSFlexGrid2.Text(1, 1) == VSFlexGrid2.Text(1, 0) && VSFlexGrid3.Text(1, 3) == VSFlexGrid3.Text(1, 2)) {
            for (int r = 1; r < g.Rows(); ++r) {
                g.SetText(r, 4, g.Text(r, 3));
                // No norm quantity in column 3 means the row was added. It is emptied and counted
                // here, not removed, so the loop's indexes stay valid.
                if (!text::Trim(g.Text(r, 3)).empty()) continue;
                for (int c = 0; c <= 2; ++c) g.SetText(r, c, "");
                ++added;
            }
        }
        SortQuantityGrid(g, ui::SortOrder::GenericDescending);
        // With 12 rows of which 2 were added, the descending sort has the 2 empty ones last and 10
        // rows remain.
        g.SetRows(g.Rows() - added);
        dosort();
    });
}

}  // namespace norms
