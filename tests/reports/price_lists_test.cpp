// The price lists 07, 09, 10, 12 and 附26: the sample projects after the window's calculation, copies
// of them with stored material price rows and self-collected materials, and case tables over the
// edges of the halves, the pair columns, the row blocks and the variants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/price_lists.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

// These are the picker texts handed to Choose. The titles a table then shows are spelled
// differently, so the tests compare Text7 and Label2 with strings of their own and not with these.
constexpr const char* kChooser07 = "07表  人工、材料、机械单价汇总表";
constexpr const char* kChooser09 = "09表  材料预算单价计算表";
constexpr const char* kChooser10 = "10表  自采材料料场价格计算表";
constexpr const char* kChooser12 = "12表  辅助生产工、料、机械台班单位数量表";
// The picker numbers this table 附26 while the function that builds it is xd56bg, hence the 56 in
// the name.
constexpr const char* kChooser56 = "附26  工料机单价表";

// A stored material price row whose parts are split by "┊". Parts 0 to 7 go to columns 0 to 7,
// parts 8 to 12 with part 7 make the formula in column 8, parts 13 to 18 go to columns 9 to 14,
// and part 20 is the price in column 15. Part 19 has no column. The figures agree:
// (.45×12+3×1)×1.5 = 12.6, 60 + 12.6 = 72.6, and with .726 and 1.833 added the price is 75.16.
constexpr const char* kSand285 =
    "1┊中(粗)砂┊285┊m3┊60┊河滩料场┊汽车┊1.5┊.45┊12┊3┊1┊┊12.6┊72.6┊1┊.726┊2.5┊1.833┊┊75.16┊";
// A self-collected material row split by commas: field 1 is the norm, 3 the name, 5 the unit, and
// fields 8 and 9 fill the last two columns of table 10. From field 10 on come pairs of resource
// code and quantity, so 1, .386 is 0.386 of labour. The 23.6 and 2.85 in fields 6 and 7 do not
// show up in the cells expected of either table.
constexpr const char* kRubble =
    "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022, 250, .18, 252, .42, 253, .32";

// Helpers shared by the price list tests. Tests that need codes with or without a name look them
// up in the loaded catalogue, so they do not depend on which codes it happens to define.
class PriceLists : public BuiltTableFixture {
protected:
    // A fresh project of the kind with the catalogue loaded and no price.
    void OpenUnpriced(std::int16_t kind) {
        // The messages are cleared last, after the project and the window are set up, so that a
        // later check for no messages concerns the table under test and not the opening.
        NewUnpricedProject(kind);
        OpenWindow();
        ui.ClearMessages();
    }

    // The first n codes the catalogue defines, from 1 on, each priced at its code / 10.
    std::vector<int> PriceDefined(int n) {
        // The codes come back in ascending order, the order in which the tables list them. The
        // result is shorter than n if the catalogue defines fewer codes up to 1100.
        std::vector<int> codes;
        for (int code = 1; code <= 1100 && static_cast<int>(codes.size()) < n; ++code) {
            if (state.catalogue.ResourceDefined(code) == 0) continue;
            state.prices.BudgetPrice(code) = code / 10.0;
            codes.push_back(code);
        }
        return codes;
    }

    // The code column depends on the table and the half: 3 or 9 in table 07, 0 in 附26. The search
    // starts below the first heading row and gives the first match, or -1 when the code is not
    // listed.
    int RowOfCode(int codeCol, const std::string& code) const {
        for (int row = 1; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, codeCol) == code) return row;
        return -1;
    }
};

// ---- 07 ----

TEST_F(PriceLists, Table07OfTheSampleBudget) {
    OpenSample("示例预算.ggy", core::Budget);
    Choose(kChooser07);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Text7.Text(), "人工、材料、机械单价汇总表");
    EXPECT_EQ(window->Label2.Caption(), "人工、材料、机械单价汇总表");
    ASSERT_EQ(Grid().Rows(), 31);
    ASSERT_EQ(Grid().Cols(), 12);
    EXPECT_EQ(Cells(0, 0, 5), (Texts{"序 号", "名          称", "单 位", "代 号", "预算金额(元)", "备 注"}));
    EXPECT_EQ(Cells(0, 6, 11), Cells(0, 0, 5));
    EXPECT_EQ(Cells(1, 0, 5), (Texts{"1", "人工", "工日", "1", "62.5", ""}));
    EXPECT_EQ(Cells(30, 0, 4), (Texts{"30", "15t以内振动压路机", "台班", "450", "871.86"}));
    EXPECT_EQ(Cells(1, 6, 10)[0], "31");
    EXPECT_EQ(Cells(1, 9, 10), (Texts{"460", "1797.38"}));
    EXPECT_EQ(Cells(14, 6, 6), Texts{"44"});
    EXPECT_EQ(Cells(14, 9, 9), Texts{"999"});
    EXPECT_EQ(Cells(15, 6, 11), Texts(6, ""));
    const int power = RowOfCode(3, "267");
    ASSERT_GT(power, 0);
    EXPECT_EQ(Grid().TextMatrix(power, 4), "0.72");
    // Code 569 lies in the right half, so it is looked for in column 9 and its price is read from
    // column 10. Its three decimals make it the cell that shows whether formatting is on.
    const int row569 = RowOfCode(9, "569");
    ASSERT_GT(row569, 0);
    EXPECT_EQ(Grid().TextMatrix(row569, 10), "135.904");
    for (int row = 1; row < Grid().Rows(); ++row) {
        EXPECT_EQ(Grid().TextMatrix(row, 5), "");
        EXPECT_EQ(Grid().TextMatrix(row, 11), "");
    }
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // With Check19 ticked the prices are written with two decimals: 135.904 becomes 135.90 and
    // 62.5 becomes 62.50. The prices have not changed, so the row numbers found above still hold
    // after the rebuild.
    Tick(window->Check19, true);
    reports::xd07bg(*window);
    EXPECT_EQ(Grid().TextMatrix(row569, 10), "135.90");
    EXPECT_EQ(Grid().TextMatrix(1, 4), "62.50");
    EXPECT_EQ(Grid().TextMatrix(power, 4), "0.72");
}

