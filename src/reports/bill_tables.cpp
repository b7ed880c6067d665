// The builders of 附01, 附02 and 附05, one section a table; what they share comes first.
#include "reports/bill_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/bill_vocabulary.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/whole_amount_text.h"
#include "ui/grid.h"
#include "ui/prefetch_row.h"
#include "ui/recycled_row_texts.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;
using base::text::Trim;
using bill::AllRiskAmount;
using bill::kAllRiskState;
using bill::kChapterStep;
using bill::kLiabilityState;
using bill::kMarkCol;
using bill::kRound;
using bill::kSheetCol;
using bill::ProvisionalSumsOutsideBill;
using bill::Yuan;

// ---- Shared by the tables of a bill ----

constexpr double kNormCodeFloor = 1000000;

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

double Number(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.TextMatrix(row, col)); }

bool IsNormRow(const ui::Grid& sheet, int row) { return Number(sheet, row, core::NormNo) >= kNormCodeFloor; }

bool IsFreeTable(const core::ModPubVar& state) { return state.identity.SheetStyle == core::FreeTableStyle; }

// The cell rule of the last passes: exactly "0" is emptied, a value strictly between 0 and 1 is
// written again with its leading "0".
void TidyCells(ui::Grid& grid, int firstRow, int lastRow, int firstCol, int lastCol) {
    TidyNumberBlock(grid, firstRow, lastRow, firstCol, lastCol, ZeroRule::ExactText);
}

// ---- 附01 工程量清单 ----

constexpr const char* kBillFailed = "工程量清单有问题，请您检查后再试";
constexpr int kBillCols = 8;
constexpr int kBillLinesASheet = 32;
constexpr int kBillWidths[kBillCols] = {900, 3200, 700, 1200, 800, 1300, 0, 0};
constexpr ui::Colour kChapterBack = ui::Rgb(192, 255, 192);

struct BillEdition {
    const char* heads[6];
    ui::Alignment align[3];
};
constexpr BillEdition kBillEditions[3] = {
    {{"细目号", "细  目  名  称", "单位", "数量", "单价", "合价"},
     {ui::AlignCenterCenter, ui::AlignCenterCenter, ui::AlignCenterCenter}},
    {{"细目\r\n编号", "项  目  名  称", "单位", "数量", "单价", "合价或金额"},
     {ui::AlignCenterCenter, ui::AlignLeftCenter, ui::AlignCenterCenter}},
    {{"细目号", "细  目  名  称", "计量单位", "工程数量", "单价", "合价"},
     {ui::AlignRightCenter, ui::AlignLeftCenter, ui::AlignCenterCenter}},
};

// The number of trailing sheet rows the bill leaves out, from the last row's RowId; 0 for a sheet
// that is refused (the listing then runs to the end of the sheet and fails there).
int BillRowsLeftOut(const core::ModPubVar& state, const ui::Grid& sheet) {
    if (IsFreeTable(state)) return 2;
    const double lastId = Number(sheet, sheet.Rows() - 1, core::RowId);
    if (lastId == 16) return 10;
    if (lastId == 12) return 4;
    if (lastId == 14) return 6;
    return 0;
}

// The alignments of body rows first..last: the edition's columns 0 to 2, then 3 to 7, set a row at
// a time rather than a column range at a time.
void AlignBillRows(ui::Grid& grid, int first, int last, int variant) {
    if (first > last) return;
    constexpr ui::Alignment kNumbers = ui::AlignRightCenter;
    if (variant >= 0 && variant <= 2) {
        const BillEdition& edition = kBillEditions[variant];
        const ui::Alignment alignments[kBillCols] = {edition.align[0], edition.align[1], edition.align[2], kNumbers,
                                                     kNumbers,         kNumbers,         kNumbers,         kNumbers};
        grid.SetRowsCellAlignments(first, last, 0, alignments);
    } else {
        const ui::Alignment alignments[kBillCols - 3] = {kNumbers, kNumbers, kNumbers, kNumbers, kNumbers};
        grid.SetRowsCellAlignments(first, last, 3, alignments);
    }
}

