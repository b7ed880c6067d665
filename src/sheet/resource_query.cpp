/*
 * Finds how much of one resource the norm rows consume and reports it line by line with a total.
 * Command7_Click spreads the work over several clicks: one shows and fills the chooser, a later
 * one takes the number from the chosen entry and passes it to ResourceQueryText, whose result
 * replaces the text of Text1. The query splits the record of each row it accepts into the shared
 * split buffers, so whatever they held before is lost.
 */
#include "sheet/resource_query.h"

#include <cstdint>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/resource_records.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

namespace {

// Two decimals as the query rounds them (0.5001), written as the sheet writes numbers (.25).
std::string Amount(double v) { return base::ShortNumber(base::RoundHalfUp(v, 2, 0.5001)); }

constexpr int kQueriedNormFloor = 10000;  // the query's own test, not the norm-row test
constexpr int kNameLength = 10;

}  // namespace

std::string ResourceQueryText(core::QfroadApp& app, int code) {
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    // Thrown before the unit is looked up. When the button started the query, its silent trap ends
    // it and Text1 keeps its old text.
    if (code > core::kLastResourceCode)
        throw base::Failure("resource code " + std::to_string(code) + " has no unit");
    const std::string unit = base::text::Trim(state.catalogue.ResourceUnit(code));
    const int rows = base::ToInt16(sheet.Rows());
    double total = 0;
    std::string text;
    for (int row = 1; row <= rows - 1; ++row) {
        if (!(base::LenientNumber(sheet.Text(row, core::NormNo)) > kQueriedNormFloor)) continue;
        if (!(base::LenientNumber(sheet.Text(row, core::NormDataRecord)) > 0)) continue;
        double size = base::LenientNumber(sheet.Text(row, core::NormUnitSize));
        // A size that reads 0 counts as 1, which also keeps the division below defined.
        if (size == 0) size = 1;
        const int first = SplitResourceRecord(app, sheet, row);
        bool found = false;
        double quantity = 0;
        WalkResourcePairs(state.split, first, core::SplitBuffers::kSplitFieldsLast,
                          [&](const std::string& codeField, const std::string& quantityField) {
                              const std::int16_t c = base::ToInt16(base::LenientNumber(codeField));
                              if (c < 0) return false;  // the record's end mark
                              if (c == code) {
                                  // The first matching pair ends the walk; a later pair with the
                                  // same code in this record is not added.
                                  quantity = base::LenientNumber(quantityField);
                                  found = true;
                                  return false;
                              }
                              // The match is tested before this line, so 999 can itself be found
                              // before it ends the walk.
                              return c != 999;  // mixes follow the base-price pair
                          });
        // The flag decides, not the quantity: a row that holds the resource with quantity 0 still
        // gets its line.
        if (!found) continue;
        // The record's quantity is per norm unit: 2.5 in the record, 300 in the Quantity cell and
        // a size of 100 give 7.5.
        const double amount = quantity * base::LenientNumber(sheet.Text(row, core::Quantity)) / size;
        // The total sums unrounded amounts, so it can differ from the sum of the printed ones: two
        // rows of 0.004 print as 0 each, yet total 0.01.
        total += amount;
        text += "\r\n第" + std::to_string(row) + "行 " + base::ShortNumber(base::LenientNumber(sheet.Text(row, core::NormNo))) +
                "[" + base::text::Left(base::text::Trim(sheet.Text(row, core::RowName)), kNameLength) + "] 数量＝" +
                Amount(amount) + unit;
    }
    return text + "\r\n[共计＝" + Amount(total) + unit + "]";
}

void Command7_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        core::ModPubVar& state = app.State();
        ui::ComboBox& chooser = w.Combo1;
        if (!chooser.Visible()) {
            chooser.SetVisible(true);
            chooser.Clear();
            // The blank entry lets the user choose nothing; the next click then hides the chooser.
            chooser.AddItem("");
            for (int c = 1; c <= 999; ++c)
                if (state.catalogue.ResourceUsed(c) != 0)
                    chooser.AddItem(std::to_string(state.catalogue.ResourceUsed(c)) + ",  " +
                                    base::text::Trim(state.catalogue.ResourceName(c)));
            return;
        }
        if (base::text::Trim(chooser.Text()).empty()) {
            chooser.SetVisible(false);
            return;
        }
        // The entries begin with the resource number, followed by a comma and the name, and the
        // lenient reading relies on that order.
        const double v = base::LenientNumber(chooser.Text());
        if (v <= 0) return;
        const std::string text = ResourceQueryText(app, base::ToInt16(v));
        w.Text1.SetText(text);
    });
}

}  // namespace sheet