// Lines by count: how many body rows, what ends each half, how many sheets.
TEST_F(PriceLists, Table07HalvesAndSheets) {
    struct Case {
        int priced;
        int rows;
        int lastLeft;   // the line number in the last row's left half
        std::string lastRight;
        int sheets;
    };
    const std::vector<Case> cases = {
        {0, 2, 0, "", 1},
        {1, 2, 1, "", 1},
        {30, 31, 30, "", 1},
        {45, 31, 30, "", 1},
        {60, 31, 30, "60", 1},
        {61, 32, 61, "", 2},
        {90, 61, 90, "", 2},
        {91, 61, 90, "", 2},
        {121, 62, 121, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priced);
        OpenUnpriced(core::Budget);
        // Codes are priced without asking whether the catalogue defines them, so the line count
        // equals c.priced whatever the catalogue holds.
        for (int code = 1; code <= c.priced; ++code) state.prices.BudgetPrice(code) = code;
        Choose(kChooser07);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(Grid().Rows(), c.rows);
        const int last = c.rows - 1;
        // A lastLeft of 0 stands for an empty cell, the blank row of the table without prices.
        EXPECT_EQ(Grid().TextMatrix(last, 0), c.lastLeft == 0 ? "" : std::to_string(c.lastLeft));
        EXPECT_EQ(Grid().TextMatrix(last, 6), c.lastRight);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        if (c.priced == 91) { EXPECT_EQ(Cells(31, 6, 9), (Texts{"91", "", "", "0"})); }
        if (c.priced == 45) {
            EXPECT_EQ(Grid().TextMatrix(15, 6), "45");
            EXPECT_EQ(Grid().TextMatrix(16, 6), "");
        }
    }
}

// An unnamed priced code is listed with code 0; a machine's vehicle tax is its remark in either
// half; a kind 5 project keeps its title under 英文报表 but takes the English heads.
TEST_F(PriceLists, Table07UndefinedCodesRemarksAndEnglish) {
    OpenUnpriced(core::Budget);
    // Thirty priced codes fill the left half exactly, so whatever is priced above them starts the
    // right half.
    std::vector<int> codes = PriceDefined(30);
    // The undefined code must be greater than the last of the thirty. Lines go by ascending code,
    // and a smaller one would slip into the left half and move the others down.
    int undefined = 0;
    for (int code = 1; code <= 1100 && undefined == 0; ++code)
        if (state.catalogue.ResourceDefined(code) == 0 && code > codes.back()) undefined = code;
    ASSERT_GT(undefined, 0);
    state.prices.BudgetPrice(undefined) = 2.5;  // line 31, right half row 1
    state.prices.BudgetPrice(1101) = 7;         // not a resource code: not listed
    int machine = 0;
    for (int code = 1100; code >= 400 && machine == 0; --code)
        if (state.catalogue.ResourceDefined(code) != 0) machine = code;
    state.prices.BudgetPrice(machine) = 500.25;
    state.prices.VehicleTax(machine - 400) = 12.5;
    Choose(kChooser07);
    ASSERT_EQ(Grid().Rows(), 31);
    EXPECT_EQ(Cells(1, 6, 11), (Texts{"31", "", "", "0", "2.5", ""}));
    EXPECT_EQ(Cells(2, 6, 11), (Texts{"32", state.catalogue.ResourceName(machine), state.catalogue.ResourceUnit(machine),
                                      std::to_string(machine), "500.25", "养税:12.5"}));
    EXPECT_EQ(Grid().TextMatrix(3, 6), "");

    // The unnamed line alone in the left half's last row keeps its row.
    OpenUnpriced(core::Budget);
    // The code found above is used again: reopening gives a project without prices, but the code
    // is still one without a name.
    state.prices.BudgetPrice(undefined) = 0.5;
    Choose(kChooser07);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cells(1, 0, 4), (Texts{"1", "", "", "0", "0.5"}));

    OpenUnpriced(core::FeasibilityEstimate);
    PriceDefined(2);
    Tick(window->Check18, true);
    Choose(kChooser07);
    EXPECT_EQ(window->Text7.Text(), "可行性研究报告人工及主要材料单价汇总表");
    EXPECT_EQ(Cells(0, 0, 5), (Texts{"NO.", "Desscription", "Unit", "Code", "Budget UnitPrice (Yuan)", "Remark"}));

    // For a bill of quantities Check18 translates the title in Text7, while the caption in Label2
    // stays Chinese.
    OpenUnpriced(core::BillOfQuantities);
    PriceDefined(2);
    Tick(window->Check18, true);
    Choose(kChooser07);
    EXPECT_EQ(window->Text7.Text(), "Summary Sheet of Labor, Material,Machinery Unit Price");
    EXPECT_EQ(window->Label2.Caption(), "人工、材料、机械单价汇总表");
}