// The grid of rows rows with its heads; the body rows are aligned here with alignBody, else as they
// are listed (while their rows are at hand), the rows that stay unlisted then cut off. Returns the
// texts of the table shown before, row by row: listed row r takes over the strings of row r. A bill
// built again ("保留2位小数" or "打印空白清单" changed, the table chosen again) writes mostly the
// same lengths into the same rows, and then makes and frees no string at all.
ui::RecycledRowTexts ShapeBill(frmdywj& window, int rows, int variant, bool alignBody) {
    ui::Grid& grid = window.VSFlexGrid1;
    // The rows of the table shown before go at once, their texts handed over for the new rows:
    // the grid's clear would first empty each of their cells, and the rows are dropped right after.
    ui::RecycledRowTexts recycled(grid.DropRowsTakingTexts());
    PrepareReportGrid(window, rows, kBillCols, 1, 1);
    grid.SetMergeCells(ui::MergeMode::FixedOnly);
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    if (variant >= 0 && variant <= 2) {
        const BillEdition& edition = kBillEditions[variant];
        for (int col = 0; col < 6; ++col) grid.SetTextMatrix(0, col, edition.heads[col]);
    }
    if (alignBody) AlignBillRows(grid, 1, rows - 1, variant);
    grid.SetTextMatrix(0, 6, "页号");
    grid.SetTextMatrix(0, 7, "判断");
    grid.SetCellAlignment({0, 3, 0, 7}, ui::AlignRightCenter);
    grid.SetCellAlignment({0, 0, 0, kBillCols - 1}, ui::AlignCenterCenter);
    for (int col = 0; col < kBillCols; ++col) grid.SetColWidth(col, kBillWidths[col]);
    grid.SetWordWrap(true);
    return recycled;
}

// The sheet's rows lie apart in memory, and a listing that reads a few cells of each row waits for
// memory at every row: the cells it will read of a row some rows ahead are asked for first, so
// that the waits overlap the work on the rows between. On the bench's bill of 13,338 rows xd21bg
// takes 7.3 ms with it and 10.2 ms without (means of four medians of five, run by turns).
constexpr int kPrefetchRows = static_cast<int>(ui::kRowsFetchedAhead);
constexpr int kAlignBlockRows = 64;

const std::string kNoText;

// One sheet row's texts, checked against the grid once for the row rather than once a cell.
class SheetRow {
public:
    SheetRow(const ui::Grid& sheet, int row) : cells_(sheet.RowTexts(row)) {}
    const std::string& operator[](int col) const {
        return static_cast<std::size_t>(col) < cells_.size() ? cells_[static_cast<std::size_t>(col)] : kNoText;
    }

private:
    std::span<const std::string> cells_;
};

// The cells the listing reads of an item row.
constexpr int kListedCols[] = {core::Level1No, core::Level3No, core::NormNo, core::RowUnit,
                               core::Quantity, core::AdjustState, core::ConstructionCost, core::UnitPrice};

// The row's span is read right here, where the prefetch is made (ui::PrefetchRow).
void PrefetchListedCells(const ui::Grid& sheet, int row) {
    const std::span<const std::string> cells = sheet.RowTexts(row);
    ui::PrefetchRow(cells.data(), cells.size(), kListedCols);
}

// ShortNumber of an amount, a whole one by the integer conversion.
std::string AmountText(double v) {
    return IsWholeAmount(v) ? WholeAmountText(v) : ShortNumber(v);
}

// The cell rule of the last passes, on a text of columns 3 to 5 as it is written instead of on the
// grid afterwards: the tidied text lives in store when it differs.
std::string_view Tidied(std::string_view text, std::string& store) {
    // Most amounts are empty or of 1 or more: those stay without the call; the rest go by the tidy
    // rule (an amount of exactly "0" is emptied).
    if (text.empty() || ReadsOneOrMore(text)) return text;
    if (std::optional<std::string> tidied = TidiedNumberText(text, ZeroRule::ExactText)) {
        store = std::move(*tidied);
        return store;
    }
    return text;
}

void SetTidiedText(ui::Grid& grid, int row, int col, std::string_view text) {
    std::string store;
    grid.SetTextMatrix(row, col, Tidied(text, store));
}

// What the later passes of 附01 read of a listed line, noted as the line is written instead of
// read back out of the grid.
struct BillLine {
    bool chapter = false;  // a Level1No: its 页号 cell holds the chapter counter (1000 or more)
    bool priced = false;   // its 判断 cell is "2"
    bool liabilityText = false;  // its 判断 cell is "8002"
    double mark = 0;       // the 判断 cell as a number
    double amount = 0;     // the 合价 cell as a number
};

// Step 10 as the lines are listed: a chapter always opens a sheet, a sheet holds 32 lines below its
// first row. The sheet after a full one is counted at the next line, which by then is known to be a
// chapter (that counts it itself) or not; after the last line none is.
class BillSheets {
public:
    explicit BillSheets(std::int32_t first) : p_(first) {}
    // The 页号 text of the next line.
    std::string_view Next(bool chapter) {
        if (chapter) {
            ++p_;
            full_ = false;
            n_ = 1;
            chapterText_ = std::to_string(kChapterStep * p_);
            return chapterText_;
        }
        if (full_) ++p_;
        full_ = false;
        if (p_ != shown_) {
            shown_ = p_;
            text_ = std::to_string(p_);
        }
        ++n_;
        if (n_ > kBillLinesASheet) {
            full_ = true;
            n_ = 1;
        }
        return text_;
    }
    std::int32_t Count() const { return p_; }

private:
    std::int32_t p_;
    int n_ = 1;
    bool full_ = false;
    std::int32_t shown_ = -1;
    std::string text_;
    std::string chapterText_;
};

