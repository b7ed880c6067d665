// 附12: the unit price of every bill item split into its processes or its cost components.
#include "reports/unit_price_composition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_totals.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;
using base::text::Trim;

constexpr const char* kFailed = "附12发生错误，请点击计算按钮后再预览或打印";
constexpr double kRound = 0.50001;
constexpr double kBillTotalId = 8;
constexpr std::int32_t kChapterStep = 1000;
constexpr ui::Colour kChapterBack = ui::Rgb(192, 255, 192);

double Round2(double x) { return std::floor(x * 100 + kRound) / 100; }

// One layout of the table. Processes are the rows below an item whose NormNo reads `processFloor` or
// more; they fill columns firstProcess..lastProcess of a pair of rows, then a continuation pair.
struct Layout {
    const char* title;
    int cols;
    int firstProcess;
    int lastProcess;
    double processFloor;
    int rowsASheet;
    std::array<const char*, 13> head0;
    std::array<const char*, 13> head1;
};

constexpr Layout kLayouts[5] = {
    {"工程项目单价构成分析表", 8, 2, 6, 10000, 32,
     {"项目号", "项目说明", "工序(1)", "工序(2)", "工序(3)", "工序(4)", "工序(5)", "页号"},
     {"项目号", "综合单价(1)+(2)+...(n)", "分项单价(1)", "分项单价(2)", "分项单价(3)", "分项单价(4)", "分项单价(5)",
      "页号"}},
    {"工程项目单价构成分析表", 8, 2, 6, 10000, 32,
     {"项目号", "项目说明", "工序(1)", "工序(2)", "工序(3)", "工序(4)", "工序(5)", "页号"},
     {"项目号", "综合单价(1)+(2)+...(n)", "分项单价(1)", "分项单价(2)", "分项单价(3)", "分项单价(4)", "分项单价(5)",
      "页号"}},
    {"工程细目单价构成分析表", 8, 3, 6, 10000, 32,
     {"编号", "细目名称", "单位", "工序(1)", "工序(2)", "工序(3)", "工序(4)", "页号"},
     {"编号", "综合单价", "单位", "分项单价(1)", "分项单价(2)", "分项单价(3)", "分项单价(4)", "页号"}},
    {"工程单价费用构成表", 13, 0, 0, 1, 32,
     {"细目号", "细目名称", "单位", "单价", "单价构成", "单价构成", "单价构成", "单价构成", "单价构成", "单价构成",
      "单价构成", "备注", "页号"},
     {"细目号", "细目名称", "单位", "单价", "人工费", "材料费", "机械费", "其它\r\n直接费", "现场\r\n经费", "间接费",
      "其它\r\n费用", "备注", "页号"}},
    {"工程单价项目表", 11, 4, 9, 1, 31,
     {"细目号", "细目名称", "单位", "单价", "工序1", "工序2", "工序3", "工序4", "......", "工序N", "页号"},
     {"细目号", "细目名称", "单位", "单价", "单价", "单价", "单价", "单价", "......", "单价", "页号"}},
};

// The variant list offers 0 to 4; any other number builds the default layout.
int CompositionVariant(const frmdywj& window) {
    const int variant = window.TableVariant();
    return variant >= 0 && variant <= 4 ? variant : 0;
}

class Composition {
public:
    Composition(frmdywj& window, int variant)
        : window_(window),
          app_(window.App()),
          sheet_(app_.Main().VSFlexGrid1),
          grid_(window.VSFlexGrid1),
          variant_(variant),
          layout_(kLayouts[variant]),
          pageCol_(layout_.cols - 1) {}

    void Build() {
        SetReportTitle(window_, layout_.title);
        ShapeGrid();
        WriteBody();
        grid_.SetRows(r_);
        Tidy();
        for (int col = 0; col < layout_.cols; ++col) grid_.SetColAlignment(col, ui::AlignCenterCenter);
        FinishTable(window_, NumberSheets());
    }

private:
    double N(int row) const { return LenientNumber(sheet_.TextMatrix(row, core::NormNo)); }
    double Cell(int row, int col) const { return LenientNumber(sheet_.TextMatrix(row, col)); }
    std::string Name(int row) const { return Trim(sheet_.TextMatrix(row, core::RowName)); }
    std::string ItemNumber(int row) const {
        return Trim(sheet_.TextMatrix(row, core::Level1No)) + Trim(sheet_.TextMatrix(row, core::Level2No)) +
               Trim(sheet_.TextMatrix(row, core::Level3No));
    }
    // The grid has the sheet's rows, which a bill always fills less; a sheet without its closing
    // rows may need more.
    void Reach(int row) {
        if (row >= grid_.Rows()) grid_.SetRows(row + 1);
    }
    void Put(int row, int col, const std::string& text) {
        Reach(row);
        grid_.SetTextMatrix(row, col, text);
    }