// ---- 附26 ----

TEST_F(PriceLists, Annex26OfTheSampleBudget) {
    OpenSample("示例预算.ggy", core::Budget);
    Choose(kChooser56);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Text7.Text(), "工 料 机 单 价 表");
    EXPECT_EQ(window->Label2.Caption(), "工料机单价表");
    EXPECT_EQ(window->Combo6.Text(), "9");
    // 附26 has one line to a row, so the 44 lines that share 30 rows in table 07 take 44 rows here,
    // plus the heading.
    ASSERT_EQ(Grid().Rows(), 45);
    EXPECT_EQ(Cells(0, 0, 5), (Texts{"代号", "工料机名称", "单位", "基价", "预算价", "备注"}));
    EXPECT_EQ(Cells(1, 0, 5), (Texts{"1", "人工", "工日", "49.2", "62.5", ""}));
    // Column 3 is the base price and column 4 the budget price. For these two codes they differ,
    // so swapped columns would be noticed.
    EXPECT_EQ(Cells(RowOfCode(0, "267"), 3, 4), (Texts{"0.55", "0.72"}));
    EXPECT_EQ(Cells(RowOfCode(0, "402"), 3, 4), (Texts{"1169.95", "1342.8"}));
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 2页", "共 2 页"}));

    Tick(window->Check19, true);
    reports::xd56bg(*window);
    EXPECT_EQ(Cells(1, 3, 4), (Texts{"49.20", "62.50"}));
}

TEST_F(PriceLists, Annex26CountsAndVariants) {
    struct Case {
        int priced;
        int rows;
        int sheets;
    };
    // Up to 31 lines fit on one sheet, and the 32nd opens a second. An empty list is shown as 18
    // blank rows under the heading, hence 19 rows for 0 priced codes but 2 rows for a single one.
    for (const Case& c : std::vector<Case>{{0, 19, 1}, {1, 2, 1}, {18, 19, 1}, {19, 20, 1}, {31, 32, 1}, {32, 33, 2}}) {
        SCOPED_TRACE(c.priced);
        OpenUnpriced(core::Budget);
        PriceDefined(c.priced);
        Choose(kChooser56);
        EXPECT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
    }

    // Negative prices are listed; formatted, 0.004 becomes 0.00 and then empty.
    OpenUnpriced(core::Budget);
    // Three codes are priced: the first two get the awkward values, the third keeps code / 10 and
    // serves the variant checks below.
    const std::vector<int> codes = PriceDefined(3);
    state.prices.BudgetPrice(codes[0]) = -12.3456789;
    state.prices.BudgetPrice(codes[1]) = 0.004;
    Choose(kChooser56);
    EXPECT_EQ(Grid().TextMatrix(1, 4), "-12.3456789");
    EXPECT_EQ(Grid().TextMatrix(2, 4), "0.004");
    Tick(window->Check19, true);
    reports::xd56bg(*window);
    EXPECT_EQ(Grid().TextMatrix(1, 4), "-12.35");
    EXPECT_EQ(Grid().TextMatrix(2, 4), "");

    // Variant 1: the marked codes only, ascending, under their own title; nothing marked lists
    // nothing.
    Tick(window->Check19, false);
    // The marks are given in descending order and leave out codes[1], so the expected column
    // proves both the sorting and the selection. MainMachines is emptied so that it adds no
    // further codes.
    state.prices.MainMaterials = std::to_string(codes[2]) + "," + std::to_string(codes[0]);
    state.prices.MainMachines = "";
    window->Combo15.SetText("1   主要材料设备价格表");
    window->Combo15_Click();
    EXPECT_EQ(window->Text7.Text(), "主 要 材 料 设 备 价 格 表");
    EXPECT_EQ(window->Label2.Caption(), "主要材料设备价格表");
    EXPECT_EQ(Column(0, 1, 2), (Texts{std::to_string(codes[0]), std::to_string(codes[2])}));
    EXPECT_EQ(Grid().Rows(), 3);
    // With no marks the variant falls back to the 18 blank rows of an empty list, although three
    // codes are still priced.
    state.prices.MainMaterials = "";
    window->Combo15_Click();
    EXPECT_EQ(Grid().Rows(), 19);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "");
    // Going back to variant 0 must bring back the full list and its title, with codes[1] among the
    // lines again.
    window->Combo15.SetText("0   默认工料机单价表");
    window->Combo15_Click();
    EXPECT_EQ(window->Text7.Text(), "工 料 机 单 价 表");
    EXPECT_EQ(Column(0, 1, 3), (Texts{std::to_string(codes[0]), std::to_string(codes[1]), std::to_string(codes[2])}));

    // The two lists are merged, sorted and freed of duplicates: 402 is in both and comes out once.
    // The 1 is still read although a full-width comma and an x follow it, the empty entry adds
    // nothing, and 1200 is dropped as it lies above the last resource code, 1100.
    EXPECT_EQ(reports::MarkedResourceCodes("402, 1，x,,1200", "402,999"), (std::vector<int>{1, 402, 999}));
}

// ---- 09 ----