// What a listing that will end well writes beyond the listing itself: the page numbers.
struct BillFinish {
    BillSheets sheets;
};

// What the listing of the sheet's rows (step 6) carries from row to row.
struct BillListing {
    frmdywj& window;
    bool cents;
    // The page numbers of a listing that will end well; none for one that will fail at its end.
    BillFinish* finish;
    ui::RecycledRowTexts& recycled;
    std::int32_t chapterCounter = kChapterStep;
};

// The amount of a listed row (column 5): its text, and for a whole amount its value, whose digits
// read back as the amount itself (with 0 for -0), so the number is kept instead of read again.
class RowAmount {
public:
    RowAmount() = default;
    RowAmount(const RowAmount&) = delete;
    RowAmount& operator=(const RowAmount&) = delete;

    void Write(double v) {
        written_ = AmountText(v);
        text_ = written_;
        whole_.reset();
        if (IsWholeAmount(v)) whole_ = v + 0.0;
    }
    // The row's own construction cost: as the sheet holds it with cents, else in whole yuan.
    void TakeCost(const std::string& cost, bool cents) {
        if (!cents) return Write(Yuan(LenientNumber(cost), false));
        text_ = cost;
        whole_.reset();
    }
    std::string_view Text() const { return text_; }
    bool WholeOfOneOrMore() const { return whole_ && *whole_ >= 1; }
    double Value() const { return whole_ ? *whole_ : LenientNumber(text_); }

private:
    std::string written_;
    std::string_view text_;
    std::optional<double> whole_;
};

// One listed sheet row into body row r (step 6), the row's texts written at once; the amount counts
// in PricedTotal on a priced line. With a finish (a listing that will end well) the row is written
// as the last passes leave it: its 页号, its tidied numbers and a chapter's colour; without, as the
// listing leaves it (the chapter counter in 页号).
BillLine ListBillRow(BillListing& listing, const SheetRow& row, int r, bool normBelow) {
    frmdywj& window = listing.window;
    BillFinish* const finish = listing.finish;
    ui::Grid& grid = window.VSFlexGrid1;
    const std::string& level1 = row[core::Level1No];
    const std::string& level2 = row[core::Level2No];
    const std::string& level3 = row[core::Level3No];
    BillLine line;
    std::string_view texts[kBillCols];
    texts[0] = !level3.empty() ? level3 : !level2.empty() ? level2 : level1;
    std::string chapter;
    if (!level1.empty()) {
        if (finish == nullptr) chapter = std::to_string(listing.chapterCounter);
        listing.chapterCounter += kChapterStep;
        line.chapter = true;
    }
    texts[kSheetCol] = finish != nullptr ? finish->sheets.Next(line.chapter) : std::string_view(chapter);
    texts[1] = row[core::RowName];
    texts[2] = row[core::RowUnit];
    const std::string& quantityCell = row[core::Quantity];
    const double quantity = LenientNumber(quantityCell);
    // Most quantities are written as ShortNumber writes them: the sheet's text is the text.
    std::string quantityText;
    bool quantityShown = false;
    bool quantityTidy = false;  // texts[3] is a text the tidy rule leaves as it is
    if (quantity != 0) {
        if (base::IsPlainDecimalNumber(quantityCell)) {
            texts[3] = quantityCell;
            quantityShown = true;
            quantityTidy = true;
        } else {
            quantityText = ShortNumber(quantity);
            texts[3] = quantityText;
            quantityShown = LenientNumber(quantityText) != 0;
        }
    }
    const std::string& priceText = row[core::UnitPrice];
    const double price = LenientNumber(priceText);
    if (price != 0) texts[4] = priceText;
    const std::string& cost = row[core::ConstructionCost];
    RowAmount amount;
    if (quantity != 0 && price != 0) {
        amount.Write(Yuan(quantity * price, listing.cents));
    } else if (quantity != 0 || price != 0) {
        amount.TakeCost(cost, listing.cents);
    }
    const std::string& adjustText = row[core::AdjustState];
    // "DJ", the commonest state besides none, reads as 0: a text that starts with a letter.
    const double adjust = adjustText.empty() || adjustText == "DJ" ? 0 : LenientNumber(adjustText);
    if (adjust == kAllRiskState || adjust == kLiabilityState) {
        texts[3] = {};
        texts[4] = {};
        quantityShown = false;
    }
    // texts[4] is empty or a price that is not 0.
    if (!quantityShown && texts[4].empty() && normBelow) amount.TakeCost(cost, listing.cents);
    texts[5] = amount.Text();
    std::string allRiskMark;
    std::string_view mark;
    if (adjust == kAllRiskState) {
        allRiskMark = "8001," + ShortNumber(quantity);
        mark = allRiskMark;
    }
    if (adjust == kLiabilityState) mark = "8002";
    const bool numbered = !level1.empty() || !level2.empty() || !level3.empty();
    if (normBelow && numbered) mark = "2";
    if (adjustText == "DJ") mark = "2";
    texts[kMarkCol] = mark;
    std::string tidied[3];
    if (finish != nullptr) {
        // The digits of a whole amount of 1 or more stay as they are, as a quantity already in
        // ShortNumber's form does.
        if (!quantityTidy) texts[3] = Tidied(texts[3], tidied[0]);
        texts[4] = Tidied(texts[4], tidied[1]);
        if (!amount.WholeOfOneOrMore()) texts[5] = Tidied(texts[5], tidied[2]);
    }
    grid.SetRowTexts(r, listing.recycled.Filled(static_cast<std::size_t>(r), texts, kBillCols));
    if (finish != nullptr && line.chapter) grid.SetCellBackColor({r, 1, r, kBillCols - 1}, kChapterBack);
    line.priced = mark == "2";
    line.liabilityText = mark == "8002";
    line.mark = mark.empty() ? 0 : line.priced ? 2 : line.liabilityText ? kLiabilityState : LenientNumber(mark);
    line.amount = amount.Value();
    if (line.priced) window.PricedTotal += line.amount;
    return line;
}

