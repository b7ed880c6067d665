// 附16's entry builder and item builder: the items listed in the picker, then for the picked item
// the item row, the sums of its norm rows, the body of the variant box, and the number pass, whose
// fee tail keeps the rate texts of the bodies as they are written.
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/analysis16_body.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_entries.h"
#include "reports/item_runs.h"
#include "reports/item_sheet_frame.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/summary_table_frame.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::ZeroPointNumber;
using base::LenientNumber;

// Builds the unit price analysis in two stages: xd43bg fills the item picker and fires its click,
// and xd43bg1 writes the sheet for the item named in the picker. Sheet16::Build fixes the order of
// the second stage: frame, bid rate, totals, item row, body, number pass. The stages and the
// bodies share their data through the window, namely the item sums, the resource quantities, the
// quantity divisor, the bid rate and the report grid. Analysis16Body, defined at the end, is the
// layer through which the bodies read and write that grid.
constexpr const char* kEntryFailed = "附表16发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";
constexpr const char* kCaption = "项 目 单 价 分 析 表";
constexpr const char* kTitle = "工 程 项 目 单 价 分 析 表";
constexpr const char* kDiscountTip = "下浮比例（第100章至700章清单合计行，备注列中输入）：";
constexpr const char* kTwoDecimals = "##0.00";
constexpr int kFrameRows = 20;
// From the foot of the grid, the row of 第100章至700章清单合计 among the nine summary rows.
constexpr int kDiscountRowFromFoot = 9;

const std::vector<ItemSheetColumn> kColumns = {{"序号", 900},  {"项目名称", 4500}, {"数量", 1000},
                                               {"单位", 1200}, {"单价", 1400},     {"合价", 1500},
                                               {"备注", 1000}};

// The rows of the fee tail plus one: the pass leaves column 4 of the last T - 1 rows as written.
int FeeTailRows(int variant) {
    // Nine fee lines plus one: in a 34-row grid NumberPass treats rows up to 24 as above the tail
    // and keeps column 4 of rows 25 to 33.
    if (variant == 0 || variant == 2) return 10;
    if (variant == 1 || variant == 3) return 15;
    return 6;
}

// Any value other than 1 or 2, 0 included, gives three decimals.
const char* QuantityMask(int decimals) {
    if (decimals == 1) return "##0.0";
    if (decimals == 2) return "##0.00";
    return "##0.000";
}

void ReadBidDiscount(frmdywj& window) {
    core::ModPubVar& state = window.State();
    // On this return the window's rate and the tool tip keep the values they had.
    if (state.identity.ProjectKind != core::BillOfQuantities || state.identity.SheetStyle == 88) return;
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    // A bill always ends in its nine summary rows; a sheet too short for them has no rate.
    const int row = sheet.Rows() - kDiscountRowFromFoot;
    // In a sheet of 120 rows this is row 111. DiscountedBody takes the rate from the window, so it
    // must be read before the body runs.
    window.BidDiscountRate = row >= 0 ? LenientNumber(sheet.Text(row, core::Remark)) : 0;
    window.Combo15.SetToolTipText(window.TableVariant() == 3
                                      ? kDiscountTip + base::ShortNumber(window.BidDiscountRate) + "%"
                                      : std::string());
}

// Variants 4 to 7 share one entry, whose body asks the window for the variant again. A variant
// outside 0 to 7 writes nothing below the item row.
void RunBody(frmdywj& window, int variant) {
    ui::trapSilently(window.App().Ui(), [&] {
        switch (variant) {
            case 0: Xd43bgmr(window); break;
            case 1: Xd43bgbt1(window); break;
            case 2: Xd43bgbt2(window); break;
            case 3: Xd43bgbt3(window); break;
            case 4: case 5: case 6: case 7: Xd43bgbt4(window); break;
            default: break;
        }
    });
}