TEST_F(PriceLists, Table09FromAStoredPriceRow) {
    OpenSample("示例预算.ggy", core::Budget);
    Choose(kChooser09);
    // Without a stored price row the table consists of its two heading rows and still counts as
    // one sheet.
    EXPECT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Cells(0, 4, 10), (Texts{"原价(元)", "运    杂    费", "运    杂    费", "运    杂    费", "运    杂    费",
                                      "运    杂    费", "原价运费合计(元)"}));
    EXPECT_EQ(Cells(1, 11, 15), (Texts{"费率 (%)", "金额(元)", "费率 (%)", "金额(元)", "预算单价(元)"}));
    EXPECT_EQ(window->Text7.Text(), "材 料 预 算 单 价 计 算 表");

    // The project text is changed before it is opened: the price row is appended after a "|" to
    // the line of code 285. The prefix includes the "┊" so that a longer code beginning with 285
    // does not match.
    OpenSample("示例预算.ggy", core::Budget, [](std::vector<std::string>& lines) {
        for (std::string& line : lines)
            if (line.rfind(" 285┊", 0) == 0) line += std::string("|") + kSand285;
    });
    Choose(kChooser09);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 3);
    // Column 8 writes the freight calculation out: the empty part 12 appears as 0, and .45 keeps
    // its short form inside the formula. The amount .726 in column 12 gets its leading zero.
    EXPECT_EQ(Cells(2, 0, 15), (Texts{"1", "中(粗)砂", "285", "m3", "60", "河滩料场", "汽车", "1.5", "(.45×12+3×1+0)×1.5",
                                      "12.6", "72.6", "1", "0.726", "2.5", "1.833", "75.16"}));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
}

TEST_F(PriceLists, Table09RowsTitlesAndSheets) {
    struct Case {
        int materials;
        int sheets;
    };
    // A sheet holds 27 materials, so 55 of them need three sheets: 27, 27 and 1. The row count
    // adds the two heading rows.
    for (const Case& c : std::vector<Case>{{1, 1}, {27, 1}, {28, 2}, {55, 3}}) {
        SCOPED_TRACE(c.materials);
        OpenUnpriced(core::Budget);
        // Material i is stored under code 400 - i, so the numbering runs against the code order.
        // With 55 materials the first body row must be 料55, stored under 345.
        for (int i = 1; i <= c.materials; ++i)
            state.prices.MaterialPriceRow(400 - i) = std::to_string(i) + "┊料" + std::to_string(i) + "┊┊t┊";
        Choose(kChooser09);
        ASSERT_EQ(Grid().Rows(), c.materials + 2);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        // Ascending code: the last stored (lowest code) comes first.
        EXPECT_EQ(Grid().TextMatrix(2, 1), "料" + std::to_string(c.materials));
    }

    // An empty name part keeps its row; "┊" parts are empty cells, a price of 0 empties column 15,
    // a rate of .5 shows 0.5 while columns 0 to 8 keep their stored text.
    OpenUnpriced(core::Budget);
    // The price is the 0 in part 20 and the rate the .5 in part 15. The blanks around the 0 in
    // part 7 are trimmed, and each missing operand of the formula is written as 0.
    state.prices.MaterialPriceRow(3) = "1┊┊3┊t┊0┊┊┊ 0 ┊┊┊┊┊┊┊┊.5┊┊┊┊┊0┊";
    state.prices.MaterialPriceRow(7) = "2┊石灰┊7┊t┊100┊┊┊1┊.3┊5┊┊┊┊1.5┊101.5┊┊┊┊┊┊101.5┊";
    Choose(kChooser09);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Cells(2, 0, 15), (Texts{"1", "", "3", "t", "0", "", "", "0", "(0×0+0×0+0)×0", "", "", "0.5", "", "", "", ""}));
    EXPECT_EQ(Cells(3, 1, 1), Texts{"石灰"});
    EXPECT_EQ(Cells(3, 8, 10), (Texts{"(.3×5+0×0+0)×1", "1.5", "101.5"}));
    EXPECT_EQ(Grid().TextMatrix(3, 15), "101.5");

    struct Title {
        std::int16_t kind;
        bool finalAccounts;
        bool english;
        std::string caption;
        std::string title;
    };
    // Check9 changes the title for a budget, not for an estimate, and there it outweighs Check18.
    // The feasibility and proposal titles ignore both ticks. When the English title is used, it
    // goes to Text7 and the caption in Label2 stays Chinese.
    const std::vector<Title> titles = {
        {core::Budget, false, false, "材 料 预 算 单 价 计 算 表", "材 料 预 算 单 价 计 算 表"},
        {core::Budget, false, true, "材 料 预 算 单 价 计 算 表", "Unit Price Computation Sheet of Material Budgetary"},
        {core::Budget, true, true, "材 料 决 算 单 价 计 算 表", "材 料 决 算 单 价 计 算 表"},
        {core::Estimate, true, false, "材 料 预 算 单 价 计 算 表", "材 料 预 算 单 价 计 算 表"},
        {core::BillOfQuantities, false, true, "材 料 预 算 单 价 计 算 表", "Unit Price Computation Sheet of Material Budgetary"},
        {core::FeasibilityEstimate, true, true, "可行性研究报告材料预算单价计算表", "可行性研究报告材料预算单价计算表"},
        {core::ProjectProposal, true, true, "项目建议书材料预算单价计算表", "项目建议书材料预算单价计算表"},
    };
    for (const Title& t : titles) {
        // The trace packs the case into one number: the last digit is 2 for final accounts plus 1
        // for English, so 3 means both, and the digits before it are the kind.
        SCOPED_TRACE(t.kind * 10 + t.finalAccounts * 2 + t.english);
        OpenUnpriced(t.kind);
        Tick(window->Check9, t.finalAccounts);
        Tick(window->Check18, t.english);
        reports::xd09bg(*window);
        EXPECT_EQ(window->Label2.Caption(), t.caption);
        EXPECT_EQ(window->Text7.Text(), t.title);
        // The second heading row has to be there whatever title was chosen.
        EXPECT_EQ(Grid().TextMatrix(1, 5), "供应地点");
    }
}

