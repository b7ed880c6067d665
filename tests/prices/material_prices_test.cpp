// The material unit price window frmcldjjs on the sample database: table 09 (its calculation,
// adding, deleting, adopting and storing), table 10 (choosing a chapter-8 norm, the row calculation,
// the price test and the record), its load, and the way from the unit-price window's "单价计算"
// through the project file into the resource collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "base/paths.h"
#include "calc/resources_in_use.h"
#include "core/project_file.h"
#include "prices/bind_material_prices.h"
#include "prices/frmcldjjs.h"
#include "material_prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;

// The whole text is compared, so the two CR LF breaks and the full-width quotes belong to the
// expectation. A norm meeting a resource whose budget price is 0 brings up this message.
constexpr char kNeedPrices[] =
    "需要新的人工、材料或机械单价。\r\n请点击预算单价中“用到项”按钮；\r\n填入新增的单价后，再进行自采材料的计算。";

// A freshly opened window with no stored records. Three rows in a table mean two head rows plus
// one empty entry row, which is why the other tests address the first material as row 2. Text1
// holds the site fee rate in percent, and 15 is the value used when the project brings none of its
// own.
TEST_F(MaterialPrices, TheLoadShowsTheHeadsTheListTheTreeAndTheRate) {
    Prepare({1, 182, 265, 305, 394, 391, 401});
    auto m = Open();
    EXPECT_EQ(m->Caption(), "材料单价计算");
    EXPECT_EQ(m->SSTab1.Tab(), 0);
    EXPECT_EQ(m->VSFlexGrid1.Rows(), 3);
    EXPECT_EQ(m->VSFlexGrid1.Text(0, 5), "运   杂   费");
    EXPECT_EQ(m->VSFlexGrid1.Text(1, 15), "费 率（%）");
    EXPECT_EQ(m->VSFlexGrid1.Text(1, 20), "预算单价（元）");
    EXPECT_EQ(m->VSFlexGrid2.Rows(), 3);
    EXPECT_EQ(m->VSFlexGrid2.Text(0, 10), "1,人工");
    EXPECT_EQ(m->VSFlexGrid2.Text(1, 11), "金额");
    EXPECT_EQ(m->VSFlexGrid3.Text(0, 8), "运价增加(%)");
    EXPECT_EQ(m->VSFlexGrid4.Text(0, 2), "供应价(元)");
    // Labour, machines, 394 and materials priced by the yuan are not offered.
    ASSERT_EQ(m->Combo1.ListCount(), 3);
    EXPECT_EQ(m->Combo1.List(0), "182,  铁钉");
    EXPECT_EQ(m->Combo1.List(2), "305,  片石");
    ASSERT_NE(m->TreeView1.SelectedItem(), nullptr);
    EXPECT_EQ(m->TreeView1.SelectedItem()->Text(), "8000000,材料采集及加工");
    EXPECT_EQ(m->Text1.Text(), "15");
    EXPECT_TRUE(ui.Messages().empty());
}

