// The composition grids of the supplementary editor and the base prices computed from them: a
// machine's to the fen (two decimals), a norm's to whole yuan.

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmbcde.h"
#include "norms/frmbcde_parts.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

using base::LenientNumber;

constexpr int kQuantityCol = 3;
constexpr int kNormCodeCol = 1;
constexpr int kBasePriceCode = 999;
// Rows without a code are given 2000 + their row number before the sort: above every resource code.
constexpr int kEmptyRowSortKey = 2000;

void EmptyRow(ui::Grid& grid, int row) { grid.ClearRange({row, 0, row, 3}, ui::ClearWhat::Text); }

}  // namespace

// The base price of a machine shift: fixed cost plus quantity × base price, to two decimals.
double MachineShiftBasePrice(double total) { return base::RoundHalfUp(total, 2, 0.5); }
// The base price of a supplementary norm: the sum of quantity × base price, to whole yuan.
double SupplementaryNormBasePrice(double total) { return std::floor(total + 0.5); }

void frmbcde::bg5yd() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid5;
        // 1. The quantity is typed; the other columns are fixed.
        g.SetEditable(g.Col() == kQuantityCol ? ui::GridEditable::Keyboard : ui::GridEditable::None);
        // 2-3.
        double total = LenientNumber(g.Text(1, kQuantityCol));
        for (int r = 2; r < g.Rows(); ++r) {
            const double quantity = LenientNumber(g.Text(r, kQuantityCol));
            if (quantity == 0) g.SetText(r, kQuantityCol, "");
            total += quantity * catalogue.BasePrice(bcde::Code(g.Text(r, 0)));
        }
        // 4.
        if (total > 0) Text6.SetText(base::ShortNumber(MachineShiftBasePrice(total)));
        else if (total == 0) Text6.SetText("");
    });
}

void frmbcde::bg7yd() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ModPubVar& state = app_.State();
        ui::Grid& g = VSFlexGrid7;
        const int row = g.Row();
        // 1.
        const bool editable = g.Col() == kNormCodeCol || (g.Col() == kQuantityCol && !g.Text(row, kNormCodeCol).empty());
        g.SetEditable(editable ? ui::GridEditable::Keyboard : ui::GridEditable::None);
        // 2.
        const std::int16_t code = bcde::Code(g.Text(row, kNormCodeCol));
        // 3.
        if (code == kBasePriceCode) {
            app_.Ui().Problem(kBasePriceNotTyped);
            EmptyRow(g, row);
            return;
        }
        // 4.
        if (code < 1 || code > core::kLastResourceCode || state.catalogue.ResourceDefined(code) == 0) {
            EmptyRow(g, row);
            return;
        }
        // 5.
        for (int r = 1; r < row; ++r) {
            if (LenientNumber(g.Text(r, kNormCodeCol)) == code) {
                EmptyRow(g, row);
                return;
            }
        }
        // 6.
        g.SetText(row, 0, state.catalogue.ResourceName(code));
        g.SetText(row, 2, state.catalogue.ResourceUnit(code));
    });
}

void frmbcde::VSFlexGrid7_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Command4.SetEnabled(false);
        bg7yd();
    });
}

void frmbcde::VSFlexGrid7_DblClick() {
    ui::trap(app_.Ui(), "在双击删除选定的工料机时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& g = VSFlexGrid7;
        const int row = g.Row();
        if (row <= 0 || row >= g.Rows() - 1) return;
        g.RemoveItem(row);
        g.SetRows(g.Rows() + 1);
    });
}

void frmbcde::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid7;
        const int last = g.Rows() - 1;
        // 1-2.
        g.SetCol(kNormCodeCol);
        for (int r = 1; r <= last; ++r)
            if (LenientNumber(g.Text(r, kNormCodeCol)) == 0) g.SetText(r, kNormCodeCol, std::to_string(kEmptyRowSortKey + r));
        // 3.
        g.SortRows(1, last, {{1, ui::SortOrder::GenericAscending}, {2, ui::SortOrder::GenericAscending},
                             {3, ui::SortOrder::GenericAscending}});
        // 4.
        for (int r = 1; r <= last; ++r)
            if (LenientNumber(g.Text(r, kNormCodeCol)) >= kEmptyRowSortKey) EmptyRow(g, r);
        // 5.
        double total = 0;
        for (int r = 1; r <= last; ++r)
            total += LenientNumber(g.Text(r, kQuantityCol)) * catalogue.BasePrice(bcde::Code(g.Text(r, kNormCodeCol)));
        // 6.
        Text9.SetText(total != 0 ? base::ShortNumber(SupplementaryNormBasePrice(total)) : "");
    });
}

}  // namespace norms