// Steps 7 and 8: the all-risk amount from the priced lines, the first liability row from the sheet.
void PriceInsuranceRows(frmdywj& window, const ui::Grid& sheet, std::vector<BillLine>& lines, bool cents) {
    ui::Grid& grid = window.VSFlexGrid1;
    core::SplitBuffers& split = window.State().split;
    const int last = grid.Rows() - 1;
    for (int r = 1; r <= last; ++r) {
        BillLine& line = lines[static_cast<std::size_t>(r)];
        if (line.mark != kAllRiskState) continue;
        grid.SetTextMatrix(r, 3, "");
        grid.SetTextMatrix(r, 4, "");
        split.SplitText[1] = grid.TextMatrix(r, kMarkCol);
        core::SplitResourceLine(split, window.App().Ui());
        const double rate = LenientNumber(split.SplitFields[2]);
        const std::string text = ShortNumber(AllRiskAmount(rate, window.PricedTotal, cents));
        SetTidiedText(grid, r, 5, text);
        line.amount = LenientNumber(text);
    }
    for (int r = 1; r <= last; ++r) {
        if (!lines[static_cast<std::size_t>(r)].liabilityText) continue;
        grid.SetTextMatrix(r, 3, "");
        grid.SetTextMatrix(r, 4, "");
        for (int i = 1; i < sheet.Rows(); ++i) {
            if (Number(sheet, i, core::AdjustState) != kLiabilityState) continue;
            const std::string text = ShortNumber(Yuan(Number(sheet, i, core::ConstructionCost), cents));
            SetTidiedText(grid, r, 5, text);
            lines[static_cast<std::size_t>(r)].amount = LenientNumber(text);
            break;
        }
        break;
    }
}

// Step 9: each chapter row's amount is the unrounded sum of its counted rows; returns the chapter
// total.
double SumChapters(ui::Grid& grid, const std::vector<BillLine>& lines) {
    const int last = grid.Rows() - 1;
    const auto line = [&](int r) -> const BillLine& { return lines[static_cast<std::size_t>(r)]; };
    double total = 0;
    for (int r = 1; r <= last; ++r) {
        if (!line(r).chapter) continue;
        if (r < last) {
            double sum = 0;
            for (int below = r + 1; below <= last && !line(below).chapter; ++below) {
                const BillLine& counted = line(below);
                if (counted.priced || counted.mark == kAllRiskState || counted.mark == kLiabilityState)
                    sum += counted.amount;
            }
            SetTidiedText(grid, r, 5, ShortNumber(sum));
        }
        total += Number(grid, r, 5);
    }
    return total;
}

// ---- 附02 工程量清单汇总表 ----