// First case by hand: freight (0.45×12 + 3×1)×1.5 = 12.6, delivered 60 + 12.6 = 72.6, loss 1% =
// 0.726, storage 2.5% of 73.326 = 1.833, budget 75.159, shown as 75.16. Loss is therefore part of
// the storage base. The second case takes column 19 off at the end: 450 + 11.25 - 1.25 = 460. The
// third shows a source price of 0.0001 rounding away to 0, while freight, loss and storage fee
// that come to nothing are left blank.
TEST_F(MaterialPrices, TheRowCalculationFollowsTheChainAndWritesRoundedResults) {
    Prepare({182});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid1;
    struct Case {
        std::vector<std::pair<int, const char*>> inputs;
        const char *freight, *delivered, *loss, *storage, *budget;
    };
    const Case cases[] = {
        {{{4, "60"}, {7, "1.5"}, {8, "0.45"}, {9, "12"}, {10, "3"}, {11, "1"}, {15, "1"}, {17, "2.5"}},
         "12.6", "72.6", "0.726", "1.833", "75.16"},
        {{{4, "450"}, {17, "2.5"}, {19, "1.25"}}, "", "450", "", "11.25", "460"},
        {{{4, "0.0001"}}, "", "0", "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        // Shrinking to the two head rows first throws away the cells of the previous case. Without
        // it the 60 case would leave its freight inputs behind for the 450 case, which sets just
        // three columns.
        g.SetRows(2);
        g.SetRows(4);
        g.SetText(2, MpCode, "182");
        for (const auto& [col, text] : c.inputs) g.SetText(2, col, text);
        m->Bg1yd();
        EXPECT_EQ(g.Text(2, MpUnitFreight), c.freight);
        EXPECT_EQ(g.Text(2, MpDeliveredPrice), c.delivered);
        EXPECT_EQ(g.Text(2, MpOffSiteLoss), c.loss);
        EXPECT_EQ(g.Text(2, MpStorageFee), c.storage);
        EXPECT_EQ(g.Text(2, MpBudgetPrice), c.budget);
    }
}

// The picks are made out of order (285, 65, 182) to show that each insertion sorts by code as a
// number, 65 before 182, and that the serial in the first column is renumbered: 285 was picked
// first but ends with serial 3. Six rows are two heads, three materials and the entry row.
TEST_F(MaterialPrices, AddingTakesTheFactorsSortsAndRefusesAListedCode) {
    Prepare({65, 182, 285});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid1;
    Pick(*m, 285);
    Pick(*m, 65);
    Pick(*m, 182);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Text(2, MpCode), "65");
    EXPECT_EQ(g.Text(3, MpCode), "182");
    EXPECT_EQ(g.Text(4, MpCode), "285");
    EXPECT_EQ(g.Text(4, MpSerial), "3");
    EXPECT_EQ(g.Text(4, MpName), "中(粗)砂");
    // 285: factor 1.5, storage 2.5, loss 2.5; 182's loss field reads 0; 65 has no line.
    EXPECT_EQ(g.Text(4, MpGrossWeightFactor), "1.5");
    EXPECT_EQ(g.Text(4, MpStorageFeeRate), "2.5");
    EXPECT_EQ(g.Text(4, MpOffSiteLossRate), "2.5");
    EXPECT_EQ(g.Text(3, MpOffSiteLossRate), "");
    for (int col : {MpGrossWeightFactor, MpOffSiteLossRate, MpStorageFeeRate}) EXPECT_EQ(g.Text(2, col), "");
    EXPECT_EQ(g.Text(5, MpCode), "");
    EXPECT_TRUE(ui.Messages().empty());

    ui.ExpectExactMessage("该材料的代号已经存在，不能再添加。");
    Pick(*m, 182);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(g.Rows(), 6);

    // Adding reads the factor file at the moment of the pick, so removing it now makes the next
    // pick fail although the earlier ones succeeded. The failure has to leave the table as it was,
    // with no half-filled row for 65 and the empty entry row still last.
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "ysclbzsh.dpp");
    m->SSTab1.SetTab(0);
    g.RemoveItem(2);  // 65 out again, to be added without the factor file
    ui.ExpectExactMessage("在选定材料代号、名称时出错，请再试试。");
    Pick(*m, 65);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(g.Text(g.Rows() - 1, MpCode), "") << "a failed add keeps an empty entry row";
    EXPECT_EQ(RowOf(g, MpCode, 65), -1);
}