void NumberPass(frmdywj& window, int variant) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    const int tail = FeeTailRows(variant);
    const char* quantityMask = QuantityMask(window.QuantityDecimals);
    for (int r = 0; r < rows; ++r) {
        const bool aboveTail = r <= rows - tail;
        for (int c = 2; c < cols; ++c) {
            // The test is on the exact text, so a cell reading "0.00" is not emptied here.
            if (grid.TextMatrix(r, c) == "0") grid.SetTextMatrix(r, c, "");
            if (variant >= 0 && variant <= 3) {
                // Fee rates such as "3 %" are text in column 4 of the tail and must not go through
                // number formatting.
                if (aboveTail || c != 4) FormatNumberCell(grid, r, c, {}, false);
                if (c == 5) FormatNumberCell(grid, r, c, kTwoDecimals, true);
            } else if (variant >= 4 && variant <= 7) {
                // The municipal fee rows hold formulas in words in columns 2 to 4, so columns 2
                // and 4 are formatted above the tail alone.
                if (c == 2 && aboveTail) FormatNumberCell(grid, r, c, quantityMask, true);
                if (c == 4 && aboveTail) FormatNumberCell(grid, r, c, kTwoDecimals, true);
                if (c == 5) FormatNumberCell(grid, r, c, kTwoDecimals, true);
            }
        }
    }
}

class Sheet16 {
public:
    explicit Sheet16(frmdywj& window)
        : window_(window), sheet_(window.App().Main().VSFlexGrid1), grid_(window.VSFlexGrid1) {}

    void Build() {
        const int variant = window_.TableVariant();
        BeginItemSheet(window_, kFrameRows, kColumns);
        ReadBidDiscount(window_);
        // A result of 0 or less counts as no item: totals, item row and body are skipped, but the
        // number pass, alignment and caption still run.
        const int itemRow = FindItemRow(window_, window_.Combo9.Text());
        if (itemRow > 0) {
            std::string normList;
            std::string nameList;
            int n = 1;
            const std::string joint = variant == 2 ? "\r\n" : "+";
            // The callback collects two remarks side by side: norm numbers joined as 101+205, or
            // by line breaks for variant 2, and numbered names such as 1、A  2、B. The municipal
            // variants take the names, the others the numbers.
            TotalItem(window_, itemRow, [&](int row) {
                if (!normList.empty()) normList += joint;
                normList += base::ShortNumber(LenientNumber(sheet_.Text(row, core::NormNo)));
                nameList += "  " + std::to_string(n++) + "、" + base::text::Trim(sheet_.Text(row, core::RowName));
            });
            WriteItem(itemRow, variant >= 4 && variant <= 7 ? base::text::Trim(nameList) : normList);
            // The body's constructor copies the divisor that WriteItem stores, and its methods
            // read the item row, so this call cannot move ahead of WriteItem.
            RunBody(window_, variant);
        }
        NumberPass(window_, variant);
        AlignItemSheet(window_);
        CaptionPickedSheet(window_, window_.Combo9);
    }

private:
    void WriteItem(int itemRow, const std::string& remark) {
        const ItemCosts& s = window_.ItemCostSums;
        grid_.SetTextMatrix(1, 0, sheet_.Text(itemRow, core::Level1No) + sheet_.Text(itemRow, core::Level2No) +
                                      sheet_.Text(itemRow, core::Level3No));
        grid_.SetTextMatrix(1, 1, sheet_.Text(itemRow, core::RowName));
        grid_.SetTextMatrix(1, 2, sheet_.Text(itemRow, core::Quantity));
        grid_.SetTextMatrix(1, 3, sheet_.Text(itemRow, core::RowUnit));
        const double quantity = LenientNumber(grid_.TextMatrix(1, 2));
        // Without a quantity the unit price stays empty, and ItemPrice then falls back on the
        // amount.
        grid_.SetTextMatrix(1, 4, quantity != 0 ? ZeroPointNumber(Round16(s.ItemInstallationCost / quantity, 2))
                                                : std::string());
        grid_.SetTextMatrix(1, 5, ZeroPointNumber(Round16(s.ItemInstallationCost, 2)));
        grid_.SetTextMatrix(1, 6, remark);
        ShadeItemLine(window_, 6);
        // Storing 1 for a missing quantity keeps the divisions by q from dividing by zero;
        // per-unit figures then equal the whole sums.
        window_.ItemQuantityDivisor = quantity != 0 ? quantity : 1;
    }