constexpr const char* kSummaryFailed = "工程量清单汇总表有问题，请您检查后再试";
constexpr const char* kSummaryTitle = "工 程 量 清 单 汇 总 表";
constexpr int kSummaryRows = 30;
constexpr int kSummaryCols = 4;
constexpr int kMostChapterLines = kSummaryRows - 7;
constexpr int kSummaryWidths[kSummaryCols] = {600, 1200, 3000, 1600};
constexpr const char* kSummaryHeads[kSummaryCols] = {"序号", "章  次", "科  目  名  称", "金  额（元）"};

// The chapter sums of the bill, line by line into the grid; returns the number of lines and leaves
// the bill total and the row of RowId 8.
struct ChapterPass {
    int lines = 0;
    double total = 0;
    int id8Row = 0;
};

// The amount one item row adds to its chapter, by the first rule that matches (0 for none).
double ItemAmount(const core::ModPubVar& state, const ui::Grid& sheet, int i, bool cents) {
    const bool normBelow = i + 1 < sheet.Rows() && IsNormRow(sheet, i + 1);
    const double quantity = Number(sheet, i, core::Quantity);
    const double price = Number(sheet, i, core::UnitPrice);
    const double cost = Number(sheet, i, core::ConstructionCost);
    const auto rounded = [cents](double x) { return cents ? x : std::floor(x + kRound); };
    const double adjust = Number(sheet, i, core::AdjustState);
    if ((!sheet.TextMatrix(i, core::Level2No).empty() || !sheet.TextMatrix(i, core::Level3No).empty()) && normBelow)
        return rounded(quantity != 0 ? price * quantity : cost);
    if (sheet.TextMatrix(i, core::AdjustState) == "DJ") return rounded(price * quantity);
    if (adjust == kAllRiskState) {
        // The rate is per mille of the priced items of the whole bill, as the calculation left them.
        const double base = state.totals.TotalBillItems;
        if (base == 0) return rounded(cost);
        return cents ? std::floor(base * quantity / 10 + kRound) / 100 : std::floor(base * quantity / 1000 + kRound);
    }
    if (adjust == kLiabilityState) return rounded(cost);
    if (quantity == 0 && normBelow) return rounded(cost);
    return 0;
}

ChapterPass WriteChapterLines(frmdywj& window, const ui::Grid& sheet, bool cents) {
    const core::ModPubVar& state = window.State();
    ui::Grid& grid = window.VSFlexGrid1;
    const bool freeTable = IsFreeTable(state);
    const int lastRow = sheet.Rows() - (freeTable ? 2 : 4);
    ChapterPass pass;
    int chapterRow = 0;
    double sum = 0;
    for (int i = 1; i <= lastRow; ++i) {
        if (!freeTable && Number(sheet, i, core::RowId) == 8) pass.id8Row = i;
        if (!sheet.TextMatrix(i, core::Level1No).empty()) {
            chapterRow = i;
        } else {
            sum += ItemAmount(state, sheet, i, cents);
        }
        if (i != lastRow && sheet.TextMatrix(i + 1, core::Level1No).empty()) continue;
        // A chapter line more would push the closing lines past the grid's rows.
        if (pass.lines == kMostChapterLines) throw base::Failure("附02: more than 23 chapter lines");
        const int k = ++pass.lines;
        grid.SetTextMatrix(k, 0, ShortNumber(k));
        std::string chapter;
        if (chapterRow == 0) {
            chapter = sheet.TextMatrix(1, core::Level2No);
        } else {
            const std::string& level1 = sheet.TextMatrix(chapterRow, core::Level1No);
            chapter = base::text::Left(level1, 1) == "第" ? ShortNumber(LenientNumber(base::text::Mid(level1, 2))) : level1;
        }
        grid.SetTextMatrix(k, 1, chapter);
        grid.SetTextMatrix(k, 2, sheet.TextMatrix(chapterRow == 0 ? 1 : chapterRow, core::RowName));
        grid.SetTextMatrix(k, 3, ShortNumber(Yuan(sum, cents)));
        if (sum == 0 && chapterRow != 0) {
            const double chapterCost = Number(sheet, chapterRow, core::ConstructionCost);
            if (chapterCost != 0) {
                grid.SetTextMatrix(k, 3, ShortNumber(Yuan(chapterCost, cents)));
                sum = chapterCost;
            }
        }
        pass.total += sum;
        sum = 0;
    }
    return pass;
}

