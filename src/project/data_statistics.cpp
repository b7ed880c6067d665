/*
 * Fills the statistics grids from the project sheet and saves a norm of the sheet to the
 * supplementary book. In the sheet an item row is followed by its norm rows, told apart by the
 * norm number; the cost and mixing statistics walk these groups, add up the norm rows and write
 * one line per item, then turn amounts into shares of a whole. For the book, FillNormList offers
 * the norms, ListNormRecord unpacks a norm's record into a resource grid, and
 * SaveNormToSupplementaryBook packs that grid into a record again. Records are split through a
 * shared SplitBuffers, so its fields hold only the latest split.
 */
#include "project/data_statistics.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/supplementary_book.h"
#include "ui/grid.h"

namespace project {

using base::LenientNumber;
using base::text::Trim;

namespace {

constexpr double kFirstNormNo = 1000000;
constexpr int kLastField = core::SplitBuffers::kSplitFieldsLast;

double Number(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.Text(row, col)); }
// Separates norm rows from the item rows above them. A group ends at the next row for which this
// is false.
bool NormRow(const ui::Grid& sheet, int row) { return Number(sheet, row, core::NormNo) >= kFirstNormNo; }
bool CostKind(int kind) { return kind == core::BillOfQuantities; }  // kind 3 reads 建安费, others 金额

// A bill of quantities runs the three level numbers together, while other kinds put two spaces
// between them even where a level is blank.
std::string Label(const ui::Grid& sheet, int row, int kind) {
    const std::string a = Trim(sheet.Text(row, core::Level1No));
    const std::string b = Trim(sheet.Text(row, core::Level2No));
    const std::string c = Trim(sheet.Text(row, core::Level3No));
    if (kind == core::BillOfQuantities) return a + b + c;
    return a + "  " + b + "  " + c;
}

// A share rounded half up to three decimals, written with a zero before the point (-0.04).
std::string ShareText(double v, double whole) { return base::ZeroPointNumber(std::floor(v * 1000 / whole + 0.5) / 1000); }

void SetBox(ui::Grid& grid, int row, ui::CellCheck check) { grid.SetCellChecked(ui::CellRange(row, StatName), check); }

// The listed part of one sheet row, shared by the proportion lists.
void WriteRow(ui::Grid& grid, int n, const ui::Grid& sheet, int row, int kind) {
    grid.SetText(n, StatLabel, Label(sheet, row, kind));
    grid.SetText(n, StatName, sheet.Text(row, core::RowName));
    grid.SetText(n, StatShare, "");
    grid.SetText(n, StatRowId, base::ShortNumber(Number(sheet, row, core::RowId)));
}

void WriteAmount(ui::Grid& grid, int n, double amount) {
    grid.SetText(n, StatUnit, "元");
    // Rounds half up to a whole amount, 1234.5 giving 1235. An exact zero is left blank, so that
    // the row shows no figure.
    grid.SetText(n, StatValue, amount == 0 ? std::string() : base::ShortNumber(std::floor(amount + 0.5)));
}

// Writes each row's share of whole from the value text in the grid, thus from the rounded amount.
// Rows with a value get an empty tick box, rows without one get none, and any earlier tick is
// lost. With a whole of 0 nothing is divided and only the last row's value is blanked.
void SharePass(ui::Grid& grid, double whole) {
    const int last = grid.Rows() - 1;
    if (whole == 0) {
        if (last >= 1) grid.SetText(last, StatValue, "");
        return;
    }
    for (int i = 1; i <= last; ++i) {
        const double v = Number(grid, i, StatValue);
        if (v != 0) {
            SetBox(grid, i, ui::CellCheck::Unchecked);
            grid.SetText(i, StatShare, ShareText(v, whole));
        } else {
            SetBox(grid, i, ui::CellCheck::None);
            grid.SetText(i, StatShare, "");
        }
    }
}

// The whole of 所有项 and 章项: the last listed row, or for kinds 5 and 6 the one before it (their
// last row is the average cost per road kilometre).
double ListedWhole(const ui::Grid& grid, int kind) {
    const int row = grid.Rows() - 1 - (kind == core::FeasibilityEstimate || kind == core::ProjectProposal ? 1 : 0);
    return row >= 1 ? Number(grid, row, StatValue) : 0;
}

// The RowId at which the walks over item rows stop; the row carrying it and everything after it
// stay out of the statistic.
int WalkEndId(int kind) { return kind == core::BillOfQuantities ? 8 : 2; }

// The number of a code field, which must be one.
double StrictNumber(const std::string& field) {
    const std::string t = Trim(field);
    char* end = nullptr;
    const double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
    if (t.empty() || end == nullptr || *end != '\0') throw base::Failure("not a number in a code field: \"" + field + "\"");
    return v;
}

// An index outside the split fields gives an empty string, which lets the record loops look one or
// two fields ahead at the end of the array.
std::string Field(const core::SplitBuffers& split, int n) { return n >= 1 && n <= kLastField ? split.SplitField(n) : std::string(); }

// m3 of mix that one concentrated-mixing norm row consumes.
double MixVolume(const ui::Grid& sheet, int row, core::SplitBuffers& split) {
    const std::string& record = sheet.Text(row, core::NormDataRecord);
    if (record.empty()) return 0;
    // SplitFields200 works on the text in split, so the record must be stored there first.
    split.SplitText[1] = record;
    core::SplitFields200(split);
    const double q = Number(sheet, row, core::Quantity);
    double u = std::round(Number(sheet, row, core::NormUnitSize));
    // A missing unit size counts as 100, which also keeps the divisions by u below from dividing
    // by zero.
    if (u == 0) u = 100;
    const double adjusted = std::round(Number(sheet, row, core::AdjustState));
    int base = 0;
    // An unadjusted record starts with the norm's own number, so its code and quantity pairs begin
    // at field 2; an adjusted one begins with the pairs. The search stops at code 999, the
    // base-price pair, behind which the mixes stand.
    for (int p = adjusted == 0 ? 2 : 1; p <= kLastField; p += 2) {
        if (StrictNumber(Field(split, p)) == 999) {
            base = p;
            break;
        }
    }
    if (base == 0) throw base::Failure("a record without its base-price pair");
    double volume = 0;
    auto number = [&](int n) { return LenientNumber(Field(split, n)); };
    if (adjusted == 0) {
        // Mixes are pairs here. For "2028003,1,3.5,999,500,12,10.2,-1" base is 4 and k starts at
        // 6; field 7 gives 10.2, so a quantity of 250 with unit size 100 adds 25.5. Field 8 is the
        // closing -1 and ends the loop.
        for (int k = base + 2; k <= kLastField; k += 2) {
            volume += number(k + 1) * q / u;
            if (number(k) == 0 || number(k + 2) == -1) break;
        }
    } else {
        // In an adjusted record each mix takes three fields with the quantity in the third, hence
        // k + 2 and the step of 3. A first field of 0 ends the list.
        for (int k = base + 2; k <= kLastField; k += 3) {
            volume += number(k + 2) * q / u;
            if (number(k) == 0) break;
        }
    }
    return volume;
}

}  // namespace

