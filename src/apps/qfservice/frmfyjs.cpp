/*
 * Calculates a survey fee for up to six items, one per column of the results grid, and reports
 * them on closing. Ticks in the scoring table give a complexity score that is shown as a class; it
 * guides the choice of price but does not enter the fee. Double clicks in the price and factor
 * tables copy a number into the item column held in CurrentItemColumn, and SubJSJG then
 * recalculates the grid's current column. The grid cells themselves are the store for inputs and
 * fees, and Label1 serves as the shared message line.
 */
#include "apps/qfservice/frmfyjs.h"

#include <string>
#include <vector>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/result_block.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "base/number.h"

namespace qfservice {

namespace {

using base::LenientNumber;

// Rows of the results grid; its columns 1 to 6 are the items.
enum ResultRow : int {
    // The values are grid row numbers and follow the order of kResultHeads. Factor1 to Factor3
    // have to stay adjacent because SubJSJG loops over them, and Floating has to stay the last
    // input row because the cursor leaves the column after it.
    ItemNumber = 0, PreliminaryPrice = 1, FinalPrice = 2, LineLength = 3, Factor1 = 4, Factor2 = 5, Factor3 = 6,
    OtherCosts = 7, Floating = 8, SurveyFee = 9,
};
constexpr int kResultRows = 10;
constexpr int kItems = 6;
constexpr int kGrades = 5;
constexpr int kFactorRows = 5;
constexpr const char* kSeparator = "＝  ";

// The number before the bracket in each cell is its score, which VSFlexGrid1_Click reads straight
// from the cell text, so rewording a cell must keep it in front. The lowest grades add up to 1 + 1
// + 1 + 1 + 0 = 4, the highest to 9 + 8 + 5 + 9 + 0 = 31; the last factor adds nothing in any
// grade.
constexpr const char* kScoring[][6] = {
    {"复杂程度", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"},
    {"地    形", "1)地形平坦或稍有坡度", "3)地形起伏小，高差在≤20m的缓丘地区", "5)地形起伏较大，高差在≤80m的重丘地区", "7)地形起伏变化大，高差在≤150m的山区", "9)地势起伏变化很大，高差在＞150m的山区"},
    {"通视通行", "1)地区开阔，通视良好；通行方便的平原或草原", "2)高草、高农作物、树林、竹林隐蔽地区面积在≤20％；有部分杂草和低农作物或比高较小的梯田地区", "4)高草、高农作物、树林、竹林隐蔽地区面积≤40％容易通过的沼泽水网、高差较大的梯田地区", "6)高草、高农作物、树林、竹林隐蔽地区面积≤50％；沙漠较难通行的水网、沼泽、较深冲沟、石峰石林及难于通行的岩石露头地区", "8)高草、高农作物、树林、竹林隐蔽地区面积＞50％；岭谷险峻、地形切割剧烈、攀登艰难的山区、很难通行的沼泽、密集的荆刺灌木丛林区"},
    {"地    物", "1)房屋、矿洞、地质勘探点（线）、沟坎、道路、水系、灌网及各种管线等面积≤5％", "2)房屋、矿洞、地质勘探点（线）、沟坎、道路、水系、灌网及各种管线等面积≤10％", "3)房屋、矿洞、地质勘探点（线）、沟坎、道路、水系、灌网及各种管线等面积≤25％", "4)房屋、矿洞、地质勘探点（线）、沟坎、道路、水系、灌网及各种管线等面积≤40％", "5)房卧、矿洞、地质勘探点（线）、沟坎、道路、水系、灌网及各种管线等面积＞40％"},
    {"工程地质", "1)地质构造简单、地层岩性单一（以Ⅰ类岩土为主）", "3)地质构造、地层岩性较简单，不良地质及特殊地质现象及少（以Ⅱ类岩土为主）", "5)地质构造、地层岩性较复杂，不良地质现象较发育，特殊地质现象较多（以Ⅲ类岩土为主）", "7)地质构造复杂，地层岩性变化大，不良地质现象发育，特殊地质现象多（以Ⅳ类岩土为主）", "9)地质构造极复杂，地层岩性种类繁多，变化复杂，不良地质、特殊地质现象规模大且复杂（以Ⅴ类岩土为主）"},
    {"水文气象", "0)基础资料齐全，水文情势简单", "0)基础资料较齐全；水文情势较简单", "0)基础资料年限短；水文情势较复杂", "0)基础资料较缺乏；水文情势复杂", "0)基础资料缺乏；水文情势极其复杂"},
};
// The row order matters: VSFlexGrid3_DblClick takes rows 1 to 3 as preliminary survey prices and
// rows 4 to 6 as final survey prices.
constexpr const char* kBasePrices[][6] = {
    {"公　路　等　级", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"},
    {"初测　　　高速", "2.70", "4.32", "6.15", "8.35", "10.60"},
    {"初测　　　一级", "2.20", "3.60", "5.05", "6.50", "9.40"},
    {"初测　二、三级", "1.10", "1.75", "2.40", "3.55", "5.00"},
    {"定测　　　高速", "3.00", "4.65", "6.75", "9.40", "11.80"},
    {"定测　　　一级", "2.50", "3.85", "5.55", "7.15", "10.00"},
    {"定测　二、三级", "1.40", "2.05", "3.00", "4.20", "5.90"},
};
// VSFlexGrid4_DblClick reads the factor from column 1. The remarks in column 2 are text for the
// user and are not applied by the calculation.
constexpr const char* kAdditionalFactors[][3] = {
    {"项　　目", "附加调整系数", "备　　　注"},
    {"一次勘察", "0.80", "按初、定测收费基价之和计算收费"},
    {"施工图阶段的补充定测", "0.60", "按定测收费基价计算收费"},
    {"正线长度在30公里以下的独立项目", "1.50", "按相应路段主线长度计算收费"},
    {"桥梁、隧道", "2～3", "按相应路段主线长度计算收费"},
    {"立体交叉　一般互通式", "2.00", "按相应路段主线长度计算收费"},
    {"立体交叉　枢纽型互通式", "3～4", "按相应路段主线长度计算收费"},
};

// Shown for reference only. The limits that classify a score are written out again in
// ComplexityClassText, so a change here needs the same change there.
constexpr const char* kClasses[][2] = {
    {"复杂类型", "类别分值"}, {"Ⅰ", "4"}, {"Ⅱ", "10"}, {"Ⅲ", "15"}, {"Ⅳ", "20"}, {"Ⅴ", "＞25"},
};

constexpr const char* kResultHeads[kResultRows] = {
    "项        目", "初测收费基价", "定测收费基价", "正线长度(Km)", "附 加 系 数1",
    "附 加 系 数2", "附 加 系 数3", "其他费用 (%)", "浮动幅度 (%)", "勘察收费合计",
};

// The grid takes its size from the array's own dimensions, so a table can gain a row without a
// separate count. Row 0 and column 0 become the fixed headings.
template <std::size_t Rows, std::size_t Cols>
void FillGrid(ui::Grid& grid, const char* const (&cells)[Rows][Cols]) {
    const int rows = static_cast<int>(Rows);
    ui::GridBatch batch(grid);
    grid.SetRows(rows);
    grid.SetCols(static_cast<int>(Cols));
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int row = 0; row < rows; ++row)
        for (std::size_t col = 0; col < Cols; ++col) grid.SetTextMatrix(row, static_cast<int>(col), cells[row][col]);
    for (std::size_t col = 0; col < Cols; ++col) {
        grid.SetColAlignment(static_cast<int>(col), ui::AlignCenterCenter);
        grid.SetFixedAlignment(static_cast<int>(col), ui::AlignCenterCenter);
    }
}

bool Ticked(const ui::Grid& grid, int row, int col) { return grid.CellChecked(row, col) == ui::CellCheck::Checked; }

}  // namespace

// The limits are tested in rising order and each is inclusive, so the first match decides: 4 gives
// class Ⅰ, 12 fails at 4 and 10 and gives Ⅱ～Ⅲ, 26 and above give Ⅴ.
std::string ComplexityClassText(int score) {
    const char* text = score <= 4    ? "复杂程度为Ⅰ类、分值为："
                       : score <= 10 ? "复杂程度为Ⅰ～Ⅱ类、分值为："
                       : score <= 15 ? "复杂程度为Ⅱ～Ⅲ类、分值为："
                       : score <= 20 ? "复杂程度为Ⅲ～Ⅳ类、分值为："
                       : score <= 25 ? "复杂程度为Ⅳ～Ⅴ类、分值为："
                                     : "复杂程度为Ⅴ类、分值为：";
    return text + std::to_string(score);
}

frmfyjs::frmfyjs(ServiceApp& app) : ui::Form("frmfyjs"), app_(app) {
    SetCaption("工程勘察费");
    SetBorder(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 9525, 6810);

    SSTab1.Move(60, 60, 9330, 5850);
    SSTab1.SetTabs(3);
    SSTab1.SetTabsPerRow(3);
    SSTab1.SetTabCaption(0, "公路工程");
    SSTab1.SetTabCaption(1, "收费计算");
    SSTab1.SetTab(0);

    VSFlexGrid1.Move(30, 390, 9270, 3390);
    VSFlexGrid1.SetToolTipText("复杂程度赋分表,请点选");
    VSFlexGrid2.Move(30, 3810, 1905, 1800);
    VSFlexGrid2.SetToolTipText("勘察复杂长度表");
    VSFlexGrid3.Move(2040, 3810, 6000, 2040);
    VSFlexGrid3.SetToolTipText("勘察收费基价表(万元),双击选定");
    VSFlexGrid4.Move(30, 390, 9210, 2280);
    VSFlexGrid4.SetToolTipText("附加调整系数表");
    VSFlexGrid5.Move(30, 2760, 8790, 2940);

    Command1.Move(8295, 5970, 1095, 375);
    Command1.SetCaption("关闭");
    Label1.Move(120, 6030, 100, 255);
    Label1.SetAutoSize(true);

    Load = [this] { Form_Load(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid3.DblClick = [this] { VSFlexGrid3_DblClick(); };
    VSFlexGrid4.DblClick = [this] { VSFlexGrid4_DblClick(); };
    VSFlexGrid5.AfterEdit = [this](int row, int col) { VSFlexGrid5_AfterEdit(row, col); };
    VSFlexGrid5.Click = [this] { VSFlexGrid5_Click(); };
    // Moving the current cell without a click, as with the keyboard, also has to update the item
    // that later double clicks fill.
    VSFlexGrid5.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmfyjs::FillTables() {
    FillGrid(VSFlexGrid1, kScoring);
    {
        ui::GridBatch batch(VSFlexGrid1);
        VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
        VSFlexGrid1.SetWordWrap(true);
        VSFlexGrid1.SetRowHeightMin(400);
        VSFlexGrid1.SetRowHeightMax(1000);
        VSFlexGrid1.SetColWidth(0, 900);
        const ui::Twips heights[kFactorRows] = {300, 700, 700, 700, 350};
        for (int row = 1; row <= kFactorRows; ++row) VSFlexGrid1.SetRowHeight(row, heights[row - 1]);
        for (int col = 1; col <= kGrades; ++col) {
            VSFlexGrid1.SetColWidth(col, 1650);
            VSFlexGrid1.SetColAlignment(col, ui::AlignLeftCenter);
        }
        // Gives the 25 grade cells an empty check box. It has to follow FillGrid, which sets the
        // rows and columns this range covers.
        VSFlexGrid1.SetCellChecked({1, 1, kFactorRows, kGrades}, ui::CellCheck::Unchecked);
    }
    FillGrid(VSFlexGrid2, kClasses);
    VSFlexGrid2.SetColWidth(-1, 920);
    FillGrid(VSFlexGrid3, kBasePrices);
    VSFlexGrid3.SetColWidth(-1, 900);
    VSFlexGrid3.SetColWidth(0, 1400);
    VSFlexGrid3.SetRowHeightMin(270);
    FillGrid(VSFlexGrid4, kAdditionalFactors);
    {
        ui::GridBatch batch(VSFlexGrid4);
        VSFlexGrid4.SetColWidth(0, 3000);
        VSFlexGrid4.SetColWidth(1, 1200);
        VSFlexGrid4.SetColWidth(2, 4900);
        VSFlexGrid4.SetWordWrap(true);
        VSFlexGrid4.SetMergeCells(ui::MergeMode::Free);
        VSFlexGrid4.SetMergeCol(2, true);
    }
    // This batch lasts to the end of the function and covers the whole set-up of the results grid.
    // Its input cells get no text here.
    ui::GridBatch batch(VSFlexGrid5);
    VSFlexGrid5.SetRows(kResultRows);
    VSFlexGrid5.SetCols(kItems + 1);
    VSFlexGrid5.SetFixedRows(1);
    VSFlexGrid5.SetFixedCols(1);
    VSFlexGrid5.SetEditable(ui::GridEditable::KeyboardMouse);
    VSFlexGrid5.SetRowHeightMin(280);
    VSFlexGrid5.SetColWidth(0, 1500);
    for (int row = 0; row < kResultRows; ++row) VSFlexGrid5.SetTextMatrix(row, 0, kResultHeads[row]);
    for (int col = 0; col <= kItems; ++col) {
        if (col > 0) {
            VSFlexGrid5.SetColWidth(col, 1200);
            VSFlexGrid5.SetTextMatrix(ItemNumber, col, std::to_string(col));
        }
        VSFlexGrid5.SetColAlignment(col, ui::AlignCenterCenter);
        VSFlexGrid5.SetFixedAlignment(col, ui::AlignCenterCenter);
    }
}

void frmfyjs::Form_Load() {
    TrapFormLoad(app_.Ui(), [&] {
        // Of the three tabs only the first two, indexes 0 and 1, are shown.
        SSTab1.SetTabVisible(2, false);
        FillTables();
        Label1.SetCaption("");
    });
}

void frmfyjs::VSFlexGrid1_Click() {
    TrapInformation(app_.Ui(), "在选定类型时出错,请与编者联系", [&] {
        const int row = VSFlexGrid1.Row();
        const int col = VSFlexGrid1.Col();
        // Keeps one grade per factor: a newly ticked cell clears the others in its row. When the
        // click removed a tick, the other cells are left alone.
        if (row >= 1 && row <= kFactorRows && col >= 1 && col <= kGrades && Ticked(VSFlexGrid1, row, col)) {
            for (int other = 1; other <= kGrades; ++other)
                if (other != col) VSFlexGrid1.SetCellChecked({row, other}, ui::CellCheck::Unchecked);
        }
        // The score is summed afresh from all the ticks rather than adjusted by the clicked cell,
        // so unticking needs no case of its own. Ticks worth 3, 2, 3 and 5 give 13.
        int score = 0;
        for (int factor = 1; factor <= kFactorRows; ++factor)
            for (int grade = 1; grade <= kGrades; ++grade)
                if (Ticked(VSFlexGrid1, factor, grade))
                    score = base::ToInt16(score + LenientNumber(VSFlexGrid1.TextMatrix(factor, grade)));
        ComplexityScore = score;
        // With a score of 0 the message line keeps its text, while ComplexityScore is still reset
        // above.
        if (score != 0) Label1.SetCaption(ComplexityClassText(score));
    });
}

// Column 0 holds the row headings and cannot take an item, so 0 is replaced by the first item, and
// the replacement is remembered for later picks.
int frmfyjs::PickColumn() {
    if (CurrentItemColumn == 0) CurrentItemColumn = 1;
    return CurrentItemColumn;
}

void frmfyjs::VSFlexGrid3_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid3.Row();
        const int col = VSFlexGrid3.Col();
        const bool preliminary = row >= 1 && row <= 3;
        const bool finalSurvey = row >= 4 && row <= 6;
        // A double click on the heading row changes nothing.
        if (!preliminary && !finalSurvey) return;
        const int item = PickColumn();
        // The preliminary and the final price have rows of their own, so an item can hold both;
        // SubJSJG adds them. A second pick of the same kind replaces the first.
        VSFlexGrid5.SetTextMatrix(preliminary ? PreliminaryPrice : FinalPrice, item,
                                  base::ZeroPointNumber(LenientNumber(VSFlexGrid3.TextMatrix(row, col))));
        Label1.SetCaption(preliminary ? "选定初测" : "选定定测");
        SubJSJG();
    });
}

void frmfyjs::VSFlexGrid4_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid4.Row();
        const int item = PickColumn();
        // A pick goes into the first factor row and replaces what was there; the second and third
        // factors are typed into the grid.
        VSFlexGrid5.SetTextMatrix(Factor1, item, base::ZeroPointNumber(LenientNumber(VSFlexGrid4.TextMatrix(row, 1))));
        Label1.SetCaption("选定附加系数");
        SubJSJG();
    });
}