    void ShapeGrid() {
        PrepareReportGrid(window_, std::max(sheet_.Rows(), 2), layout_.cols, 2, 1);
        grid_.SetRowHeight(0, 400);
        grid_.SetRowHeightMin(300);
        for (int col = 0; col < layout_.cols; ++col)
            grid_.SetColWidth(col, col == 0 ? 900 : col == 1 ? 4500 : col == pageCol_ ? 0 : 1200);
        grid_.SetWordWrap(true);
        grid_.SetMergeCells(ui::MergeMode::Free);
        grid_.SetMergeCol(0, true);
        if (variant_ >= 3) {
            grid_.SetMergeRow(0, true);
            for (int col : {1, 2, 3}) grid_.SetMergeCol(col, true);
            if (variant_ == 3) grid_.SetMergeCol(11, true);
        }
        for (int col = 0; col < layout_.cols; ++col) {
            grid_.SetTextMatrix(0, col, layout_.head0[static_cast<std::size_t>(col)]);
            grid_.SetTextMatrix(1, col, layout_.head1[static_cast<std::size_t>(col)]);
        }
    }

    void WriteBody() {
        const int last = sheet_.Rows() - 2;
        bool from200 = false;
        for (int i = 1; i <= last; ++i) {
            if (Trim(sheet_.TextMatrix(i, core::Level1No)) == "第200章" || Name(i) == "路基") from200 = true;
            if (variant_ <= 2) {
                if (variant_ == 2) {
                    if (N(i) < 10000 && N(i + 1) < 10000) WriteHeading(i, true);
                    if (Cell(i + 1, core::RowId) == kBillTotalId) return;
                }
                if (N(i) < 10000 && N(i + 1) >= 10000) WriteProcessItem(i);
                continue;
            }
            if (!from200) continue;
            if (N(i) <= 0 && N(i + 1) <= 0) WriteHeading(i, false);
            if (Cell(i + 1, core::RowId) == kBillTotalId) return;
            if (N(i) <= 0 && N(i + 1) >= 1) {
                if (variant_ == 3) WriteCostItem(i);
                else WriteProcessItem(i);
            }
        }
    }

    // A heading line; in variant 2 a chapter row is shaded and marked to open a sheet.
    void WriteHeading(int i, bool markChapters) {
        Put(r_, 0, ItemNumber(i));
        Put(r_, 1, Name(i));
        if (markChapters && !Trim(sheet_.TextMatrix(i, core::Level1No)).empty()) {
            grid_.SetCellBackColor({r_, 1, r_, layout_.cols - 1}, kChapterBack);
            grid_.SetTextMatrix(r_, pageCol_, std::to_string(kChapterStep * chapter_));
            ++chapter_;
        }
        ++r_;
    }

    // The item's first columns: number and name, then by layout the unit and unit price.
    void WriteItemHead(int i, double P) {
        Reach(r_ + 1);
        grid_.SetTextMatrix(r_, 0, ItemNumber(i));
        grid_.SetTextMatrix(r_, 1, Name(i));
        const std::string& unit = sheet_.TextMatrix(i, core::RowUnit);
        if (variant_ <= 1) {
            grid_.SetTextMatrix(r_ + 1, 1, ShortNumber(P) + "元/" + unit);
        } else if (variant_ == 2) {
            grid_.SetTextMatrix(r_ + 1, 1, ShortNumber(P));
            grid_.SetTextMatrix(r_, 2, unit);
        } else {
            grid_.SetTextMatrix(r_, 2, Trim(unit));
            grid_.SetTextMatrix(r_, 3, ShortNumber(P));
        }
        if (variant_ <= 2) {
            grid_.SetCellFontBold({r_ + 1, 1, r_ + 1, 1}, true);
            grid_.SetCellFontItalic({r_ + 1, 1, r_ + 1, 1}, true);
        }
    }