// Each body row is written into the strings of the row the grid showed there before: whatever
// that table was (none, wider, narrower, longer, the same table with more rows), a row's cells
// are its own parts and nothing of the old texts stays, down to the last stored code.
TEST_F(PriceLists, Table09OverTheTableShownBefore) {
    const std::string longName = "热轧带肋钢筋HRB400 直径12至25毫米";
    // The stored 1.0 stays as it is in column 7 but becomes 1 in the formula, and
    // (.5×20+4×2+1.2)×1 gives the 19.2 of column 9.
    const Texts steel = {"1", longName, "3", "t", "4200", "料场", "汽车 1.0 20km", "1.0", "(.5×20+4×2+1.2)×1",
                         "19.2", "4219.2", "1", "42.19", "2.06", "87.78", "4349.17"};
    // Blanks around parts, empty parts, a rate of .8 and an amount of "0".
    const Texts cement = {"2", "水泥", "9", "t", "300", "", "", "", "(0×0+0×0+0)×0",
                          "0.8", "300.8", "", "", "2.5", "7.52", "308.32"};
    const Texts last = {"3", "末行料", "399", "kg", "", "", "", "", "(0×0+0×0+0)×0", "", "", "", "", "", "", ""};
    const auto Repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    // The size of the grid as the earlier table left it. A row count of -1 means that table 09
    // itself is built first, with more materials.
    struct Before {
        const char* what;
        int rows;
        int cols;
    };
    // The new table is 5 rows by 16 columns, so these sizes make the grid shrink or grow in either
    // direction. The 401 rows of the narrow one reach past the highest code used here, 399.
    for (const Before& before : std::vector<Before>{{"none", 0, 0}, {"wider", 3, 30}, {"longer", 60, 16},
                                                     {"narrower", 401, 4}, {"09 itself", -1, 0}}) {
        SCOPED_TRACE(before.what);
        OpenUnpriced(core::Budget);
        ui::Grid& grid = window->VSFlexGrid1;
        if (before.rows < 0) {
            // The same table with more rows and other texts in every cell.
            for (int code = 100; code < 140; ++code)
                state.prices.MaterialPriceRow(code) = "9┊" + longName + longName + "┊8┊7┊6┊5┊4┊3┊2┊1┊.1┊.2┊.3┊.4┊.5┊.6┊.7┊.8┊.9┊┊5┊";
            reports::xd09bg(*window);
            ASSERT_EQ(grid.Rows(), 42);
            // The forty rows are emptied after the first build, so the second has just the three
            // materials below to list, while the grid still holds the 42 rows with their long
            // texts.
            for (int code = 100; code < 140; ++code) state.prices.MaterialPriceRow(code).clear();
        } else {
            grid.SetRows(before.rows);
            grid.SetCols(before.cols);
            for (int row = 0; row < before.rows; ++row)
                for (int col = 0; col < before.cols; ++col)
                    grid.SetTextMatrix(row, col, "旧表第" + std::to_string(row) + "行的一段很长的文字" + std::to_string(col));
        }
        state.prices.MaterialPriceRow(3) = "1┊" + longName +
                                           "┊3┊t┊4200┊料场┊汽车 1.0 20km┊1.0┊.5┊20┊4┊2┊1.2┊19.2┊4219.2┊1┊42.19┊2.06┊87.78┊┊4349.17┊";
        state.prices.MaterialPriceRow(9) = " 2 ┊ 水泥 ┊9┊t┊ 300 ┊┊┊┊┊┊┊┊┊ .8 ┊300.8┊┊0┊2.5┊7.52┊┊308.32┊";
        // Eighteen separators after kg make every later part empty yet present, so old text in any
        // of these columns would show. The formula is written all the same, with zeros throughout.
        state.prices.MaterialPriceRow(399) = "3┊末行料┊399┊kg" + Repeated("┊", 18);
        reports::xd09bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(Grid().Rows(), 5);
        ASSERT_EQ(Grid().Cols(), 16);
        EXPECT_EQ(Cells(0, 0, 5), (Texts{"序号", "规格名称", "代号", "单位", "原价(元)", "运    杂    费"}));
        EXPECT_EQ(Cells(1, 5, 6), (Texts{"供应地点", "运输方式、比重及运距"}));
        EXPECT_EQ(Cells(2, 0, 15), steel);
        EXPECT_EQ(Cells(3, 0, 15), cement);
        EXPECT_EQ(Cells(4, 0, 15), last);
        EXPECT_EQ(state.report.SheetCount, 1);
    }
}

