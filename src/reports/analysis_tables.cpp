// 附06, 附20 and 附25: every priced bill item of the sheet with its labour, material and machine costs
// and its fees, the norm rows costed at build time.
#include "reports/analysis_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_views.h"
#include "calc/heading_factors.h"
#include "calc/row_cells.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_budget_sheet.h"
#include "reports/item_totals.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kNormFloor = 1000000;
constexpr std::int32_t kChapterStep = 1000;
constexpr ui::Colour kChapterBack = ui::Rgb(192, 255, 192);

constexpr const char* kAnalysis06Failed = "单价分析表，请点击计算按钮后再预览或打印";
constexpr const char* kAnalysis20Failed = "附表20发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kAnalysis25Failed = "附表25发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kNormLineMark = "18";

// Runs a builder; a failure shows the message followed by the row last handed to the engine.
template <class Body>
void TrapWithCursor(frmdywj& window, const char* message, Body&& body) {
    core::QfroadApp& app = window.App();
    try {
        body();
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app.Ui(), message + base::SpacedNumber(app.State().rowCost.RowFeeCursor),
                               ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

// x rounded half up to n decimals with the bill's constant.
double W(double x, int n) { return base::RoundHalfUp(x, n, 0.50001); }
// The composition tables round with 0.5.
double RHU2(double x) { return std::floor(x * 100 + 0.5) / 100; }
double RHU4(double x) { return std::floor(x * 10000 + 0.5) / 10000; }


class SheetWalk {
public:
    explicit SheetWalk(frmdywj& window)
        : window_(window), app_(window.App()), sheet_(app_.Main().VSFlexGrid1), grid_(window.VSFlexGrid1) {}

protected:
    // Every row's norm number read once before the walk, which asks for a norm row's several
    // times (its run's end, its costing, the next item's start); nothing of the walk writes the
    // sheet.
    void ReadNormNumbers() {
        const int rows = sheet_.Rows();
        normNos_.resize(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            calc::FetchCellsAhead(sheet_, row, {core::NormNo});
            normNos_[static_cast<std::size_t>(row)] = LenientNumber(sheet_.Text(row, core::NormNo));
        }
    }
    double NormNo(int row) const { return normNos_.at(static_cast<std::size_t>(row)); }
    double Cell(int row, int col) const { return LenientNumber(sheet_.Text(row, col)); }
    const std::string& Text(int row, int col) const { return sheet_.Text(row, col); }
    int LastRow() const { return sheet_.Rows() - 1; }
    // The item's cells; the column-head row 0 is no item and gives empty ones.
    // Read in place, not copied: every line writes its item's name and unit.
    const std::string& ItemText(int row, int col) const {
        static const std::string kNone;
        return row >= 1 ? Text(row, col) : kNone;
    }
    std::string ItemNumber(int row) const {
        return row >= 1 ? Text(row, core::Level1No) + Text(row, core::Level2No) + Text(row, core::Level3No)
                        : std::string();
    }
    // Costs the row under the factors set last and returns the engine's results.
    const core::RowCostResults& Cost(int row) {
        core::RowCostResults& rc = app_.State().rowCost;
        rc.RowFeeCursor = base::ToInt16(row);
        calc::Gcjafjs(app_);
        return rc;
    }
    // The last row of the run of norm rows (NormNo 1000000 or more) from `row` on.
    int RunEnd(int row) const {
        while (row < LastRow() && NormNo(row + 1) >= kNormFloor) ++row;
        return row;
    }

    // The cells the walk reads of a row some way ahead, fetched while this one is read.
    void FetchAhead(int row) const {
        calc::FetchCellsAhead(sheet_, row, {core::Level1No, core::Quantity, core::NormUnitSize});
    }

    void Put(int row, int col, const std::string& text) { grid_.SetTextMatrix(row, col, text); }
    // A number cell written as the tidy of the table's last pass leaves it ("0" empty, a fraction
    // with its leading "0"), so that the pass need not read every cell back.
    void PutTidied(int row, int col, const std::string& text) {
        const std::optional<std::string> tidied = TidiedNumberText(text, ZeroRule::ExactText);
        grid_.SetTextMatrix(row, col, tidied ? *tidied : text);
    }

    frmdywj& window_;
    core::QfroadApp& app_;
    const ui::Grid& sheet_;
    ui::Grid& grid_;
    std::vector<double> normNos_;
};

// ---- 附06 ----

constexpr int kCols06 = 14;
constexpr std::array<std::array<const char*, kCols06>, 3> kHeads06 = {{
    {"编号", "项  目  名  称", "单位", "工程量", "人工费", "材料费", "机械费", "工料机合计", "综合费费率\r\n（%）",
     "综合费", "摊消费", "合计", "单价", ""},
    {"细目号", "细  目  名  称", "计量单位", "工程数量", "人工费（元）", "材料费（元）", "机械费（元）",
     "工料机\r\n小计（元）", "综合费\r\n费率 %", "综合费（元）", "摊消费（元）", "合计（元）", "综合单价", ""},
    {"清单编号", "清  单  内  容", "单位", "数量", "施工费用", "材料费", "运输费用", "管理费用", "税金", "", "", "",
     "综合单价", ""},
}};
constexpr std::array<const char*, 3> kTitles06 = {"单  价  分  析  表", "工程细目工程量清单综合单价分析表",
                                                  "单 价 构 成 分 析 表"};

class Analysis06 : SheetWalk {
public:
    explicit Analysis06(frmdywj& window) : SheetWalk(window), variant_(window.TableVariant()) {}

    void Build() {
        // 1.
        const bool known = variant_ >= 0 && variant_ <= 2;
        SetTitleCaption(window_, "单 价 分 析 表");
        if (known) window_.Text7.SetText(kTitles06[static_cast<std::size_t>(variant_)]);
        // 2.
        PrepareReportGrid(window_, std::max(sheet_.Rows(), 1), kCols06, 1, 1);
        grid_.SetRowHeight(0, 400);
        grid_.SetRowHeightMin(300);
        grid_.SetWordWrap(true);
        for (int col = 0; col < kCols06; ++col) {
            const bool hidden = col == 13 || (variant_ == 2 && col >= 9 && col <= 11);
            grid_.SetColWidth(col, hidden ? 0 : col == 0 ? 900 : col == 1 ? 4500 : 1200);
            if (known) Put(0, col, kHeads06[static_cast<std::size_t>(variant_)][static_cast<std::size_t>(col)]);
        }
        // 3.
        ReadNormNumbers();
        int n = 2;
        for (int i = 1; i <= LastRow(); ++i) {
            FetchAhead(i);
            const double normNo = NormNo(i);
            if (normNo < kNormFloor) calc::TakeHeadingFactors(app_, sheet_, i);
            if (!(normNo > kNormFloor)) continue;
            const int itemLine = n - 1;
            ItemCosts sums;
            const int end = RunEnd(i);
            for (int j = i; j <= end; ++j) {
                FetchAhead(j);
                if (!(NormNo(j) > kNormFloor)) continue;
                const core::RowCostResults& rc = Cost(j);
                ItemCosts own;
                own.Add(rc);
                sums.Add(rc);
                Reach(n);
                // The rightmost cell first: a grid row grows once to its full width.
                Put(n, 13, kNormLineMark);
                WriteAmounts(n, own, Text(j, core::Quantity));
                Put(n, 0, Text(j, core::NormNo));
                Put(n, 1, Trim(Text(j, core::RowName)));
                Put(n, 2, Text(j, core::RowUnit));
                ++n;
            }
            const int item = i - 1;
            Reach(itemLine);
            WriteAmounts(itemLine, sums, ItemText(item, core::Quantity));
            Put(itemLine, 0, ItemNumber(item));
            Put(itemLine, 1, ItemText(item, core::RowName));
            Put(itemLine, 2, ItemText(item, core::RowUnit));
            i = end;
            ++n;
        }
        // 4 to 6.
        grid_.SetRows(n);
        const int total = n - 1;
        Put(total, 1, "合计");
        Put(total, 2, "元");
        // The eight sums over the norm lines (an item number such as "2-1" takes the slow reading),
        // each column's added in line order, in one pass over the lines: each line's texts lie
        // apart in memory, and a pass per column waited on memory line by line eight times over.
        std::array<double, 8> sums{};
        for (int row = 1; row < total; ++row) {
            calc::FetchCellsAhead(grid_, row, {0, 4, 8});
            const std::span<const std::string> line = grid_.RowTexts(row);
            const auto cell = [&line](int col) {
                return static_cast<std::size_t>(col) < line.size() ? std::string_view(line[static_cast<std::size_t>(col)])
                                                                   : std::string_view();
            };
            if (!(LenientNumber(cell(0)) >= kNormFloor)) continue;
            for (int col = 4; col <= 11; ++col) sums[static_cast<std::size_t>(col - 4)] += LenientNumber(cell(col));
        }
        for (int col = 4; col <= 11; ++col) PutTidied(total, col, base::ShortNumber(sums[static_cast<std::size_t>(col - 4)]));
        if (variant_ == 2) {
            grid_.SetRows(n - 1);
        } else {
            const double c7 = LenientNumber(grid_.TextMatrix(total, 7));
            const double c9 = LenientNumber(grid_.TextMatrix(total, 9));
            PutTidied(total, 8, c7 != 0 ? base::ShortNumber(std::floor(c9 / c7 * 100000 + 0.50001) / 1000) : std::string());
        }
        // 7 and 8: the tidy (every number cell was written tidied), and in layout 2 labour moved
        // behind machines, row by row.
        if (variant_ == 2) {
            for (int row = 0; row < grid_.Rows(); ++row) {
                const std::string labour = grid_.TextMatrix(row, 4);
                Put(row, 4, grid_.TextMatrix(row, 5));
                Put(row, 5, grid_.TextMatrix(row, 6));
                Put(row, 6, labour);
            }
        }
        // 9.
        for (int col = 0; col < kCols06; ++col)
            grid_.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        grid_.SetCellAlignment(ui::CellRange(0, 0, 0, kCols06 - 1), ui::AlignCenterCenter);
        // 10.
        FinishTable(window_, (grid_.Rows() - 2) / 32 + 1);
    }

private:
    // The sheet's row count suffices for a bill; a sheet of norm rows only needs one row more.
    void Reach(int row) {
        if (row >= grid_.Rows()) grid_.SetRows(row + 1);
    }

    // Columns 3 to 12 of a line: the quantity text and what its six values give, the unit price first.
    void WriteAmounts(int row, const ItemCosts& s, const std::string& quantity) {
        const double q = LenientNumber(quantity);
        const double L = s.ItemLabourCost, M = s.ItemMaterialCost, K = s.ItemMachineCost, D = s.ItemDirectCost, T = s.ItemTaxAmount, I = s.ItemInstallationCost;
        const auto text = [](double v) { return base::ShortNumber(v); };
        Put(row, 12, q != 0 ? text(W(I / q, 2)) : std::string());
        PutTidied(row, 3, quantity);
        if (variant_ == 0 || variant_ == 1) {
            PutTidied(row, 4, text(W(L, 0)));
            PutTidied(row, 5, text(W(M, 0)));
            PutTidied(row, 6, text(W(K, 0)));
            PutTidied(row, 7, text(W(D, 0)));
            PutTidied(row, 8, D != 0 ? text(std::floor((I - D) / D * 100000 + 0.50001) / 1000) : std::string());
            PutTidied(row, 9, text(W(I - D, 0)));
            PutTidied(row, 11, text(W(I, 0)));
        } else if (variant_ == 2) {
            const double d = q != 0 ? q : 1;
            PutTidied(row, 4, text(W(L / d, 2)));
            PutTidied(row, 5, text(W(M / d, 2)));
            PutTidied(row, 6, text(W(K / d, 2)));
            PutTidied(row, 7, text(W((I - D - T) / d, 2)));
            PutTidied(row, 8, text(W(T / d, 2)));
        }
    }

    const int variant_;
};

// ---- 附20 and 附25 ----

class Composition : protected SheetWalk {
public:
    Composition(frmdywj& window, int cols, int pageCol, int capacity)
        : SheetWalk(window), cols_(cols), pageCol_(pageCol), capacity_(capacity) {}

protected:
    static constexpr int kMaxCols = 14;

    void Shape(const std::array<int, kMaxCols>& widths, const std::array<const char*, kMaxCols>& heads) {
        PrepareReportGrid(window_, std::max(sheet_.Rows(), 1), cols_, 1, 1);
        grid_.SetRowHeight(0, 600);
        grid_.SetRowHeightMin(300);
        grid_.SetWordWrap(true);
        for (int col = 0; col < cols_; ++col) {
            grid_.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
            Put(0, col, heads[static_cast<std::size_t>(col)]);
        }
        // A free table whose first row is no chapter starts on sheet 1 (the walk writes no sheet row).
        if (app_.State().identity.SheetStyle == core::FreeTableStyle && sheet_.Rows() > 1 &&
            base::text::TrimmedView(sheet_.Text(1, core::Level1No)).empty())
            OpenSheet(1);
    }
    // The cells the walk reads of a row some way ahead (its levels and name, unit, quantity, RowId,
    // adjust state, amounts and factors), fetched while this one is read.
    void FetchItemCellsAhead(int row) const {
        calc::FetchCellsAhead(sheet_, row,
                              {core::Level1No, core::Level3No, core::RowUnit, core::RowId, core::AdjustState,
                               core::ConstructionCost, core::UnitPrice, core::NormUnitSize});
    }
    // A chapter line at w when row r is a chapter row (its 章 number other than blank); whether it is.
    bool ChapterLine(int r) {
        const calc::RowCells row(sheet_, r);
        const std::string_view chapter = base::text::TrimmedView(row[core::Level1No]);
        if (chapter.empty()) return false;
        LinePut(0, chapter);
        LinePut(1, base::text::TrimmedView(row[core::RowName]));
        grid_.SetCellBackColor(ui::CellRange(w_, 1, w_, cols_ - 1), kChapterBack);
        LineDone(true);
        return true;
    }
    void ItemHead(int item) {
        if (item < 1) return;  // the column-head row is no item: its line's cells stay empty
        const calc::RowCells row(sheet_, item);
        std::string& number = line_[0];
        number.assign(row[core::Level1No]);
        number += row[core::Level2No];
        number += row[core::Level3No];
        LinePut(1, row[core::RowName]);
        LinePut(2, row[core::RowUnit]);
    }
    // A cell of the line at w_, stored when the line is done.
    void LinePut(int col, std::string_view text) { line_[static_cast<std::size_t>(col)].assign(text); }
    // A number cell written as the tidy of the table's last pass leaves it (SheetWalk::PutTidied).
    void LinePutTidied(int col, const std::string& text) {
        const std::optional<std::string> tidied = TidiedNumberText(text, ZeroRule::ExactText);
        LinePut(col, tidied ? *tidied : text);
    }
    // The line's sheet into its 页码 cell, then its cells into the grid at once, one store for the
    // row instead of one for each cell (its empty cells change nothing: the line's row is new), and
    // the next line begun. A chapter line opens a sheet, its 页码 1000 × the sheet; after
    // `capacity` item lines the next line opens one, unless it is a chapter line, which opens its own.
    void LineDone(bool chapter = false) {
        if (chapter) {
            sheetFull_ = false;
            OpenSheet(sheetNo_ + 1);
            line_[static_cast<std::size_t>(pageCol_)] = std::to_string(kChapterStep * sheetNo_);
            itemLines_ = 1;
        } else {
            if (sheetFull_) OpenSheet(sheetNo_ + 1);
            sheetFull_ = false;
            line_[static_cast<std::size_t>(pageCol_)] = sheetText_;
            if (++itemLines_ > capacity_) {
                sheetFull_ = true;
                itemLines_ = 1;
            }
        }
        // The cells of a line some way ahead fetched while this one is stored: each line's cells
        // lie apart in memory, and storing only them waits on memory line by line.
        calc::FetchCellsAhead(grid_, w_, {0, 2, 4, 6, 8, 10, 12});
        std::array<std::string_view, kMaxCols> texts;
        for (int col = 0; col < cols_; ++col) texts[static_cast<std::size_t>(col)] = line_[static_cast<std::size_t>(col)];
        grid_.SetRowTexts(w_, texts.data(), cols_);
        for (std::string& text : line_) text.clear();
        ++w_;
    }
    // Every number cell of columns 3 on was written tidied (LinePutTidied): the tidy leaves the grid
    // as it is.
    void Finish() {
        grid_.SetRows(w_);
        for (int col = 0; col < cols_; ++col)
            grid_.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        grid_.SetCellAlignment(ui::CellRange(0, 0, 0, cols_ - 1), ui::AlignCenterCenter);
        FinishTable(window_, sheetNo_ > 0x7fff ? 0x7fff : static_cast<int>(sheetNo_));
    }

    const int cols_;
    const int pageCol_;
    const int capacity_;
    int w_ = 1;
    std::array<std::string, kMaxCols> line_;

private:
    void OpenSheet(std::int32_t sheet) {
        sheetNo_ = sheet;
        sheetText_ = std::to_string(sheet);
    }

    // The sheet of the last line and its number as text, the item lines on it (counted from 1 as
    // the sheet opens), and whether it is full, so that the next item line opens the next sheet.
    std::int32_t sheetNo_ = 0;
    std::string sheetText_ = "0";
    int itemLines_ = 1;
    bool sheetFull_ = false;
};

class Composition20 : Composition {
public:
    explicit Composition20(frmdywj& window) : Composition(window, 12, 10, 32) {}

    void Build() {
        window_.Combo6.SetText("8");
        SetReportTitle(window_, "工程细目单价组成表");
        Shape({900, 2300, 1000, 1000, 1000, 1000, 1000, 1300, 1000, 1000, 0, 0},
              {"编号", "细 目 名 称", "单位", "人工\r\n（1）", "材料\r\n（2）", "机械\r\n（3）", "综合费\r\n（4）",
               "（5）＝（1）+（2）+（3）+（4）", "税率\r\n（6）", "综合单价＝\r\n（5）+（5）×（6）", "页码", "其他"});
        ReadNormNumbers();
        for (int r = 1; r <= LastRow(); ++r) {
            FetchItemCellsAhead(r);
            ChapterLine(r);
            if (NormNo(r) < kNormFloor) calc::TakeHeadingFactors(app_, sheet_, r);
            if (!(NormNo(r) > kNormFloor && Cell(r, core::ConstructionCost) != 0)) continue;
            int s = r;
            while (s > 1 && NormNo(s - 1) >= kNormFloor) --s;
            const int e = RunEnd(r);
            ItemCosts sums;
            for (int j = r; j <= e; ++j) {
                FetchItemCellsAhead(j);
                if (NormNo(j) > kNormFloor && Cell(j, core::ConstructionCost) != 0) sums.Add(Cost(j));
            }
            ItemLine(s - 1, sums);
            LineDone();
            r = e;
        }
        Finish();
    }

private:
    void ItemLine(int item, const ItemCosts& s) {
        const double Q = item >= 1 ? Cell(item, core::Quantity) : 0;
        const double R = app_.State().rates.CompositeTaxRate;
        const double per = Q != 0 ? Q : 1;
        const double Lab = s.ItemLabourCost, Mat = s.ItemMaterialCost, Mac = s.ItemMachineCost, Tax = s.ItemTaxAmount, Inst = s.ItemInstallationCost;
        double F = R != -100 ? (Inst / (1 + R / 100) - Lab - Mat - Mac) / per : 0;
        std::string rate = base::ZeroPointNumber(R / 100);
        if (window_.Check13.Value() != ui::CheckBox::Checked && F < 0) {
            F = (Inst - Lab - Mat - Mac - Tax) / per;
            rate = Inst != Tax ? base::ZeroPointNumber(RHU4(Tax / (Inst - Tax))) : std::string();
        }
        ItemHead(item);
        const std::string parts[4] = {base::ZeroPointNumber(RHU2(Lab / per)), base::ZeroPointNumber(RHU2(Mat / per)),
                                      base::ZeroPointNumber(RHU2(Mac / per)), base::ZeroPointNumber(RHU2(F))};
        double written = 0;
        for (int k = 0; k < 4; ++k) {
            LinePutTidied(3 + k, parts[k]);
            written += LenientNumber(parts[k]);
        }
        LinePutTidied(7, base::ZeroPointNumber(RHU2(written)));
        LinePutTidied(8, rate);
        LinePutTidied(9, base::ZeroPointNumber(Q != 0 ? RHU2(Inst / Q) : std::floor(Inst + 0.5)));
    }
};

class Composition25 : Composition {
public:
    explicit Composition25(frmdywj& window) : Composition(window, 14, 12, 25), formG_(window.TableVariant() == 1) {}

    void Build() {
        SetTitleCaption(window_, "工程细目单价组成表");
        window_.Text7.SetText(formG_ ? "G、工程细目单价组成表" : "E、工程细目单价组成表");
        Shape({900, 2300, 1000, 1000, 1000, 1000, 1000, 1300, 1000, 1000, formG_ ? 0 : 1000, 1000, 0, 0},
              {"编号", "细 目 名 称", "单位", "人工(1)", "材料(2)", "机械(3)", "工料机合计\r\n(4)＝(1)+(2)+(3)",
               "综合费\r\n率%(5)", "综合费\r\n(6)=(4)×(5)", "本细目摊\r\n销费(7)", "其他摊销\r\n费(8)",
               formG_ ? "综合单价\r\n=(4)+(6)+(7)" : "综合单价\r\n=(4)+(6)+(7)+(8)", "页码", "其他"});
        ReadNormNumbers();
        for (int r = 1; r <= LastRow(); ++r) {
            FetchItemCellsAhead(r);
            const bool chapter = ChapterLine(r);
            const double normNo = NormNo(r);
            if (normNo < kNormFloor) calc::TakeHeadingFactors(app_, sheet_, r);
            // The norm numbers, read already, before the row's RowId.
            if (!chapter && normNo < kNormFloor && r < LastRow() && NormNo(r + 1) < kNormFloor &&
                Cell(r, core::RowId) >= 40) {
                PlainLine(r);
                LineDone();
            }
            if (!(normNo > kNormFloor)) continue;
            const int e = RunEnd(r);
            ItemCosts sums;
            for (int j = r; j <= e; ++j) {
                FetchItemCellsAhead(j);
                if (NormNo(j) > kNormFloor) sums.Add(Cost(j));
            }
            PricedLine(r - 1, sums);
            LineDone();
            r = e;
        }
        Finish();
    }

private:
    // An item without norm rows: number, name and unit, and the price of an insurance or
    // unit-price item.
    void PlainLine(int r) {
        const calc::RowCells row(sheet_, r);
        std::string& number = line_[0];
        number.assign(base::text::TrimmedView(row[core::Level1No]));
        number += base::text::TrimmedView(row[core::Level2No]);
        number += base::text::TrimmedView(row[core::Level3No]);
        LinePut(1, base::text::TrimmedView(row[core::RowName]));
        LinePut(2, row[core::RowUnit]);
        const double adjust = LenientNumber(row[core::AdjustState]);
        if (adjust == 8001 || adjust == 8002) {
            LinePutTidied(11, base::ZeroPointNumber(LenientNumber(row[core::ConstructionCost])));
        } else if (base::text::TrimmedView(row[core::AdjustState]) == "DJ") {
            const double price = LenientNumber(row[core::UnitPrice]);
            if (price != 0) LinePutTidied(11, base::ZeroPointNumber(price));
        }
    }

    void PricedLine(int item, const ItemCosts& s) {
        const double Q = item >= 1 ? Cell(item, core::Quantity) : 0;
        const double per = Q != 0 ? Q : 1;
        const double D = s.ItemLabourCost + s.ItemMaterialCost + s.ItemMachineCost;
        const double Inst = s.ItemInstallationCost;
        ItemHead(item);
        LinePutTidied(3, base::ZeroPointNumber(RHU2(s.ItemLabourCost / per)));
        LinePutTidied(4, base::ZeroPointNumber(RHU2(s.ItemMaterialCost / per)));
        LinePutTidied(5, base::ZeroPointNumber(RHU2(s.ItemMachineCost / per)));
        LinePutTidied(6, base::ZeroPointNumber(RHU2(D / per)));
        LinePutTidied(7, D != 0 ? base::ZeroPointNumber(std::floor(10000 * (Inst / D - 1) + 0.5) / 100) : std::string());
        LinePutTidied(8, base::ZeroPointNumber(RHU2((Inst - D) / per)));
        LinePutTidied(11, base::ZeroPointNumber(RHU2(Inst / per)));
    }

    const bool formG_;
};

}  // namespace

void xd26bg(frmdywj& window) {
    TrapWithCursor(window, kAnalysis06Failed, [&] { Analysis06(window).Build(); });
}

void xd50bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kAnalysis20Failed, [&] { Composition20(window).Build(); });
}

void xd55bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kAnalysis25Failed, [&] { Composition25(window).Build(); });
}

void RegisterAnalysisTables(ReportTableRegistry& registry) {
    registry.SetRoutine("xd26bg", [](frmdywj& w) { xd26bg(w); });
    registry.SetRoutine("xd50bg", [](frmdywj& w) { xd50bg(w); });
    registry.SetRoutine("xd55bg", [](frmdywj& w) { xd55bg(w); });
    RegisterItemBudgetSheet(registry);
}

}  // namespace reports