// The contingency of line r + 4 by its base; empty for a method outside 1 to 6.
std::string ContingencyAmount(frmdywj& window, const std::string& base, int r, bool cents) {
    core::SplitBuffers& split = window.State().split;
    split.SplitText[1] = base;
    core::SplitNormLine(split, window.App().Ui());
    const double method = LenientNumber(split.SplitFields[1]);
    const double p = LenientNumber(split.SplitFields[2]);
    const ui::Grid& grid = window.VSFlexGrid1;
    const auto L = [&](int row) { return Number(grid, row, 3); };
    double b = 0;
    if (method == 1) return ShortNumber(Yuan(p, cents));
    if (method == 2) b = L(r + 2);
    else if (method == 3) b = L(r);
    else if (method == 4) b = L(r) + L(r + 3);
    else if (method == 5) b = L(r) + L(r + 1) + L(r + 3);
    else if (method == 6) b = L(r) - L(r + 1) + L(r + 3);
    else return {};
    return ShortNumber(cents ? std::floor(b * p + kRound) / 100 : std::floor(b * p / 100 + kRound));
}

void WriteClosingLines(frmdywj& window, const ui::Grid& sheet, const ChapterPass& pass, bool cents) {
    const core::ModPubVar& state = window.State();
    ui::Grid& grid = window.VSFlexGrid1;
    const int r = pass.lines + 1;
    for (int row = r; row <= r + 5; ++row) {
        grid.SetMergeRow(row, true);
        grid.SetTextMatrix(row, 0, ShortNumber(row));
    }
    grid.SetMergeCells(ui::MergeMode::RestrictRows);
    const auto L = [&](int row) { return Number(grid, row, 3); };
    const auto line = [&](int row, const std::string& text, const std::string& amount) {
        grid.SetTextMatrix(row, 1, text);
        grid.SetTextMatrix(row, 2, text);
        grid.SetTextMatrix(row, 3, amount);
    };
    const auto yuan = [cents](double x) { return ShortNumber(Yuan(x, cents)); };
    const auto n = [](int v) { return ShortNumber(v); };
    const bool outside = ProvisionalSumsOutsideBill(state);
    const std::string sign = outside ? "＋" : "－";
    const double T = pass.total;
    if (IsFreeTable(state)) {
        line(r, "第100章至700章清单合计", yuan(T));
        line(r + 1, "已包含在清单合计中的专项暂定金额小计", "");
        line(r + 2, "清单合计减去专项暂定金额（即" + n(r) + sign + n(r + 1) + "）＝" + n(r + 2), yuan(T));
        line(r + 3, "计日工合计", "");
        line(r + 4, "不可预见费（暂定金额）", "");
        line(r + 5, "投标价（" + n(r) + "+" + n(r + 3) + "+" + n(r + 4) + "）= " + n(r + 5), yuan(T));
        return;
    }
    const int R = sheet.Rows();
    const int id8 = pass.id8Row;
    const auto name = [&](int row) { return Trim(sheet.TextMatrix(row, core::RowName)); };
    const auto asRead = [&](int row) {
        const double x = Number(sheet, row, core::ConstructionCost);
        return ShortNumber(cents ? x : std::floor(x + kRound));
    };
    line(r, name(id8), yuan(T));
    line(r + 1, name(id8 + 1), asRead(R - 8));
    line(r + 2, name(id8 + 2) + "（即" + n(r) + sign + n(r + 1) + "）＝" + n(r + 2),
         yuan(outside ? T + L(r + 1) : T - L(r + 1)));
    line(r + 3, name(id8 + 3), asRead(R - 6));
    line(r + 4, name(id8 + 7), ContingencyAmount(window, sheet.TextMatrix(R - 2, core::AdjustState), r, cents));
    if (outside) {
        line(r + 5, name(id8 + 8) + "（" + n(r) + "+" + n(r + 1) + "+" + n(r + 3) + "+" + n(r + 4) + "）= " + n(r + 5),
             yuan(T + L(r + 1) + L(r + 3) + L(r + 4)));
    } else {
        line(r + 5, name(id8 + 8) + "（" + n(r) + "+" + n(r + 3) + "+" + n(r + 4) + "）= " + n(r + 5),
             yuan(T + L(r + 3) + L(r + 4)));
    }
}

// ---- 附05 工程量清单（01表格式） ----

constexpr const char* kForm01Failed = "单价分析表01发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kForm01Title = "工 程 量 清 单 报 表";
constexpr int kForm01Cols = 9;
constexpr int kForm01RowsASheet = 31;
constexpr int kForm01Widths[kForm01Cols] = {800, 800, 600, 600, 2500, 900, 1200, 1000, 1500};