void FillProportionList(const ui::Grid& sheet, int kind, ProportionList list, ui::Grid& grid) {
    ui::GridBatch batch(grid);
    // Going down to the heading row first drops the old rows, so nothing of the previous list
    // shows in the new ones.
    grid.SetRows(1);
    grid.SetRows(10);
    int n = 1;
    const int amountCol = CostKind(kind) ? core::ConstructionCost : core::EstimateAmount;
    // Row n is always the free row to fill next. Once the loop is over it is either cut off by
    // SetRows(n) or used for the total.
    auto next = [&] {
        ++n;
        grid.SetRows(n + 1);
    };
    const int last = sheet.Rows() - 1;
    switch (list) {
        case ProportionList::AllItems:
        case ProportionList::Chapters:
            for (int r = 1; r <= last; ++r) {
                const bool taken = list == ProportionList::AllItems
                                       ? !NormRow(sheet, r)
                                       : !Trim(sheet.Text(r, core::Level1No)).empty() || Number(sheet, r, core::RowId) < 50;
                if (!taken) continue;
                WriteRow(grid, n, sheet, r, kind);
                WriteAmount(grid, n, Number(sheet, r, amountCol));
                next();
            }
            grid.SetRows(n);
            SharePass(grid, ListedWhole(grid, kind));
            return;
        // Quantities carry different units, so no shares are worked out here; rows with a quantity
        // only get a box, and ShareOfTickedRows can compare the ones that are ticked.
        case ProportionList::Quantities:
            for (int r = 1; r <= last; ++r) {
                WriteRow(grid, n, sheet, r, kind);
                grid.SetText(n, StatUnit, sheet.Text(r, core::RowUnit));
                const bool counted = Number(sheet, r, core::Quantity) != 0;
                grid.SetText(n, StatValue, counted ? sheet.Text(r, core::Quantity) : std::string());
                SetBox(grid, n, counted ? ui::CellCheck::Unchecked : ui::CellCheck::None);
                next();
            }
            grid.SetRows(n);
            return;
        case ProportionList::ItemCosts: {
            const int endId = WalkEndId(kind);
            const int secondLast = sheet.Rows() - 2;
            double total = 0;
            // The sheet's last row is never read here, neither as an item nor as a norm.
            for (int r = 1; r <= secondLast; ++r) {
                if (Number(sheet, r, core::RowId) == endId) break;
                if (NormRow(sheet, r)) continue;
                double amount = 0;
                // Items in these states bring in their own construction cost, which is added to
                // that of any norm rows below them.
                const double state = Number(sheet, r, core::AdjustState);
                if (state == 8001 || state == 8002 || Trim(sheet.Text(r, core::AdjustState)) == "DJ")
                    amount += Number(sheet, r, core::ConstructionCost);
                // Takes the unbroken run of norm rows under the item. The outer loop meets them
                // again and skips them by the NormRow test, so each is counted once.
                for (int k = r + 1; k <= secondLast && NormRow(sheet, k); ++k) amount += Number(sheet, k, core::ConstructionCost);
                total += amount;
                WriteRow(grid, n, sheet, r, kind);
                WriteAmount(grid, n, amount);
                next();
            }
            grid.SetText(n, StatLabel, "");
            grid.SetText(n, StatName, std::string(kTotalRowName));
            grid.SetText(n, StatUnit, "元");
            // The total adds the unrounded amounts and keeps two decimals, while the items show
            // whole numbers: 120.4 and 80.4 are listed as 120 and 80 with a total of 200.8.
            grid.SetText(n, StatValue, total == 0 ? std::string() : base::ShortNumber(std::floor(total * 100 + 0.5) / 100));
            grid.SetText(n, StatShare, "");
            grid.SetText(n, StatRowId, "");
            SharePass(grid, total);
            return;
        }
    }
}