// A formula's numbers and the budget price are the short form of the part's value: a part already
// in that form stands as it is, any other is read and written again, the price then tidied.
TEST_F(PriceLists, Table09NumbersOfTheFormulaAndThePrice) {
    // Numbers are held to 15 significant digits, so the 16 digits of 1234567890123456 turn into
    // 1.23456789012346E+15. The formula writes .5 without a leading zero where the price has 0.5.
    // An empty part and a 0 both give 0 in the formula and an empty price.
    struct Case {
        const char* part;
        const char* inFormula;
        const char* price;  // column 15 for the same text as the last part
    };
    const std::vector<Case> cases = {
        {"", "0", ""},
        {"0", "0", ""},
        {"1.0", "1", "1"},
        {"1.", "1", "1"},
        {"007", "7", "7"},
        {"12.50", "12.5", "12.5"},
        {"5kg", "5", "5"},
        {"-2", "-2", "-2"},
        {"0.5", ".5", "0.5"},
        {".5", ".5", "0.5"},
        {".50", ".5", "0.5"},
        {"-.5", "-.5", "-.5"},
        {".0001", ".0001", "0.0001"},
        {".00001", "1E-05", "01E-05"},
        {"123456789012345", "123456789012345", "123456789012345"},
        {"1234567890123456", "1.23456789012346E+15", "1.23456789012346E+15"},
        {".123456789012345", ".123456789012345", "0.123456789012345"},
        {".1234567890123456", ".123456789012346", "0.123456789012346"},
    };
    OpenUnpriced(core::Budget);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string code = std::to_string(i + 1);
        // The text under test is put in part 8, the first factor of the formula, and again in part
        // 20, the price. Parts 7 and 9 are fixed at 1 and 2, so the rest of the formula is the
        // same for each case.
        state.prices.MaterialPriceRow(static_cast<int>(i + 1)) = code + "┊料┊" + code + "┊t┊┊┊┊1┊" + cases[i].part +
                                                                "┊2┊┊┊┊┊┊┊┊┊┊┊" + cases[i].part + "┊";
    }
    reports::xd09bg(*window);
    ASSERT_EQ(Grid().Rows(), static_cast<int>(cases.size()) + 2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].part);
        const int row = static_cast<int>(i) + 2;
        EXPECT_EQ(Grid().TextMatrix(row, 8), std::string("(") + cases[i].inFormula + "×2+0×0+0)×1");
        EXPECT_EQ(Grid().TextMatrix(row, 15), cases[i].price);
    }
}

// ---- 10 and 12 ----

class SelfCollected : public PriceLists {
protected:
    // The sample bill with the rows given in its 自采材料 section.
    void OpenBillWith(const std::vector<std::string>& rows) {
        OpenSample("示例清单.gqf", core::BillOfQuantities, [&](std::vector<std::string>& lines) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The rows go directly below the first line that begins with the section name, and
                // the return ends the search there. If no line matched, the text would stay
                // unchanged.
                if (lines[i].rfind("自采材料", 0) == 0) {
                    lines.insert(lines.begin() + static_cast<long>(i) + 1, rows.begin(), rows.end());
                    return;
                }
            }
        });
    }
};

TEST_F(SelfCollected, Table10OfTheSampleBill) {
    OpenSample("示例清单.gqf", core::BillOfQuantities);
    Choose(kChooser10);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Grid().Rows(), 2);
    // Ten columns are the least table 10 has: eight up to the site overhead, labour's pair among
    // them, and the two closing ones. Each further resource adds a pair, quantity and amount, so
    // the four in kRubble make 18.
    ASSERT_EQ(Grid().Cols(), 10);
    EXPECT_EQ(Cells(0, 0, 9), (Texts{"序号", "定额号", "材料规格名称", "单位", "料场价格(元)", "人工  62.5元/工日",
                                     "人工  62.5元/工日", "现场经费(元)(占人工费15%)", "高原施工增加费(元)",
                                     "原价及其他费用(元)"}));
    EXPECT_EQ(Cells(1, 5, 7), (Texts{"定额", "金额", "现场经费(元)(占人工费15%)"}));
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(window->Text7.Text(), "自 采 材 料 价 格 计 算 表");

    OpenBillWith({kRubble});
    Choose(kChooser10);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 3);
    ASSERT_EQ(Grid().Cols(), 18);
    // Amounts are quantity times budget price: .386 × 62.5 = 24.125 shows as 24.13, and 15% of it
    // as 3.62. With 0.15, 1.35, 0.42 and 0.29 for the four other resources the site price in
    // column 4 comes to 29.96, not the stored 23.6.
    EXPECT_EQ(Cells(2, 0, 17), (Texts{"1", "8001001", "片石", "m3", "29.96", "0.386", "24.13", "3.62", "0.022", "0.15",
                                      "0.18", "1.35", "0.42", "0.42", "0.32", "0.29", "", ""}));
    EXPECT_EQ(Cells(0, 8, 9), (Texts{"钢钎  7元/kg", "钢钎  7元/kg"}));
    EXPECT_EQ(Cells(1, 8, 9), (Texts{"定额", "金额"}));
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
}