    frmdywj& window_;
    const ui::Grid& sheet_;
    ui::Grid& grid_;
};

void Build43(frmdywj& window) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    window.Combo6.SetText("9");
    ui::ComboBox& picker = window.Combo9;
    FillItemPicker(picker, sheet, UnitPriceItems::Skipped);
    // The text is set before the click is fired, since Build looks the item up by it; an empty
    // list gives an empty text.
    picker.SetText(picker.ListCount() > 0 ? picker.List(0) : std::string());
    window.VSFlexGrid1.Clear();
    WritePriceTableTitle(window, kCaption, kTitle);
    picker.Click.Fire();
    FinishTable(window, picker.ListCount());
}

}  // namespace

double Round16(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

// The divisor and the tick are copied once, while sums and quantities are references to the
// window's own data, so a body serves one item and is built after its totals.
Analysis16Body::Analysis16Body(frmdywj& w)
    : window(w),
      state(w.State()),
      grid(w.VSFlexGrid1),
      sums(w.ItemCostSums),
      quantities(w.ItemResourceQuantities),
      q(w.ItemQuantityDivisor),
      itemRates(w.Check11.Value() == ui::CheckBox::Checked) {}

void Analysis16Body::Put(int row, int col, const std::string& text) { grid.SetTextMatrix(row, col, text); }
const std::string& Analysis16Body::Text(int row, int col) const { return grid.TextMatrix(row, col); }
// Works on the text in the cell, so figures derived from it start from the rounded value shown.
double Analysis16Body::V(int row, int col) const { return LenientNumber(grid.TextMatrix(row, col)); }
void Analysis16Body::SetRows(int rows) { grid.SetRows(rows); }

std::string Analysis16Body::PerUnit(double sum) const { return ZeroPointNumber(Round16(sum / q, 2)); }
std::string Analysis16Body::RateText(double percent) { return base::ShortNumber(percent) + " %"; }

void Analysis16Body::RewriteAmount() {
    const double amount = Round16(V(1, 2) * V(1, 4), 2);
    // The product is 0 without a quantity, and also when the price rounds away: a cost of 0.3 for
    // quantity 100 has the price 0.00, so the amount falls back to 0.30.
    if (amount != 0) {
        Put(1, 5, ZeroPointNumber(amount));
    } else {
        Put(1, 5, sums.ItemInstallationCost != 0 ? ZeroPointNumber(Round16(sums.ItemInstallationCost, 2))
                                                 : std::string());
    }
}

void Analysis16Body::WriteResource(int row, int code) {
    const double perUnit = quantities(code) / q;
    const double price = state.prices.BudgetPrice(code);
    Put(row, 1, state.catalogue.ResourceName(code));
    Put(row, 2, ZeroPointNumber(Round16(perUnit, 3)));
    Put(row, 3, state.catalogue.ResourceUnit(code));
    Put(row, 4, ZeroPointNumber(price));
    // Uses the unrounded quantity, so the line need not multiply out as shown: 1 / 3 appears as
    // 0.333, yet at price 300 the amount is 100, not 99.9.
    Put(row, 5, ZeroPointNumber(Round16(perUnit * price, 2)));
}

std::string Analysis16Body::LabourAmount() const {
    // The quantity of resource 1 decides, not the labour cost itself.
    return quantities(1) != 0 ? PerUnit(sums.ItemLabourCost) : std::string();
}

const std::string& Analysis16Body::ItemPrice() const { return V(1, 2) != 0 ? Text(1, 4) : Text(1, 5); }

std::string Analysis16Body::AdjustedIndirect() const {
    // Rounding in the item's amount is moved into the indirect cost: 50 indirect, 1000
    // installation and 999.99 shown leave 49.99, which PerUnit turns into 16.66 for q = 3.
    const double d = sums.ItemIndirectCost - sums.ItemInstallationCost + V(1, 5);
    return d != 0 ? PerUnit(d) : std::string();
}

void xd43bg(frmdywj& window) { RunItemEntry(window, kEntryFailed, false, [&] { Build43(window); }); }

// Rebuilds the sheet for the current picker text without refilling the picker.
void xd43bg1(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Sheet16(window).Build(); });
}

}  // namespace reports