void frmfyjs::VSFlexGrid5_AfterEdit(int row, int col) {
    // The recalculation has to come before the selection moves, because SubJSJG works on the
    // grid's current column.
    SubJSJG();
    ui::trapSilently(app_.Ui(), [&] {
        // Walks down the input rows and then to the top of the next item: after row 3 comes row 4,
        // after row 8 of item 2 comes row 1 of item 3. The last item has no successor, so its
        // cursor returns to its own first row.
        if (row + 1 <= Floating) {
            VSFlexGrid5.Select(row + 1, col);
        } else if (col < kItems) {
            VSFlexGrid5.Select(PreliminaryPrice, col + 1);
        } else {
            VSFlexGrid5.Select(PreliminaryPrice, col);
        }
    });
}

void frmfyjs::VSFlexGrid5_Click() {
    ui::trapSilently(app_.Ui(), [&] { CurrentItemColumn = VSFlexGrid5.Col(); });
}

void frmfyjs::SubJSJG() {
    ui::trapSilently(app_.Ui(), [&] {
        const int c = VSFlexGrid5.Col();
        auto value = [&](int row) { return LenientNumber(VSFlexGrid5.TextMatrix(row, c)); };
        const double basePrice = value(PreliminaryPrice) + value(FinalPrice);
        double factorSum = 0;
        int factorCount = 0;
        for (int row = Factor1; row <= Factor3; ++row) {
            // A factor that reads as 0 counts as not given; counting it would lower the combined
            // factor by 1.
            if (value(row) == 0) continue;
            factorSum += value(row);
            ++factorCount;
        }
        // Several factors combine by adding their differences from 1: 0.80 and 2.00 give 2.80 - 2
        // + 1 = 1.80. A single factor gives itself and none gives 1, so no case needs separate
        // handling.
        const double k = factorSum - factorCount + 1;
        const double fee = ((value(LineLength) * basePrice) * k) * (1 + value(OtherCosts) / 100) * (1 + value(Floating) / 100);
        // The fee is written before the sum below, which reads all six items back from the grid
        // and so includes this one as rounded.
        VSFlexGrid5.SetTextMatrix(SurveyFee, c, base::ZeroPointNumber(base::RoundHalfUp(fee, 3, 0.50001)));
        double sum = 0;
        for (int item = 1; item <= kItems; ++item) sum += LenientNumber(VSFlexGrid5.TextMatrix(SurveyFee, item));
        Label1.SetCaption("勘察设计费＝" + base::ShortNumber(sum) + "（万元）");
    });
}