TEST_F(SelfCollected, Table12OfTheSampleBill) {
    OpenSample("示例清单.gqf", core::BillOfQuantities);
    Choose(kChooser12);
    EXPECT_EQ(Grid().Rows(), 1);
    EXPECT_EQ(Cells(0, 0, 3), (Texts{"序号", "规 格 名 称", " 单位", "人工 (工日)"}));
    EXPECT_EQ(state.report.SheetCount, 1);

    OpenBillWith({kRubble});
    Choose(kChooser12);
    EXPECT_TRUE(ui.Messages().empty());
    // Table 12 has one heading row and one column for each resource, with quantities and no
    // amounts. Labour's column exists even without products, so the least is 4 columns.
    ASSERT_EQ(Grid().Rows(), 2);
    ASSERT_EQ(Grid().Cols(), 8);
    EXPECT_EQ(Cells(1, 0, 7), (Texts{"1", "片石", "m3", "0.386", "0.022", "0.18", "0.42", "0.32"}));
    EXPECT_EQ(Cells(0, 3, 7),
              (Texts{"人工 (工日)", "钢钎 (kg)", "硝铵炸药 (kg)", "导火线 (m)", "普通雷管 (个)"}));
    EXPECT_EQ(window->Text7.Text(), "辅助生产工、料、机械台班单位数量表");
}

// Rows without a norm, pairs ended by 0, -1, 999 or an unnamed code, a resource first met in the
// third row, the last two columns found by column 0, and the row blocks and column groups.
TEST_F(SelfCollected, Table10PairsAndEnds) {
    OpenUnpriced(core::BillOfQuantities);
    state.prices.SelfMaterialSiteRate = 10;
    state.prices.BudgetPrice(1) = 50;
    state.prices.BudgetPrice(65) = 4;
    state.prices.BudgetPrice(250) = 10;
    // A norm of 0 leaves the norm and price cells empty, and fields 8 and 9 still reach the last
    // two columns.
    state.prices.SelfMaterialRow(1) = "1,0,1,碎石,320,m3,,,1.5,2";
    // The 999 ends the pairs, so 250 is not read here. It gets its columns from the third row and
    // therefore stands after 65.
    state.prices.SelfMaterialRow(2) = "2,8001002,1,片石,305,m3,,,,, 1, .5, 65, .001, 999, 1, 250, 3";
    // The pairs end at -1, so this product shows no quantity for 65. Its price is .2 × 10 = 2, as
    // the 4 in field 9 goes to the last column and is not added.
    state.prices.SelfMaterialRow(3) = "3,8001003,1,块石,306,m3,,,, 4, 250, .2, -1, 0, 65, 1";
    state.prices.SelfMaterialRow(4) = "4,8001004,1,砂,285,m3,,,,, 1, 1, 0, 0, 250, 1";
    // There is no row 5, and reading stops at the first empty row, so this one must not appear:
    // four products and two heading rows make 6.
    state.prices.SelfMaterialRow(6) = "6,8001005,1,不读,285,m3,,,,, 1, 1";
    Choose(kChooser10);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 6);
    ASSERT_EQ(Grid().Cols(), 14);
    // Labour 0.5 × 50 = 25 with site overhead 2.5; 钢钎 .001 × 4 rounds to 0.
    EXPECT_EQ(Cells(2, 0, 13), (Texts{"1", "", "碎石", "m3", "", "", "", "", "", "", "", "", "1.5", "2"}));
    EXPECT_EQ(Cells(3, 0, 13), (Texts{"2", "8001002", "片石", "m3", "27.5", "0.5", "25", "2.5", "0.001", "", "", "", "", ""}));
    EXPECT_EQ(Cells(4, 0, 13), (Texts{"3", "8001003", "块石", "m3", "2", "", "", "", "", "", "0.2", "2", "", "4"}));
    EXPECT_EQ(Cells(5, 0, 13), (Texts{"4", "8001004", "砂", "m3", "55", "1", "50", "5", "", "", "", "", "", ""}));
    EXPECT_EQ(Cells(0, 8, 11), (Texts{"钢钎  4元/kg", "钢钎  4元/kg", "硝铵炸药  10元/kg", "硝铵炸药  10元/kg"}));
    EXPECT_EQ(Grid().TextMatrix(0, 7), "现场经费(元)(占人工费10%)");
    EXPECT_EQ(Grid().ColWidth(7), 1000);
    EXPECT_EQ(Grid().ColWidth(8), 700);
    EXPECT_EQ(Grid().ColWidth(9), 600);
    EXPECT_EQ(Grid().ColWidth(12), 700);
    EXPECT_EQ(Grid().ColWidth(13), 700);
}