    // An item as pairs of rows, each process's name over its share of the unit price; the last
    // process takes what rounding leaves, so the shares add up to the unit price.
    void WriteProcessItem(int i) {
        const double q = Cell(i, core::Quantity);
        const double P = Cell(i, core::UnitPrice);
        WriteItemHead(i, P);
        r_ += 2;
        priceRows_.push_back(r_ - 1);
        int c = layout_.firstProcess;
        double price = P;
        double S = 0;
        const int last = sheet_.Rows() - 2;
        const double floor = layout_.processFloor;
        for (int j = i + 1; j <= last && N(j) >= floor; ++j) {
            if (c > layout_.lastProcess) {
                r_ += 2;
                Reach(r_ - 1);
                priceRows_.push_back(r_ - 1);
                c = layout_.firstProcess;
            }
            grid_.SetTextMatrix(r_ - 2, c, Name(j));
            // Without a quantity nothing is divided: the share stays the unit price, or the share
            // of the process before.
            if (q != 0) price = Round2(Cell(j, core::ConstructionCost) / q);
            S += price;
            const bool lastProcess = variant_ == 4 ? !(N(j + 1) > 0) : N(j + 1) < floor;
            if (lastProcess && P - S != 0) price = Round2(price + P - S);
            grid_.SetTextMatrix(r_ - 1, c, ShortNumber(price));
            if (variant_ <= 2) grid_.SetCellFontBold({r_ - 1, c, r_ - 1, c}, true);
            ++c;
        }
    }

    // Variant 3: one row an item, its norm rows costed again under the item's factors and the
    // costs per unit of the item split into labour, materials, machines and the fee lines.
    void WriteCostItem(int i) {
        core::RowCostResults& rc = app_.State().rowCost;
        const double P = Cell(i, core::UnitPrice);
        double q = Cell(i, core::Quantity);
        if (q == 0) q = 1;
        WriteItemHead(i, P);
        calc::TakeHeadingFactors(app_, sheet_, i);
        ItemCosts sums;
        // The row's 综合费, its three parts added before the sum over the rows.
        double others = 0;
        const int lastRow = sheet_.Rows() - 1;
        for (int row = i;; ++row) {
            // The cursor is 16-bit: a row past its range fails the build with its message, never wraps.
            rc.RowFeeCursor = base::ToInt16(row);
            if (N(row) >= 1 && Cell(row, core::ConstructionCost) != 0) {
                calc::Gcjafjs(app_);
                sums.Add(rc);
                others += rc.PlannedProfit + rc.EquipmentCost + rc.TaxAmount;
            }
            if (row >= lastRow || !(N(row + 1) > 0)) break;
        }
        const double values[7] = {sums.ItemLabourCost,      sums.ItemMaterialCost, sums.ItemMachineCost,
                                  sums.ItemOtherDirectCost, sums.ItemSiteCost,     sums.ItemIndirectCost, others};
        for (int k = 0; k < 7; ++k) grid_.SetTextMatrix(r_, 4 + k, base::ZeroPointNumber(Round2(values[k] / q)));
        ++r_;
    }

    void Tidy() {
        const int lastCol = layout_.cols - 1;
        if (variant_ == 3) {
            if (grid_.Rows() > 3) TidyNumberBlock(grid_, 3, grid_.Rows() - 1, 2, lastCol, ZeroRule::ExactText);
            return;
        }
        for (int row : priceRows_) TidyNumberBlock(grid_, row, row, 2, lastCol, ZeroRule::ExactText);
    }

    // The sheet of every body row into 页号; returns the sheet count.
    int NumberSheets() {
        const int last = grid_.Rows() - 1;
        const int perSheet = layout_.rowsASheet;
        const auto marker = [&](int row) { return LenientNumber(grid_.TextMatrix(row, pageCol_)); };
        if (variant_ >= 3) {
            std::int32_t s = 1;
            int n = 1;
            for (int row = 2; row <= last; ++row) {
                grid_.SetTextMatrix(row, pageCol_, std::to_string(s));
                ++n;
                if (n > perSheet && row < last) {
                    ++s;
                    n = 1;
                }
            }
            const int body = grid_.Rows() - 2;
            return body <= 0 ? 1 : (body - 1) / perSheet + 1;
        }
        std::int32_t s = variant_ == 2 ? 0 : 1;
        int n = 1;
        for (int row = 2; row <= last; ++row) {
            if (marker(row) >= kChapterStep) {
                ++s;
                grid_.SetTextMatrix(row, pageCol_, std::to_string(kChapterStep * s));
                n = 1;
            } else if (marker(row) == 0) {
                grid_.SetTextMatrix(row, pageCol_, std::to_string(s));
                ++n;
                if (n > perSheet && row < last) {
                    // A chapter row opens its own sheet: a full sheet before it opens none.
                    if (marker(row + 1) < kChapterStep) ++s;
                    n = 1;
                }
            }
        }
        return s;
    }

    frmdywj& window_;
    core::QfroadApp& app_;
    const ui::Grid& sheet_;
    ui::Grid& grid_;
    const int variant_;
    const Layout& layout_;
    const int pageCol_;
    int r_ = 2;
    std::int32_t chapter_ = 1;
    std::vector<int> priceRows_;
};

}  // namespace

void xd32bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kFailed, [&] { Composition(window, CompositionVariant(window)).Build(); });
}

}  // namespace reports
