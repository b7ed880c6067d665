/*
 * Works on an item grid through its cell texts alone: amounts come from the quantity and price
 * cells, rows trade places text by text, and reference entries are built here and taken apart
 * again. ProvisionalSumEntries joins its fields with "|" and InsertReference cuts them at the same
 * bar, while day-work lines are cut at commas, so a change of either format has to be made on both
 * sides. Nothing is kept between calls.
 */
#include "fees/item_list.h"

#include <cmath>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/sheet_columns.h"
#include "fees/other_cost_record.h"
#include "ui/grid.h"

namespace fees {

using base::LenientNumber;
using base::text::Trim;

namespace {

std::string NumberOrEmpty(double v) { return v != 0 ? base::ShortNumber(v) : std::string(); }

// Fields cut at the separators given, empty fields kept.
std::vector<std::string> Cut(std::string_view text, bool atBar) {
    // One empty field is there from the start, so an empty text yields one empty field and a
    // trailing separator yields a last empty one.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < text.size();) {
        if (atBar ? text[i] == '|' : text[i] == ',') {
            fields.emplace_back();
            ++i;
        } else if (!atBar && text.substr(i, 3) == "，") {
            fields.emplace_back();
            // The full-width comma takes three bytes, so all three are stepped over; the plain one
            // takes a single byte.
            i += 3;
        } else {
            fields.back() += text[i++];
        }
    }
    return fields;
}

// n counts from 1 and must not be 0, as n - 1 is unsigned; a number past the last field gives an
// empty text.
std::string Field(const std::vector<std::string>& fields, std::size_t n) { return n <= fields.size() ? fields[n - 1] : ""; }

// Column 0 is left out, so the sequence numbers stay with their positions while the items move.
void Exchange(ui::Grid& grid, int a, int b) {
    for (int c = 1; c < grid.Cols(); ++c) {
        const std::string t = grid.Text(a, c);
        grid.SetText(a, c, grid.Text(b, c));
        grid.SetText(b, c, t);
    }
}

}  // namespace

// For 1.5 × 2.33333 = 3.499995 the floor is taken of 35000.4500001, which gives 3.5; a product of
// 0.00001 ends as 0 and so as an empty text.
std::string ToolItemAmount(double quantity, double price) {
    return NumberOrEmpty(std::floor(quantity * price * 10000 + 0.5000001) / 10000);
}

void ToolItemAfterEdit(ui::Grid& grid, int row) {
    const double q = LenientNumber(grid.Text(row, 3)), p = LenientNumber(grid.Text(row, 4));
    grid.SetText(row, 3, NumberOrEmpty(q));
    grid.SetText(row, 4, NumberOrEmpty(p));
    grid.SetText(row, 5, ToolItemAmount(q, p));
}

void TreeItemAmount(ui::Grid& grid, int row) {
    const double product = LenientNumber(grid.Text(row, 3)) * LenientNumber(grid.Text(row, 4));
    if (product != 0) grid.SetText(row, 5, base::ShortNumber(product));
    if (row + 1 < grid.Rows() && grid.Text(row + 1, 5) == "0") grid.SetText(row + 1, 5, "");
}

void MoveItemUp(ui::Grid& grid, int row) {
    if (row < 2 || row >= grid.Rows()) return;
    Exchange(grid, row - 1, row);
}

void MoveItemDown(ui::Grid& grid, int row) {
    if (row < 1 || row >= grid.Rows() - 1) return;
    Exchange(grid, row, row + 1);
}

bool DayWorkLineFor(std::string_view line, double rowId) {
    const double n = LenientNumber(line);
    if (rowId == 12) return n > 0 && n < 200;
    if (rowId == 13) return n > 200 && n < 300;
    if (rowId == 14) return n > 300;
    return false;
}

std::vector<std::string> ProvisionalSumEntries(const ui::Grid& sheet) {
    std::vector<std::string> entries;
    std::string chapter;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const std::string head = Trim(sheet.Text(r, core::Level1No));
        // The chapter is taken before the row is tested, so a row skipped below still sets the
        // chapter of the entries after it.
        if (!head.empty()) chapter = head;
        if (LenientNumber(sheet.Text(r, core::NormNo)) >= 1000000 || LenientNumber(sheet.Text(r, core::RowId)) <= 16)
            continue;
        entries.push_back(chapter + "|" + Trim(sheet.Text(r, core::Level2No)) + Trim(sheet.Text(r, core::Level3No)) +
                          "|" + Trim(sheet.Text(r, core::RowName)) + "|" +
                          Trim(base::SpacedNumber(LenientNumber(sheet.Text(r, core::ConstructionCost)))));
    }
    return entries;
}

std::string WithoutCommas(std::string_view text) {
    return base::text::Replace(base::text::Replace(text, ",", ""), "，", "");
}

int InsertReference(ui::Grid& grid, CostWindow window, double rowId, std::string_view entry) {
    int target = 0;
    for (int r = 1; r < grid.Rows() && target == 0; ++r)
        if (Trim(grid.Text(r, 1)).empty()) target = r;
    if (target == 0) return 0;
    if (rowId == 9) {
        // The commas go first, so an amount such as 12,500 reads as one number. Column 4 is not
        // written here; the amount goes straight to column 5.
        const std::vector<std::string> f = Cut(WithoutCommas(Trim(entry)), true);
        grid.SetText(target, 1, Trim(Field(f, 1)));
        grid.SetText(target, 2, Trim(Field(f, 2)));
        grid.SetText(target, 3, Trim(Field(f, 3)));
        grid.SetText(target, 5, base::ShortNumber(LenientNumber(Field(f, 4))));
        return target;
    }
    const std::vector<std::string> f = Cut(entry, false);
    grid.SetText(target, 1, Trim(Field(f, 2)));
    if (rowId == 13) grid.SetText(target, 2, Trim(Field(f, 3)));
    if (rowId == 14 && window == CostWindow::Tool) grid.SetText(target, 2, Trim(Field(f, 1)));
    return target;
}

}  // namespace fees