void frmfyjs::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        double total = 0;
        for (int item = 1; item <= kItems; ++item) total += LenientNumber(VSFlexGrid5.TextMatrix(SurveyFee, item));
        // Any item with a fee is reported, the first or a later one.
        if (total != 0) {
            // The block starts with an empty line and the complexity heading, followed by one line
            // for each ticked grade, its factor name in front.
            ResultBlock block{"工程勘察费", {"", "[复杂程度]"}};
            for (int factor = 1; factor <= kFactorRows; ++factor)
                for (int grade = 1; grade <= kGrades; ++grade)
                    if (Ticked(VSFlexGrid1, factor, grade))
                        block.lines.push_back(VSFlexGrid1.TextMatrix(factor, 0) + kSeparator + VSFlexGrid1.TextMatrix(factor, grade));
            block.lines.emplace_back();
            block.lines.emplace_back("[计算结果]");
            double listed = 0;
            for (int item = 1; item <= kItems; ++item) {
                const double fee = LenientNumber(VSFlexGrid5.TextMatrix(SurveyFee, item));
                // Items without a fee are left out, so a gap between filled columns does no harm.
                if (fee == 0) continue;
                // Starts at row 0, so the item's number comes first; the inputs follow and the fee
                // is the last of the ten lines.
                for (int row = 0; row < kResultRows; ++row)
                    block.lines.push_back(VSFlexGrid5.TextMatrix(row, 0) + kSeparator + VSFlexGrid5.TextMatrix(row, item));
                block.lines.emplace_back();
                listed += fee;
            }
            block.lines.push_back("[项目合计]  ＝" + base::ShortNumber(listed));
            AppendResultBlock(app_.Main(), block);
        }
        // Runs whether or not there was a fee to report, but only after the block has been handed
        // over.
        UnloadForm();
    });
}

}  // namespace qfservice