// Table 12: a product without a norm, the list ended by 999, -1, an empty field or an unnamed
// code, a resource first met in a later product, a resource twice in one list (the later quantity
// stays), and columns never sorted.
TEST_F(SelfCollected, Table12ColumnsAndEnds) {
    OpenUnpriced(core::BillOfQuantities);
    // A code without a name ends a product's list. It is looked up in the catalogue, from the top
    // down, for use in the fifth row.
    int unnamed = 0;
    for (int code = 1100; code >= 2 && unnamed == 0; --code)
        if (state.catalogue.ResourceName(code).empty()) unnamed = code;
    ASSERT_GT(unnamed, 0);
    state.prices.SelfMaterialRow(1) = "1,0,1,碎石,320,m3,,,,";
    state.prices.SelfMaterialRow(2) = "2,8001002,1,片石,305,m3,,,,, 250, .5, 65, 2, 999, 1, 252, 3";
    // The quantity 0 of 252 leaves its cell empty but still opens a column, which is why 导火线 is
    // among the headings. 65 comes twice, and the 4 replaces the 1.
    state.prices.SelfMaterialRow(3) =
        "3,8001003,1,块石,306,m3,,,,, 1, .25, 252, 0, 65, 1, 65, 4, -1, 0, 253, 1";
    state.prices.SelfMaterialRow(4) = "4,8001004,1,砂,285,m3,,,,, 253, 1.5, , , 250, 1";
    state.prices.SelfMaterialRow(5) = "5,8001005,1,石屑,286,m3,,,,, 250, 1, " + std::to_string(unnamed) + ", 1, 1, 1";
    Choose(kChooser12);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(Grid().Rows(), 6);
    ASSERT_EQ(Grid().Cols(), 8);
    // After labour the columns stand in the order of first use: 250 and 65 from the second
    // product, 252 from the third and 253 from the fourth. By code, 65 would come before 250.
    EXPECT_EQ(Cells(0, 3, 7), (Texts{"人工 (工日)", "硝铵炸药 (kg)", "钢钎 (kg)", "导火线 (m)", "普通雷管 (个)"}));
    EXPECT_EQ(Cells(1, 0, 7), (Texts{"1", "碎石", "m3", "", "", "", "", ""}));
    EXPECT_EQ(Cells(2, 3, 7), (Texts{"", "0.5", "2", "", ""}));
    EXPECT_EQ(Cells(3, 3, 7), (Texts{"0.25", "", "4", "", ""}));
    EXPECT_EQ(Cells(4, 3, 7), (Texts{"", "", "", "", "1.5"}));
    EXPECT_EQ(Cells(5, 3, 7), (Texts{"", "1", "", "", ""}));
}

// The preset labour column is keyed by labour's own catalogue name.
TEST_F(SelfCollected, LabourKeyFollowsTheCatalogueName) {
    OpenUnpriced(core::BillOfQuantities);
    // Labour is renamed before the tables are built. If its column were looked up under a fixed
    // name, code 1 would open a second column and the counts of 10 and 4 would not hold.
    state.catalogue.ResourceName(1) = "综合人工";
    state.prices.SelfMaterialSiteRate = 15;
    state.prices.BudgetPrice(1) = 100;
    state.prices.SelfMaterialRow(1) = "1,8001001,1,片石,305,m3,,,,, 1, .5";
    Choose(kChooser10);
    ASSERT_EQ(Grid().Cols(), 10);
    // .5 × 100 = 50 for labour, 15% of that is 7.5 for site overhead, and the two make the site
    // price of 57.5.
    EXPECT_EQ(Cells(2, 4, 7), (Texts{"57.5", "0.5", "50", "7.5"}));
    EXPECT_EQ(Grid().TextMatrix(0, 5), "综合人工  100元/工日");
    Choose(kChooser12);
    ASSERT_EQ(Grid().Cols(), 4);
    EXPECT_EQ(Cells(1, 3, 3), Texts{"0.5"});
    EXPECT_EQ(Grid().TextMatrix(0, 3), "综合人工 (工日)");
}

// Sheets of tables 10 and 12 by body rows and further resources.
TEST_F(SelfCollected, SheetCountsOfTables10And12) {
    // The sheet count is row blocks times column groups. Table 10 takes 31 products to a block and
    // 6 further resources on one sheet, table 12 takes 32 and 11. So 70 products with 12 resources
    // need 3 × 2 = 6 sheets in both, while with 11 table 12 needs 3. The columns are 10 + 2 ×
    // further and 4 + further.
    struct Case {
        int products;
        int further;  // resources besides labour
        int cols10, sheets10;
        int cols12, sheets12;
    };
    const std::vector<Case> cases = {
        {1, 6, 22, 1, 10, 1},  {1, 7, 24, 2, 11, 1},  {31, 0, 10, 1, 4, 1},  {32, 0, 10, 2, 4, 1},
        {33, 0, 10, 2, 4, 2},  {50, 0, 10, 2, 4, 2},  {70, 11, 32, 6, 15, 3}, {70, 12, 34, 6, 16, 6},
        {65, 0, 10, 3, 4, 3},  {399, 0, 10, 13, 4, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.products) + " products, " + std::to_string(c.further) + " resources");
        OpenUnpriced(core::BillOfQuantities);
        std::vector<int> named;
        // 999 and codes without a name are left out because either would end the pair list early
        // and give fewer columns than the case expects. The search starts at 2 because labour,
        // code 1, is already in each row.
        for (int code = 2; code <= 1100 && static_cast<int>(named.size()) < c.further; ++code)
            if (code != 999 && !state.catalogue.ResourceName(code).empty()) named.push_back(code);
        for (int k = 1; k <= c.products; ++k) {
            std::string row = std::to_string(k) + ",8001001,1,料" + std::to_string(k) + ",305,m3,,,,, 1, 1";
            for (int code : named) row += ", " + std::to_string(code) + ", 2";
            state.prices.SelfMaterialRow(k) = row;
        }
        Choose(kChooser10);
        EXPECT_EQ(Grid().Rows(), c.products + 2);
        EXPECT_EQ(Grid().Cols(), c.cols10);
        EXPECT_EQ(state.report.SheetCount, c.sheets10);
        Choose(kChooser12);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(Grid().Rows(), c.products + 1);
        EXPECT_EQ(Grid().Cols(), c.cols12);
        EXPECT_EQ(state.report.SheetCount, c.sheets12);
        // The last product must stand in the last grid row, which shows that the rows run on
        // through the sheets without gaps or repeated headings.
        EXPECT_EQ(Grid().TextMatrix(c.products, 1), "料" + std::to_string(c.products));
    }
}

}  // namespace
}  // namespace rtest