// Stored rows are joined with ┊, so a separator typed into a cell would shift the fields behind it
// when the record is read back. The edit strips it together with the bar, both kinds of comma and
// the outer blanks, which also turns 1,250.5 into a number that can be calculated.
TEST_F(MaterialPrices, AnEditLosesCommasAndTheRecordSeparators) {
    Prepare({182});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid1;
    Pick(*m, 182);
    Type(g, 2, MpSourcePrice, "1,250.5");
    EXPECT_EQ(g.Text(2, MpSourcePrice), "1250.5");
    Type(g, 2, MpSupplyPlace, " 甲┊乙|丙，丁 ");
    EXPECT_EQ(g.Text(2, MpSupplyPlace), "甲乙丙丁");
    // The freight column accepts typing, but the commit recalculates the row. With no rate,
    // distance or handling cost the freight comes to nothing, so the typed 99 gives way to a
    // blank.
    Type(g, 2, MpUnitFreight, "99");
    EXPECT_EQ(g.Text(2, MpUnitFreight), "") << "a computed cell is replaced at once";
    // The name, code, unit and result columns and the entry row take no typing.
    g.Select(2, MpName);
    EXPECT_FALSE(g.UserStartEdit("x"));
    g.Select(3, MpSourcePrice);
    EXPECT_FALSE(g.UserStartEdit("1"));
    EXPECT_EQ(g.ComboListFor(2, MpTransportMode), "汽车|火车|船舶|飞机|马车|拖拉机|手推车|自办运输");
    EXPECT_EQ(g.ComboListFor(2, MpSupplyPlace), "");
}

// On the first tab, adopting writes column 20 into the project's budget prices and refreshes the
// unit-price grid behind the window. A material without a calculated price is written too: 183
// goes from its base price to 0. Adopting and storing are separate steps, so the record of 182 is
// still empty afterwards.
TEST_F(MaterialPrices, AdoptingWritesTheBudgetPricesAndTheUnitPriceGrid) {
    Prepare({182, 183});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid1;
    Pick(*m, 182);
    Pick(*m, 183);
    for (const auto& [col, text] : {std::pair<int, const char*>{4, "60"}, {7, "1.5"}, {8, "0.45"}, {9, "12"},
                                    {10, "3"}, {11, "1"}, {15, "1"}, {17, "2.5"}})
        g.SetText(2, col, text);
    g.SetText(3, MpStorageFeeRate, "");
    // Answering No first proves that the question guards the write: 182 keeps 6.97, the base price
    // that Prepare copied into it.
    ui.QueueAnswer(ui::MsgAnswer::No);
    m->Command4_Click();
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(182), 6.97);
    ui.ExpectExactMessage("将材料单价计算结果输入到预算单价中，确定吗？", ui::MsgAnswer::Yes);
    m->Command4_Click();
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(182), 75.16);
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(183), 0);
    const int r182 = g1.FindRow("182", 1, PriceCode), r183 = g1.FindRow("183", 1, PriceCode);
    EXPECT_EQ(g1.Text(r182, PriceBudget), "75.16");
    EXPECT_EQ(g1.Text(r183, PriceBudget), "0");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(m->Loaded()) << "the window stays open";
    EXPECT_TRUE(state.prices.MaterialPriceRow(182).empty()) << "nothing stored before 确定";
}