// The trailing sheet rows 附05 leaves out, cut from the grid's rows in the order of the rules; 0
// when no rule matched.
int CutForm01Rows(const core::ModPubVar& state, const ui::Grid& sheet, ui::Grid& grid) {
    const auto lastId = [&] { return Number(sheet, grid.Rows() - 1, core::RowId); };
    int k = 0;
    switch (state.identity.ProjectKind) {
        case core::BillOfQuantities:
            if (lastId() == 16) {
                k = 9;
                grid.SetRows(grid.Rows() - 8);
            }
            if (lastId() == 12) {
                k = 3;
                grid.SetRows(grid.Rows() - 2);
            }
            if (lastId() == 14) {
                k = 5;
                grid.SetRows(grid.Rows() - 4);
            }
            if (IsFreeTable(state)) {
                k = 2;
                grid.SetRows(grid.Rows() - 1);
            }
            break;
        case core::Budget:
        case core::Estimate:
            k = 32;
            grid.SetRows(grid.Rows() - 31);
            break;
        case core::FeasibilityEstimate:
            k = 31;
            grid.SetRows(grid.Rows() - 30);
            break;
        case core::ProjectProposal:
            k = 27;
            grid.SetRows(grid.Rows() - 26);
            break;
        default:
            break;
    }
    return k;
}

}  // namespace

// ---- 附01 ----

void xd21bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kBillFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        core::ModPubVar& state = window.State();
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool cents = Ticked(window.Check12);
        const int variant = window.TableVariant();
        // 1 and 2.
        window.Combo6.SetText("9");
        const char* title = variant <= 1 ? "工  程  量  清  单" : "工程细目工程量清单";
        window.Text7.SetText(Ticked(window.Check18) ? "Bill of Quantities" : title);
        SetTitleCaption(window, title);
        // 5.
        window.PricedTotal = 0;
        const int leftOut = BillRowsLeftOut(state, sheet);
        const int lastListed = sheet.Rows() - (leftOut == 0 ? 1 : leftOut);
        // 3 and 4: shaped for every row that may be listed; a listing that will end well cuts the
        // rows left unlisted, so the sheet is read once.
        ui::RecycledRowTexts recycled =
            ShapeBill(window, leftOut == 0 ? sheet.Rows() : std::max(lastListed, 0) + 1, variant, leftOut == 0);
        // 6, with 10 and 12 on the way when the listing will end well.
        const std::int32_t firstSheet =
            IsFreeTable(state) && sheet.Rows() > 1 && sheet.TextMatrix(1, core::Level1No).empty() ? 1 : 0;
        BillFinish finish{BillSheets(firstSheet)};
        BillListing listing{window, cents, leftOut == 0 ? nullptr : &finish, recycled};
        std::vector<BillLine> lines(1);
        lines.reserve(static_cast<std::size_t>(std::max(lastListed, 0)) + 1);
        const auto isNormRow = [](const SheetRow& row) {
            const std::string& code = row[core::NormNo];
            return !code.empty() && LenientNumber(code) >= kNormCodeFloor;
        };
        int r = 1;
        // The listed rows are aligned a block at a time, while the block's rows are still at hand: a
        // range a row would check and note each row again. A cell's settings come out the same in
        // either order of its alignment and colour.
        int aligned = 0;
        const auto alignListed = [&] {
            if (leftOut != 0) AlignBillRows(grid, aligned + 1, r - 1, variant);
            aligned = r - 1;
        };
        // Each row is looked at first as the row below the one listed: its view and its norm code
        // serve again when its own turn comes.
        const int sheetRows = sheet.Rows();
        std::optional<SheetRow> row;
        bool normRow = false;
        if (lastListed >= 1) {
            row.emplace(sheet, 1);
            normRow = isNormRow(*row);
        }
        for (int i = 1; i <= lastListed; ++i) {
            if (i + kPrefetchRows < sheetRows) PrefetchListedCells(sheet, i + kPrefetchRows);
            std::optional<SheetRow> below;
            if (i + 1 < sheetRows) below.emplace(sheet, i + 1);
            const bool normBelow = below && isNormRow(*below);
            if (!normRow) {
                lines.push_back(ListBillRow(listing, *row, r, normBelow));
                ++r;
                if (r - 1 - aligned == kAlignBlockRows) alignListed();
            }
            normRow = normBelow;
            row = below;
        }
        alignListed();
        if (leftOut == 0)
            throw base::Failure("附01: the last row's RowId " + sheet.TextMatrix(sheet.Rows() - 1, core::RowId) +
                                " is none of 16, 12 and 14");
        grid.SetRows(r);
        // 7 to 9.
        PriceInsuranceRows(window, sheet, lines, cents);
        const double total = SumChapters(grid, lines);
        // A blank bill goes to bidders: no build may show its prices while the box stays ticked.
        if (Ticked(window.Check8)) BlankBillPrices(window);
        FinishTable(window, finish.sheets.Count());
        if (total != 0) window.Label16.SetCaption(ShortNumber(std::floor(100 * total + kRound) / 100));
    });
}

// ---- 附02 ----