bool ShareOfTickedRows(ui::Grid& grid) {
    const int last = grid.Rows() - 1;
    auto ticked = [&](int i) { return grid.CellChecked(i, StatName) == ui::CellCheck::Checked; };
    double sum = 0;
    // The last row stays out of the sum, so in a list that ends in a total the total is not added
    // to its own parts. Ticked rows of 300 and 100 get 0.75 and 0.25.
    for (int i = 1; i <= last - 1; ++i)
        if (ticked(i)) sum += Number(grid, i, StatValue);
    // Returning before the first write leaves the shares in the grid as they were, and avoids
    // dividing by zero.
    if (sum == 0) return false;
    for (int i = 1; i <= last; ++i) {
        const double v = Number(grid, i, StatValue);
        grid.SetText(i, StatShare, ticked(i) && v != 0 ? ShareText(v, sum) : std::string());
    }
    return true;
}

// A row counts when its adjustment note contains "集" or when it is one of two norms, whatever
// their note says.
bool ConcentratedMixingRow(const ui::Grid& sheet, int row) {
    if (Trim(sheet.Text(row, core::AdjustNote)).find("集") != std::string::npos) return true;
    const double normNo = Number(sheet, row, core::NormNo);
    return normNo == 2028003 || normNo == 2028004;
}

void FillMixingStatistic(const ui::Grid& sheet, int kind, MixingStatistic what, ui::Grid& grid, core::SplitBuffers& split) {
    ui::GridBatch batch(grid);
    grid.SetRows(1);
    grid.SetRows(10);
    // Other kinds end here with the grid already emptied, so no old statistic stays visible.
    if (kind != core::Budget && kind != core::BillOfQuantities) return;
    const std::string unit = what == MixingStatistic::Amount ? "元" : "m3";
    const int endId = WalkEndId(kind);
    const int secondLast = sheet.Rows() - 2;
    int e = 1;
    double total = 0;
    for (int i = 1; i <= secondLast; ++i) {
        if (Number(sheet, i, core::RowId) == endId) break;
        if (NormRow(sheet, i)) continue;
        double sum = 0;
        for (int k = i + 1; k <= secondLast && NormRow(sheet, k); ++k) {
            if (!ConcentratedMixingRow(sheet, k)) continue;
            // MixVolume throws a base::Failure on a malformed record, which leaves the grid filled
            // up to the item before.
            sum += what == MixingStatistic::Amount ? Number(sheet, k, core::ConstructionCost) : MixVolume(sheet, k, split);
        }
        total += sum;
        grid.SetText(e, StatLabel, Label(sheet, i, kind));
        grid.SetText(e, StatName, sheet.Text(i, core::RowName));
        grid.SetText(e, StatUnit, unit);
        grid.SetText(e, StatValue, sum == 0 ? std::string() : base::ShortNumber(base::RoundHalfUp(sum, 2, 0.5)));
        grid.SetText(e, StatRowId, base::ShortNumber(Number(sheet, i, core::RowId)));
        // Adds the row for the next item; after the last item the same row takes the total.
        grid.SetRows(e + 2);
        ++e;
    }
    const int totalRow = grid.Rows() - 1;
    grid.SetText(totalRow, StatName, std::string(kTotalRowName));
    grid.SetText(totalRow, StatUnit, unit);
    if (total == 0) return;
    grid.SetText(totalRow, StatValue, base::ShortNumber(std::floor(total * 100 + 0.5) / 100));
    for (int i = 1; i <= totalRow; ++i) {
        const double v = Number(grid, i, StatValue);
        // The rounded value in the grid is divided by the unrounded total, and the share is
        // rounded half up to three decimals: 1 of 8 gives 0.125.
        grid.SetText(i, StatShare, v == 0 ? std::string() : base::LeadingZeroNumber(std::floor(v * 1000 / total + 0.5) / 1000));
    }
}