TEST_F(MaterialPrices, ConfirmStoresTheTableThatASavedProjectShowsAgain) {
    Prepare({182, 183, 285});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid1;
    Pick(*m, 285);
    Pick(*m, 182);
    Pick(*m, 183);
    // Sorting has already put 182 in row 2 and 285 in row 4, whatever the order of the picks
    // above. The cells are set without an edit, so the calculated fields in the record below come
    // from the confirm itself.
    g.SetText(2, MpSourcePrice, "60");
    g.SetText(4, MpSourcePrice, "50");
    m->Command2_Click();
    EXPECT_FALSE(m->Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    const std::string r182 = state.prices.MaterialPriceRow(182);
    // Twenty-one columns, each closed by ┊, the last one included. Here 7 is the gross weight
    // factor, 14 the delivered price 60, 17 the storage rate, 18 the fee 60×2.5% = 1.5 and 20 the
    // budget price 61.5.
    EXPECT_EQ(r182, "1┊铁钉┊182┊kg┊60┊┊┊1┊┊┊┊┊┊┊60┊┊┊2.5┊1.5┊┊61.5┊");
    // 0xE2 is the first UTF-8 byte of ┊ and begins no other character in this record, so counting
    // that byte counts the separators.
    EXPECT_EQ(std::count(r182.begin(), r182.end(), '\xe2'), 21);
    EXPECT_FALSE(state.prices.MaterialPriceRow(183).empty()) << "a material whose price is still 0";

    // Through the project file; the budget price of 183 is still 0.
    const std::filesystem::path file = folder.Path() / "materials.ggy";
    core::Subbcwjsj(app, file);
    // The records in memory and the sheet are emptied before reading, so what is compared
    // afterwards can only have come out of the file.
    for (int i = 1; i <= 400; ++i) state.prices.MaterialPriceRow(i).clear();
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    EXPECT_EQ(state.prices.MaterialPriceRow(182), r182);
    m = Open();
    ui::Grid& again = m->VSFlexGrid1;
    ASSERT_EQ(again.Rows(), 6);
    EXPECT_EQ(again.Text(2, MpCode), "182");
    EXPECT_EQ(again.Text(3, MpCode), "183");
    EXPECT_EQ(again.Text(4, MpCode), "285");
    // The reader puts a blank before the last field of a complete record. Code that compares this
    // cell as text has to allow for it; an empty last field stays empty.
    EXPECT_EQ(again.Text(2, MpBudgetPrice), " 61.5");
    EXPECT_EQ(again.Text(3, MpBudgetPrice), "");

    // Deleting every material empties every entry.
    for (int k = 0; k < 3; ++k) {
        // Row 2 each time, because the remaining materials move up after a deletion. Confirming
        // the emptied table must then clear the old records of the three codes, or they would
        // return at the next load.
        again.Select(2, 1);
        ui.ExpectExactMessage("删除本行数据后将不能回复,确定吗?", ui::MsgAnswer::Yes);
        m->Command1_Click();
    }
    EXPECT_EQ(again.Rows(), 3);
    m->Command2_Click();
    for (int code : {182, 183, 285}) EXPECT_TRUE(state.prices.MaterialPriceRow(code).empty());
}

// The stored record has five fields instead of twenty-one. It still loads, and Esc closes the
// window without writing the grid back, so neither the record nor the modified flag changes.
TEST_F(MaterialPrices, EscLeavesTheStoredTablesAlone) {
    Prepare({182});
    state.prices.MaterialPriceRow(182) = "1┊铁钉┊182┊kg┊7┊";
    auto m = Open();
    EXPECT_EQ(m->VSFlexGrid1.Text(2, MpSourcePrice), "7┊") << "a short record's last part keeps its separator";
    int esc = ui::key::Escape;
    m->Form_KeyDown(esc, 0);
    EXPECT_FALSE(m->Loaded());
    EXPECT_EQ(state.prices.MaterialPriceRow(182), "1┊铁钉┊182┊kg┊7┊");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(MaterialPrices, AQuarryNormPricesThePieceStoneAndItsRecord) {
    Prepare({1, 65, 250, 252, 253, 305});
    auto m = Open();
    ui::Grid& g = m->VSFlexGrid2;
    m->SSTab1.UserSelectedTab(1);
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(m->VSFlexGrid1.Visible());
    Pick(*m, 305);
    // Table 10 takes the same code twice, where table 09 refuses it: one material may come from
    // several quarry rows.
    Pick(*m, 305);
    g.Select(2, 3);
    ChooseQuarryNorm(*m);
    ASSERT_TRUE(ui.Messages().empty());
    EXPECT_EQ(g.Text(2, SmNormCode), "8001001");
    EXPECT_EQ(g.Text(2, SmWorksQuantity), "1");
    ASSERT_EQ(g.Cols(), 20);
    const char* heads[] = {"1,人工", "65,钢钎", "250,硝铵炸药", "252,导火线", "253,普通雷管"};
    const char* quantities[] = {"0.386", "0.022", "0.18", "0.42", "0.32"};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(heads[p]);
        EXPECT_EQ(g.Text(0, 10 + 2 * p), heads[p]);
        EXPECT_EQ(g.Text(1, 10 + 2 * p), "定额");
        EXPECT_EQ(g.Text(2, 10 + 2 * p), quantities[p]);
    }
    EXPECT_EQ(g.Text(2, 11), "18.9912");
    EXPECT_EQ(g.Text(2, SmSiteFee), "2.85");
    EXPECT_EQ(g.Text(2, SmYardPrice), "23.6");
    // The second row has no norm: 0 whatever its surcharges.
    Type(g, 3, SmPlateauSurcharge, "5");
    EXPECT_EQ(g.Text(3, SmYardPrice), "0");
    // 工程数量 of 10 or more goes back to 1.
    Type(g, 2, SmWorksQuantity, "12");
    EXPECT_EQ(g.Text(2, SmWorksQuantity), "1");
    EXPECT_EQ(g.Text(2, SmYardPrice), "23.6");

    m->Command2_Click();
    // Ten fixed fields, then pairs of resource code and quantity. Amounts are not stored, since
    // they follow from quantity and budget price. The surcharge 5 of the second row stands in
    // field 9.
    EXPECT_EQ(state.prices.SelfMaterialRow(1),
              "1,8001001,1,片石,305,m3,23.6,2.85,,, 1, .386, 65, .022, 250, .18, 252, .42, 253, .32");
    EXPECT_EQ(state.prices.SelfMaterialRow(2), "2,,,片石,305,m3,0,0,5,");
    EXPECT_EQ(state.prices.SelfMaterialSiteRate, 15);
}

// On the second tab the same button feeds table 09 instead of the budget prices. Both rows yield
// 23.6, so the source price of 305 becomes 47.2, and the row of table 09 is recalculated at once,
// giving 48.86 with its own charges added.
TEST_F(MaterialPrices, AdoptingSumsTheYardPricesOfOneCodeIntoTheSourcePrice) {
    Prepare({1, 65, 250, 252, 253, 305});
    auto m = Open();
    Pick(*m, 305);  // table 09
    m->SSTab1.UserSelectedTab(1);
    Pick(*m, 305);
    Pick(*m, 305);
    ui::Grid& g = m->VSFlexGrid2;
    g.Select(2, 3);
    ChooseQuarryNorm(*m);
    ChooseQuarryNorm(*m);  // the next row without a norm takes it
    EXPECT_EQ(g.Text(3, SmNormCode), "8001001");
    ui.ExpectExactMessage("将自采材料计算结果输入到材料单价中，确定吗？", ui::MsgAnswer::Yes);
    m->Command4_Click();
    EXPECT_EQ(m->VSFlexGrid1.Text(2, MpSourcePrice), "47.2");
    EXPECT_EQ(m->VSFlexGrid1.Text(2, MpBudgetPrice), "48.86");
}

// With 250 priced at 0 the row cannot be calculated. The window then closes itself, but stores the
// table first, so the chosen norm is still there when the user comes back with the missing price.
TEST_F(MaterialPrices, AMissingPriceStopsTheChoiceWithItsMessageAndStoresTheTable) {
    Prepare({1, 65, 250, 252, 253, 305});
    state.prices.BudgetPrice(250) = 0;
    auto m = Open();
    m->SSTab1.UserSelectedTab(1);
    Pick(*m, 305);
    m->VSFlexGrid2.Select(2, 3);
    ui.ExpectExactMessage(kNeedPrices);
    ChooseQuarryNorm(*m);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_FALSE(m->Loaded());
    EXPECT_EQ(state.prices.SelfMaterialRow(1).rfind("1,8001001,1,片石,305,m3,", 0), 0u);
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

// The limit of 94 counts different resources across the table, not per row. Labour shares its
// existing pair, so the norm adds 65, 250, 252 and 253: 91 + 4 = 95. The check has to come before
// any change, hence the empty norm cell and the unchanged column count.
TEST_F(MaterialPrices, ANormBeyondThePairsARecordCarriesIsRefused) {
    Prepare({1, 65, 250, 252, 253, 305});
    auto m = Open();
    m->SSTab1.UserSelectedTab(1);
    Pick(*m, 305);
    ui::Grid& g = m->VSFlexGrid2;
    g.SetCols(10 + 2 * 91);  // 91 pairs; the norm brings four more
    // Both columns of a pair get the same number, as the integer division maps 12 and 13 to 506.
    // The codes run from 506 to 595 and so never match a resource of the norm.
    for (int col = 12; col < g.Cols(); ++col) g.SetText(0, col, std::to_string(500 + col / 2));
    g.Select(2, 3);
    ui.ExpectExactMessage("自采材料的工料机种类超过94种，不能再选用本定额。");
    ChooseQuarryNorm(*m);
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(g.Text(2, SmNormCode), "");
    EXPECT_EQ(g.Cols(), 10 + 2 * 91);
}

TEST_F(MaterialPrices, FromTheUnitPriceWindowThroughTheProjectFileIntoTheResourceCollection) {
    Prepare({1, 65, 250, 252, 253, 305});
    // The handler plays the user inside the modal call and must be registered before the button is
    // clicked, because the click does not return until the form is done.
    ui.OnModal("frmcldjjs", [&](ui::Form& form) {
        auto& m = static_cast<frmcldjjs&>(form);
        m.SSTab1.UserSelectedTab(1);
        Pick(m, 305);
        m.VSFlexGrid2.Select(2, 3);
        ChooseQuarryNorm(m);
        m.Command2.UserClicked();
    });
    window.Command9.UserClicked();
    EXPECT_EQ(ui.ModalForms().back(), "frmcldjjs");
    ASSERT_FALSE(state.prices.SelfMaterialRow(1).empty());

    const std::filesystem::path file = folder.Path() / "self.ggy";
    core::Subbcwjsj(app, file);
    const std::string record = state.prices.SelfMaterialRow(1);
    state.prices.SelfMaterialRow(1).clear();
    state.prices.SelfMaterialSiteRate = 0;
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    EXPECT_EQ(state.prices.SelfMaterialRow(1), record);
    EXPECT_EQ(state.prices.SelfMaterialSiteRate, 15);

    // Clearing the flag makes the collection run anew. The four materials of the norm count as
    // used because the self-collected record names them; 264, which nothing names, is the
    // counter-check.
    state.totals.ResourcesCollected = 0;
    calc::Ysdjsx(app);
    for (int code : {65, 250, 252, 253}) EXPECT_EQ(state.catalogue.ResourceUsed(code), code);
    EXPECT_EQ(state.catalogue.ResourceUsed(264), 0);
}

}  // namespace
}  // namespace pricestest