void xd22bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kSummaryFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool cents = Ticked(window.Check12);
        // 1.
        window.Combo6.SetText("12");
        window.Text7.SetText(Ticked(window.Check18) ? "Summary Sheet of Bill of Quantities" : kSummaryTitle);
        SetTitleCaption(window, kSummaryTitle);
        PrepareReportGrid(window, kSummaryRows, kSummaryCols, 1, 1);
        grid.SetRowHeight(0, 400);
        grid.SetRowHeightMin(300);
        for (int col = 0; col < kSummaryCols; ++col) {
            grid.SetTextMatrix(0, col, kSummaryHeads[col]);
            grid.SetColWidth(col, kSummaryWidths[col]);
        }
        grid.SetCellAlignment({0, 0, kSummaryRows - 1, kSummaryCols - 1}, ui::AlignCenterCenter);
        grid.SetWordWrap(true);
        // 2 and 3.
        const ChapterPass pass = WriteChapterLines(window, sheet, cents);
        WriteClosingLines(window, sheet, pass, cents);
        // 4 and 5.
        TidyCells(grid, 1, pass.lines + 6, 0, kSummaryCols - 1);
        grid.SetRows(pass.lines + 7);
        // 6 and 7.
        AlignBillSummaryEdition(window);
        FinishTable(window, 1);
    });
}

void AlignBillSummaryEdition(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int last = grid.Rows() - 1;
    if (last < 1) return;
    const int variant = window.TableVariant();
    if (variant == 1) {
        grid.SetCellAlignment({1, 1, last, 2}, ui::AlignLeftCenter);
        if (grid.Rows() - 7 >= 1) grid.SetCellAlignment({1, 1, grid.Rows() - 7, 1}, ui::AlignCenterCenter);
    } else if (variant == 0 || variant == 2) {
        grid.SetCellAlignment({1, 1, last, 2}, ui::AlignCenterCenter);
    }
}

// ---- 附05 ----

void xd25bg(frmdywj& window) {
    core::ModPubVar& state = window.State();
    const std::string failed = kForm01Failed + base::SpacedNumber(state.rowCost.RowFeeCursor);
    ui::trap(window.App().Ui(), failed, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const int N = sheet.Rows();
        // 1 and 2.
        window.Combo6.SetText("9");
        SetReportTitle(window, kForm01Title);
        PrepareReportGrid(window, N, kForm01Cols, 1, 1);
        grid.SetRowHeight(0, 400);
        grid.SetRowHeightMin(300);
        const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
        const char* heads[kForm01Cols] = {bill ? "章" : "项", bill ? "节" : "目", bill ? "小节" : "节", "细目",
                                          "工程或费用名称", "单位", "数量", "综合单价", "金额（元）"};
        for (int col = 0; col < kForm01Cols; ++col) {
            grid.SetColWidth(col, kForm01Widths[col]);
            grid.SetTextMatrix(0, col, heads[col]);
            grid.SetColAlignment(col, col == 4 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        }
        grid.SetCellAlignment({0, 0, 0, kForm01Cols - 1}, ui::AlignCenterCenter);
        grid.SetWordWrap(true);
        // 3.
        const int k = CutForm01Rows(state, sheet, grid);
        // 4.
        const int lastCopied = N - k;
        int counter = 0;
        for (int r = 1; r <= lastCopied; ++r) {
            if (r >= N) throw base::Failure("附05: the sheet's last row matches no cut of its kind");
            for (int col = 0; col < 3; ++col) grid.SetTextMatrix(r, col, sheet.TextMatrix(r, col));
            if (IsNormRow(sheet, r)) grid.SetTextMatrix(r, 3, std::to_string(++counter));
            grid.SetTextMatrix(r, 4, Trim(sheet.TextMatrix(r, core::RowName)));
            grid.SetTextMatrix(r, 5, sheet.TextMatrix(r, core::RowUnit));
            grid.SetTextMatrix(r, 6, sheet.TextMatrix(r, core::Quantity));
            grid.SetTextMatrix(r, 7, sheet.TextMatrix(r, core::UnitPrice));
            grid.SetTextMatrix(r, 8, ShortNumber(std::floor(Number(sheet, r, core::ConstructionCost) + kRound)));
            if (r + 1 <= lastCopied && !IsNormRow(sheet, r + 1)) counter = 0;
        }
        // 5 to 7.
        TidyCells(grid, 1, grid.Rows() - 1, 6, 8);
        if (grid.Rows() == 1) grid.SetRows(2);
        FinishTable(window, (grid.Rows() - 2) / kForm01RowsASheet + 1);
    });
}

void BlankBillPrices(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    if (grid.Rows() > 1) grid.ClearRange({1, 4, grid.Rows() - 1, 5}, ui::ClearWhat::Text);
}

}  // namespace reports