std::string ChapterEntryOf(double normNo) {
    const std::string digits = base::ShortNumber(normNo);
    if (digits.empty() || digits[0] < '1' || digits[0] > '9') return {};
    const int chapter = digits[0] - '0';
    std::string_view list = kChapterList;
    // Drops one entry with its "|" per chapter before the wanted one, so 2028003 with first digit
    // 2 gives the second entry. If no "|" is left, npos + 1 wraps to 0, nothing is removed and the
    // last entry is returned.
    for (int i = 1; i < chapter; ++i) list.remove_prefix(list.find('|') + 1);
    return std::string(list.substr(0, list.find('|')));
}

void FillNormList(const ui::Grid& sheet, ui::Grid& list) {
    ui::GridBatch batch(list);
    list.SetRows(1);
    list.SetRows(2);
    int n = 0;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double normNo = Number(sheet, r, core::NormNo);
        // This limit is far below kFirstNormNo, so shorter norm numbers that the statistics treat
        // as item rows are listed here too.
        if (normNo <= 10000) continue;
        ++n;
        std::string name = Trim(sheet.Text(r, core::RowName));
        if (name.empty()) name = std::string(kNewNormName);
        // Both kinds of comma become "、", because a comma separates the fields of the catalogue
        // line the name can end up in.
        name = Trim(base::text::Replace(base::text::Replace(name, ",", "、"), "，", "、"));
        const double unitSize = Number(sheet, r, core::NormUnitSize);
        list.SetRows(n + 2);
        list.SetText(n, ListNormNo, base::ShortNumber(normNo));
        list.SetText(n, ListName, name);
        list.SetText(n, ListUnitSize, unitSize == 0 ? std::string("1") : base::ShortNumber(unitSize));
        list.SetText(n, ListUnit, Trim(sheet.Text(r, core::RowUnit)));
        list.SetText(n, ListChapter, "");
        list.SetText(n, ListRecord, Trim(sheet.Text(r, core::NormDataRecord)));
        list.SetText(n, ListRowId, base::ShortNumber(Number(sheet, r, core::RowId)));
    }
    list.SetRows(list.Rows() - 1);
}