namespace pricestest {
namespace {

TEST_F(MaterialPrices, WithoutTheCatalogueTheTreeStaysEmptyAndTheGridsStillLoad) {
    Prepare({182});
    // A complete record of twenty-one fields, so its last part loads as a price with the leading
    // blank and not with a trailing separator.
    state.prices.MaterialPriceRow(182) = "1┊铁钉┊182┊kg┊7┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊8┊";
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "debhmc.dpp");
    ui.ExpectMessage("不存在，请重新安装本软件。");
    auto m = Open();
    EXPECT_EQ(ui.LastMessage()->icon, ui::Warning);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.MessageCount("不存在"), 1);
    EXPECT_EQ(m->TreeView1.Count(), 0);
    EXPECT_EQ(m->VSFlexGrid1.Text(2, MpBudgetPrice), " 8");
}

TEST_F(MaterialPrices, TheSelfCollectedTabTakesNoMaterialAtItsRowLimit) {
    Prepare({305});
    auto m = Open();
    m->SSTab1.UserSelectedTab(1);
    ui::Grid& g = m->VSFlexGrid2;
    // Starting one row below the limit, the first pick just fits and the second meets the message.
    // The limit counts grid rows, heads and entry row included, not materials.
    g.SetRows(kSelfMaterialRowLimit - 1);
    Pick(*m, 305);
    EXPECT_EQ(g.Rows(), kSelfMaterialRowLimit);
    ui.ExpectExactMessage("需计算的自采材料数量超过软件的设定，请删除部分后再试试。");
    Pick(*m, 305);
    EXPECT_EQ(g.Rows(), kSelfMaterialRowLimit);
}

}  // namespace
}  // namespace pricestest
