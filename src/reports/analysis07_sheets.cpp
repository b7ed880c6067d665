// 附07's item sheets: the item line and one line per norm row of the item, in two layouts.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_entries.h"
#include "reports/item_runs.h"
#include "reports/item_sheet_frame.h"
#include "reports/item_totals.h"
#include "reports/price_table_frame.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;

constexpr double kRound = 0.50001;

double R0(double x) { return std::floor(x + kRound); }
double R2(double x) { return std::floor(x * 100 + kRound) / 100; }
// f / d as a percentage to three decimals.
double Rate(double f, double d) { return std::floor(f / d * 100000 + kRound) / 1000; }


// The head, the item line and nine lines of norm rows.
constexpr int kFirstRows = 11;

const std::vector<ItemSheetColumn> kLayout0 = {
    {"清单编号", 900},  {"项目名称", 4500},     {"单位", 1200},         {"工程量", 1200},     {"人工费", 1200},
    {"材料费", 1200},   {"机械使用费", 1200},   {"工料机合计", 1200},   {"综合费率（%）", 1200},
    {"综合费（元）", 1200}, {"合计（元）", 1200}, {"单价（元）", 1200}, {"", 0}};

const std::vector<ItemSheetColumn> kLayout1 = {
    {"序号", 900},   {"工程项目", 4500},        {"单位", 1200},           {"数量", 1200},
    {"人工费\r\n(元)", 1200}, {"材料费\r\n(元)", 1200}, {"机械费\r\n(元)", 1200}, {"综合费用\r\n(元)", 1200},
    {"合计\r\n(元)", 1200}, {"单价\r\n(元)", 1200}};

class Sheet07 {
public:
    Sheet07(frmdywj& window, int layout)
        : window_(window),
          app_(window.App()),
          sheet_(app_.Main().VSFlexGrid1),
          grid_(window.VSFlexGrid1),
          layout_(layout),
          lastCol_(layout == 0 ? 11 : 9) {}

    void Build() {
        // The view is told once, when the sheet is done, not at each of the steps below.
        const ui::GridBatch batch(grid_);
        core::RowCostResults& rc = app_.State().rowCost;
        // Room for the lines of most items; a longer run grows the sheet line by line. Begun as tall
        // as the bill, each sheet would make and drop a row per row of the bill (a bill shorter
        // than that still gives its own count, too few rows for the item line of an empty bill).
        const int firstRows = layout_ == 0 ? std::min(sheet_.Rows(), kFirstRows) : kFirstRows;
        BeginItemSheet(window_, firstRows, layout_ == 0 ? kLayout0 : kLayout1);
        int g = 2;
        ItemCosts item;
        const int itemRow = FindItemRow(window_, window_.Combo8.Text());
        if (itemRow > 0) {
            WalkItemNormRun(app_, itemRow, CostedRows::Norms, [&](int row) {
                if (g >= grid_.Rows()) grid_.SetRows(g + 1);
                ItemCosts line;
                line.Add(rc);
                WriteLine(g, row, line, false);
                item.Add(rc);
                ++g;
                if (layout_ == 1) grid_.SetRows(g + 1);
            });
            rc.RowFeeCursor = base::ToInt16(sheet_.Rows());
        }
        // Without an item the line stays empty but shaded, as every sheet of the table begins.
        ShadeItemLine(window_, lastCol_);
        if (itemRow > 0) WriteLine(1, itemRow, item, true);
        grid_.SetRows(g);
        TidyNumberBlock(grid_, 0, g - 1, 3, layout_ == 0 ? 12 : 9, ZeroRule::ExactText);
        AlignItemSheet(window_);
        CaptionPickedSheet(window_, window_.Combo8);
    }

private:
    void Put(int g, int col, const std::string& text) { grid_.SetTextMatrix(g, col, text); }
    double Read(int g, int col) const { return LenientNumber(grid_.TextMatrix(g, col)); }

    // One line: the item's (row 1) from the item row and the sums, a norm row's from its own costs.
    void WriteLine(int g, int row, const ItemCosts& c, bool itemLine) {
        using core::Level1No;
        if (itemLine) {
            Put(g, 0, sheet_.Text(row, Level1No) + sheet_.Text(row, core::Level2No) + sheet_.Text(row, core::Level3No));
            Put(g, 1, sheet_.Text(row, core::RowName));
        } else {
            Put(g, 0, layout_ == 0 ? sheet_.Text(row, core::NormNo) : ShortNumber(g - 1));
            Put(g, 1, base::text::Trim(sheet_.Text(row, core::RowName)));
        }
        Put(g, 2, sheet_.Text(row, core::RowUnit));
        Put(g, 3, sheet_.Text(row, core::Quantity));
        Put(g, 4, ShortNumber(R0(c.ItemLabourCost)));
        Put(g, 5, ShortNumber(R0(c.ItemMaterialCost)));
        Put(g, 6, ShortNumber(R0(c.ItemMachineCost)));
        const double quantity = Read(g, 3);
        const std::string unitPrice = quantity != 0 ? ShortNumber(R2(c.ItemInstallationCost / quantity)) : std::string();
        if (layout_ == 1) {
            Put(g, 7, ShortNumber(R0(c.ItemInstallationCost - c.ItemDirectCost)));
            Put(g, 8, ShortNumber(R0(c.ItemInstallationCost)));
            Put(g, 9, unitPrice);
            return;
        }
        Put(g, 7, ShortNumber(R0(c.ItemDirectCost)));
        // The amount comes from the rounded unit price, the fee and the rate from the rounded amount.
        Put(g, 11, unitPrice);
        double amount = R0(Read(g, 11) * Read(g, 3));
        if (itemLine && amount == 0 && c.ItemInstallationCost != 0) amount = R0(c.ItemInstallationCost);
        Put(g, 10, ShortNumber(amount));
        Put(g, 9, ShortNumber(Read(g, 10) - Read(g, 7)));
        Put(g, 8, Read(g, 7) != 0 ? ShortNumber(Rate(Read(g, 9), Read(g, 7))) : std::string());
    }

    frmdywj& window_;
    core::QfroadApp& app_;
    const ui::Grid& sheet_;
    ui::Grid& grid_;
    const int layout_;
    const int lastCol_;
};

}  // namespace

void Xd27bg0(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sheet07(window, 0).Build(); });
}

void Xd27bg1(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sheet07(window, 1).Build(); });
}

}  // namespace reports