void ListNormRecord(const std::string& record, bool adjusted, const core::ResourceCatalogue& catalogue,
                    const core::ProjectPrices& prices, core::SplitBuffers& split, ui::Grid& resources) {
    ui::GridBatch batch(resources);
    resources.SetRows(10);
    // SetRows alone does not empty the rows that remain, so nine rows are blanked by hand; an
    // unusable record then shows as an empty grid.
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 6; ++c) resources.SetText(r, c, "");
    if (LenientNumber(record) <= 0) return;
    const std::string text = Trim(record);
    split.SplitText[1] = text;
    core::SplitFields200(split);
    auto number = [&](int n) { return LenientNumber(Field(split, n)); };
    auto put = [&](int e, const std::string (&cells)[6]) {
        resources.SetRows(e + 2);
        for (int c = 0; c < 6; ++c) resources.SetText(e, c, cells[c]);
    };
    int e = 1;
    // A first field above 10000 is the norm's own number and is skipped; otherwise the pairs start
    // at field 1.
    for (int p = LenientNumber(text) > 10000 ? 2 : 1; p <= kLastField; p += 2) {
        const double v = number(p);
        // Code 999 passes this test as well, so the base price is listed as a row of its own, with
        // the price in the quantity column where SupplementaryDataLine looks for it.
        if (v >= 1 && v <= 999) {
            const int code = static_cast<int>(v);
            put(e++, {base::ShortNumber(v), catalogue.ResourceName(code), catalogue.ResourceUnit(code),
                      base::ShortNumber(catalogue.BasePrice(code)), base::ShortNumber(number(p + 1)),
                      base::ShortNumber(prices.BudgetPrice(code))});
        }
        if (v != 999) continue;
        // The mix code follows 999 and its price directly in a plain record, but is the second of
        // three fields in an adjusted one, hence p + 3. In both the quantity stands right behind
        // the code.
        for (int g = adjusted ? p + 3 : p + 2; g <= kLastField; g += adjusted ? 3 : 2) {
            const double x = number(g);
            if (x <= 0) break;
            if (x >= 1 && x < 800)
                put(e++, {base::ShortNumber(x), catalogue.MixName(static_cast<int>(x)), "m3", "", base::ShortNumber(number(g + 1)), ""});
        }
        break;
    }
    resources.SetRows(resources.Rows() - 1);
}

// Builds an unadjusted record from the grid. Mixes are gathered apart because they must stand
// behind the base price wherever their rows are. Code 2000001 with resource 1 at 3.5, a 999 row of
// 500 and mix 12 at 10.2 gives "2000001,1,3.5,999,500,12,10.2,-1".
std::string SupplementaryDataLine(double code, const ui::Grid& resources) {
    std::string line = base::ShortNumber(code);
    std::string mixes;
    double basePrice = 0;
    bool baseSeen = false;
    for (int r = 1; r < resources.Rows(); ++r) {
        const double c = std::trunc(Number(resources, r, 0));
        const double q = Number(resources, r, 4);
        const bool mix = Trim(resources.Text(r, 3)).empty() && Trim(resources.Text(r, 5)).empty();
        if (c == 999 && !mix) {
            // Only the first 999 row sets the price; without one, 0 is written, so the pair that
            // readers search for is present either way.
            if (!baseSeen) basePrice = q;
            baseSeen = true;
            continue;
        }
        if (c <= 0 || q == 0) continue;
        (mix ? mixes : line) += "," + base::ShortNumber(c) + "," + base::ShortNumber(q);
    }
    return line + ",999," + base::ShortNumber(basePrice) + mixes + ",-1";
}

// Returns the new code, or 0 when the row is outside the list or holds no norm. Other obstacles
// throw a base::Failure before the append.
double SaveNormToSupplementaryBook(const base::ProgramFolder& folder, const ui::Grid& list, int row,
                                   const ui::Grid& resources) {
    if (row < 1 || row >= list.Rows()) return 0;
    const double normNo = Number(list, row, ListNormNo);
    if (normNo <= 10000) return 0;
    double chapter = LenientNumber(list.Text(row, ListChapter));
    // With no chapter entered, the one named by the norm number's first digit is used; its entry
    // in the list has to begin with the chapter number.
    if (chapter == 0) chapter = LenientNumber(ChapterEntryOf(normNo));
    const int c = static_cast<int>(chapter);
    // Comparing c with chapter refuses fractions: 2.5 is cut to 2 and no longer matches.
    if (c != chapter || c < 1 || c > 9) throw base::Failure("no supplementary chapter " + base::ShortNumber(chapter));
    const norms::SupplementaryBook book(folder);
    const std::filesystem::path catalogue = book.File(norms::kBookCatalogue);
    if (!std::filesystem::exists(catalogue)) throw base::Failure("missing " + base::NativePath(catalogue));
    const double code = norms::NextSupplementaryCode(folder, c);
    // Past C999999 the next code would be the following chapter's heading.
    if (code > c * 1000000.0 + 999999) throw base::Failure("chapter " + std::to_string(c) + " is full");
    const std::string catalogueLine = base::ShortNumber(code) + "," + norms::BookNameText(list.Text(row, ListName)) + "," +
                                      base::ShortNumber(Number(list, row, ListUnitSize)) + "," +
                                      norms::BookNameText(list.Text(row, ListUnit));
    // The data line and the catalogue line carry the same code, which is what links the two files
    // of the book.
    norms::AppendSupplementaryNorm(book.File(norms::kBookData), SupplementaryDataLine(code, resources), catalogue,
                                   catalogueLine);
    return code;
}

}  // namespace project
