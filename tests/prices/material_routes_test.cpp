// The tabs "运输费用" and "原价计算" of the material unit price window: the routes and supply places of
// the material clicked in table 09, their weighted adoption into table 09, storing and loading per
// material, the schemes in the program folder, and the records through the project file and a
// unit-price file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/project_file.h"
#include "material_prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using Texts = std::vector<std::string>;

// The question names the code of the shown material, so these texts fit only tests that have 285
// open.
constexpr char kTransportQuestion[] = "要采用代号为285的运输费用，确定吗？";
constexpr char kSourceQuestion[] = "要采用代号为285的材料原价，确定吗？";

class MaterialRoutes : public MaterialPrices {
protected:
    // The window over 182 and 285 in table 09, 285 clicked.
    std::unique_ptr<frmcldjjs> OpenOn285() {
        Prepare({182, 285});
        auto m = Open();
        Pick(*m, 182);
        Pick(*m, 285);
        Show(*m, 285);
        return m;
    }

    // A click on the material's row of table 09.
    void Show(frmcldjjs& m, int code) {
        const int row = RowOf(m.VSFlexGrid1, MpCode, code);
        ASSERT_GT(row, 1);
        m.VSFlexGrid1.UserClickCell(row, MpName);
    }

    // The user types into a cell of a route grid, having clicked it first.
    static void Enter(ui::Grid& g, int row, int col, const std::string& text) {
        g.UserClickCell(row, col);
        ASSERT_TRUE(g.UserStartEdit(text)) << row << "," << col;
        g.UserCommitEdit();
    }

    // Rows of a route grid given as the texts of columns 1 on, typed cell by cell.
    static void EnterRows(ui::Grid& g, const std::vector<Texts>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c].empty()) continue;
                Enter(g, static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
            }
        }
    }

    static Texts Row(const ui::Grid& g, int row, int from, int to) {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(g.Text(row, col));
        return texts;
    }

    // An empty name yields the folder with a trailing separator, whose parent path is the folder
    // itself; the scheme test uses this to remove it.
    std::filesystem::path SchemeFile(const char* name) const {
        return folder.Path() / "sjwjb" / base::PathFromUtf8("车船养路费") / base::PathFromUtf8(name);
    }
};

// The rate is weighted by distance as well. Distance: 10×0.6 + 20×0.4 = 14. The second route's
// rate is 0.4 plus 10% = 0.44, so the rate is (0.5×10×0.6 + 0.44×20×0.4) / 14 = 6.52 / 14 = 0.466.
// A plain weighted mean would give 0.476. Table 09 then makes 0.466×14×1.5 = 9.786 of it.
TEST_F(MaterialRoutes, TwoRoutesGiveTheWeightedFreightOfTable09) {
    auto m = OpenOn285();
    ui::Grid& g = m->VSFlexGrid3;
    m->SSTab1.UserSelectedTab(2);
    EXPECT_EQ(m->Label2.Caption(), "加权系数之和需等于1");
    EXPECT_EQ(g.Text(1, 0), "285");
    //           起讫地点      工具 运价  运距  单价 次数 其他 增加 加权
    EnterRows(g, {{"甲地,乙地", "", "0.5", "10", "", "", "", "0", "0.6"},
                  {"乙地-工地", "", "0.4", "20", "", "", "", "10", "0.4"}});
    // The transport mode is chosen from the cell's list, not typed; entry 0 is 汽车.
    g.UserClickCell(1, 2);
    ASSERT_TRUE(g.UserStartEdit());
    g.UserComboDropDown();
    g.UserChooseComboItem(0);
    EXPECT_EQ(g.Text(1, 1), "甲地乙地");
    EXPECT_EQ(g.Text(1, 2), "汽车");
    EXPECT_EQ(g.Rows(), 4) << "a spare row after the last route in use";
    ui.ExpectExactMessage(kTransportQuestion, ui::MsgAnswer::Yes);
    m->Command6.UserClicked();
    const ui::Grid& t09 = m->VSFlexGrid1;
    EXPECT_EQ(Row(t09, 3, MpFreightRate, MpUnitFreight), (Texts{"0.466", "14", "0", "0", "0", "9.786"}));
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_TRUE(state.prices.TransportRows(285).empty()) << "adopting stores nothing";

    // Handling and other costs weighted; all distances 0 give a rate of 0.
    for (int r = 1; r <= 2; ++r) {
        g.SetText(r, 4, "");
        g.SetText(r, 5, r == 1 ? "3" : "5");
        g.SetText(r, 6, "1");
        g.SetText(r, 7, "2");
    }
    ui.ExpectExactMessage(kTransportQuestion, ui::MsgAnswer::Yes);
    m->Command6_Click();
    EXPECT_EQ(Row(t09, 3, MpFreightRate, MpOtherCharges), (Texts{"0", "0", "3.8", "1", "2"}));
}

// In double arithmetic 0.7 + 0.2 + 0.1 ends just below 1, while 0.1 + 0.2 + 0.7 reaches it. An
// exact comparison would accept or refuse the same weights depending on row order, so the sum
// needs a tolerance, yet 0.9 must still fail.
TEST_F(MaterialRoutes, WeightsMustAddUpToOneInAnyOrder) {
    auto m = OpenOn285();
    struct Case {
        Texts weights;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{"0.7", "0.2", "0.1"}, true}, {{"0.1", "0.2", "0.7"}, true}, {{"0.5", "0.5"}, true}, {{"0.5", "0.4"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights[0] + "+" + c.weights[1]);
        for (bool transport : {true, false}) {
            ui::Grid& g = transport ? m->VSFlexGrid3 : m->VSFlexGrid4;
            const int weightCol = transport ? 9 : 3;
            g.SetRows(static_cast<int>(c.weights.size()) + 1);
            for (std::size_t i = 0; i < c.weights.size(); ++i) {
                g.SetText(static_cast<int>(i) + 1, 1, "地" + std::to_string(i));
                g.SetText(static_cast<int>(i) + 1, weightCol, c.weights[i]);
            }
            ui.ClearMessages();
            ui.ExpectExactMessage(transport ? kTransportQuestion : kSourceQuestion, ui::MsgAnswer::Yes);
            if (!c.accepted) {
                ui.ExpectExactMessage(transport ? "本运输费用的加权值合计值不等于1。\r\n请重新输入。"
                                                : "本材料原价的加权值合计值不等于1。\r\n请重新输入。");
            }
            transport ? m->Command6_Click() : m->Command9_Click();
            // The question comes before the check of the sum, so a refused case shows two messages
            // and an accepted one only the question.
            ASSERT_EQ(ui.Messages().size(), c.accepted ? 1u : 2u);
            EXPECT_EQ(ui.LastMessage()->title, "问题提示");
            EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        }
    }
}

// A record is the code followed by nine fields per route, or three per supply place, with empty
// cells kept as empty fields. Dropping one would shift the fields behind it at the next load.
// Typing is not needed for storing: clicking another material or confirming the window does it.
TEST_F(MaterialRoutes, RoutesAreStoredPerMaterialAndComeBackCellForCell) {
    auto m = OpenOn285();
    ui::Grid& g = m->VSFlexGrid3;
    EnterRows(g, {{"甲地", "", "0.5", "10", "", "", "", "0", "0.6"}, {"乙地", "", "", "20", "", "", "", "10", ""}});
    // A row with only its distance filled is not in use: storing ends before it.
    g.SetRows(5);
    g.SetText(3, 4, "30");
    // This row has a place name, but it lies behind the unused row 3 and is therefore not stored
    // either.
    g.SetText(4, 1, "丁地");
    ui::Grid& s = m->VSFlexGrid4;
    EnterRows(s, {{"甲", "30", "0.5"}, {"乙", "36", ""}});
    Show(*m, 182);
    EXPECT_EQ(state.prices.TransportRows(285), "285,甲地,,0.5,10,,,,0,0.6,乙地,,,20,,,,10,");
    EXPECT_EQ(state.prices.SourcePriceRows(285), "285,甲,30,0.5,乙,36,");
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Text(1, 0), "182") << "a material without routes shows its code as table 09 does";
    EXPECT_EQ(g.Text(1, 1), "");

    Show(*m, 285);
    ASSERT_EQ(g.Rows(), 3) << "two routes, no spare row";
    EXPECT_EQ(Row(g, 1, 0, 9), (Texts{"285", "甲地", "", "0.5", "10", "", "", "", "0", "0.6"}));
    EXPECT_EQ(Row(g, 2, 0, 9), (Texts{"", "乙地", "", "", "20", "", "", "", "10", ""}));
    ASSERT_EQ(s.Rows(), 3);
    EXPECT_EQ(Row(s, 2, 0, 3), (Texts{"", "乙", "36", ""}));

    // 确定 stores the shown material too.
    g.SetText(2, 1, "丙地");
    m->Command2_Click();
    EXPECT_EQ(state.prices.TransportRows(285), "285,甲地,,0.5,10,,,,0,0.6,丙地,,,20,,,,10,");
}

// Both limits come to the same record length: 1 + 22×9 = 199 fields for routes and 1 + 66×3 = 199
// for supply places.
TEST_F(MaterialRoutes, ARouteOrSupplyPlaceBeyondWhatARecordCarriesIsRefused) {
    auto m = OpenOn285();
    struct Case {
        bool transport;
        int limit;
        const char* message;
    };
    for (const Case& c : {Case{true, 22, "运输路线不能超过22条。"}, Case{false, 66, "供应地点不能超过66处。"}}) {
        SCOPED_TRACE(c.message);
        ui::Grid& g = c.transport ? m->VSFlexGrid3 : m->VSFlexGrid4;
        g.SetRows(c.limit + 1);
        // Everything but the last row is filled directly. Typing into that last row would call for
        // a spare row beyond the limit, which brings up the message; the row count stays, and the
        // typed text is kept.
        for (int r = 1; r < c.limit; ++r) g.SetText(r, 1, "地" + std::to_string(r));
        ui.ClearMessages();
        ui.ExpectExactMessage(c.message);
        Enter(g, c.limit, 1, "末");
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->text, c.message);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(g.Rows(), c.limit + 1);
        // Stores the grid explicitly, so that the clicks on 182 and back to 285 below reload the
        // full record.
        c.transport ? m->Ysubc() : m->Yjabc();
    }
    Show(*m, 182);
    Show(*m, 285);
    EXPECT_EQ(m->VSFlexGrid3.Rows(), 23);
    EXPECT_EQ(m->VSFlexGrid3.Text(22, 1), "末") << "the 22nd route comes back whole";
    EXPECT_EQ(m->VSFlexGrid4.Rows(), 67);
    EXPECT_EQ(m->VSFlexGrid4.Text(66, 1), "末");
}

// No material has been clicked, so there is no code to store routes under. The grids refuse
// typing, and the buttons answer with a hint and do nothing more.
TEST_F(MaterialRoutes, BothGridsStayReadOnlyUntilAMaterialIsShown) {
    Prepare({285});
    auto m = Open();
    for (ui::Grid* g : {&m->VSFlexGrid3, &m->VSFlexGrid4}) {
        SCOPED_TRACE(g->Name());
        g->UserClickCell(1, 1);
        EXPECT_FALSE(g->UserStartEdit("x"));
    }
    m->SSTab1.UserSelectedTab(3);
    EXPECT_EQ(m->Label3.Caption(), "点击材料单价确定代号");
    ui.ExpectExactMessage("请在下拉列表框中选择材料后再试试。");
    m->Command9_Click();
    ui.ExpectExactMessage("没有材料代号或起讫地点，不能保存原价计算方案。");
    m->Command11_Click();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
}

// 30×0.5 + 36×0.5 = 33, and 31.25×0.25 + 32×0.25 + 40×0.5 = 35.8125, rounded to three decimals as
// 35.813. With no freight entered the delivered price equals the source price, which shows that
// the row was recalculated.
TEST_F(MaterialRoutes, SourcePricesWeightedIntoTable09) {
    auto m = OpenOn285();
    ui::Grid& s = m->VSFlexGrid4;
    struct Case {
        std::vector<Texts> rows;
        const char* price;
    };
    const std::vector<Case> cases = {
        {{{"甲", "30", "0.5"}, {"乙", "36", "0.5"}}, "33"},
        {{{"甲", "31.25", "0.25"}, {"乙", "32", "0.25"}, {"丙", "40", "0.5"}}, "35.813"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Back to a single row, so the second case finds no leftover weight from the first; the
        // surviving row is overwritten cell by cell.
        s.SetRows(2);
        EnterRows(s, c.rows);
        ui.ExpectExactMessage(kSourceQuestion, ui::MsgAnswer::Yes);
        m->Command9.UserClicked();
        EXPECT_EQ(m->VSFlexGrid1.Text(3, MpSourcePrice), c.price);
        EXPECT_EQ(m->VSFlexGrid1.Text(3, MpDeliveredPrice), c.price) << "table 09 recomputed";
    }
    ui.ExpectExactMessage(kSourceQuestion, ui::MsgAnswer::No);
    s.SetText(1, 2, "99");
    m->Command9_Click();
    EXPECT_EQ(m->VSFlexGrid1.Text(3, MpSourcePrice), "35.813");
}

// A scheme line is code, name and the first eight route columns. The weight is left out because it
// depends on the other routes of a material, so a scheme put into the grid leaves that cell for
// the user.
TEST_F(MaterialRoutes, SchemesAreSavedFoundAndUsedForAnyMaterial) {
    auto m = OpenOn285();
    ui::Grid& g = m->VSFlexGrid3;
    EnterRows(g, {{"甲地乙地", "", "0.5", "10", "", "", "", "0", "0.6"}});
    g.Select(1, 1);
    m->Command8.UserClicked();
    const std::string saved = "285,中(粗)砂,甲地乙地,,0.5,10,,,,0";
    ASSERT_EQ(m->List2.ListCount(), 1);
    EXPECT_EQ(m->List2.List(0), saved);
    // Saving listed only the new scheme; the search reads the whole file, in which the cement line
    // was already present.
    m->Command5.UserClicked();
    ASSERT_EQ(m->List2.ListCount(), 2);
    EXPECT_EQ(m->List2.List(0), "242,32.5级水泥,水泥厂-工地,汽车,.55,35,3,1,0,0");
    EXPECT_EQ(m->List2.List(1), saved);
    EXPECT_TRUE(ui.Messages().empty());

    // The cement's scheme on the sand: a new row, fields 3 to 5 as they stand, 0 left empty.
    m->List2.UserDblClickItem(0);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(Row(g, 2, 1, 9), (Texts{"水泥厂-工地", "汽车", ".55", "35", "3", "1", "", "", ""}));
    // A line that does not begin with a code is passed over.
    m->List2.AddItem("说明,不是方案");
    m->List2.UserDblClickItem(2);
    EXPECT_EQ(g.Rows(), 3);

    // Supply places: one saved with an empty price fills only the place.
    ui::Grid& s = m->VSFlexGrid4;
    EnterRows(s, {{"某地", "", "0.5"}});
    s.Select(1, 1);
    m->Command11.UserClicked();
    m->Command10.UserClicked();
    ASSERT_EQ(m->List3.ListCount(), 2);
    EXPECT_EQ(m->List3.List(1), "285,中(粗)砂,某地,");
    // The later line is used first: each double click fills the next unused row, row 2 and then
    // row 3, whatever the position in the list.
    m->List3.UserDblClickItem(1);
    EXPECT_EQ(Row(s, 2, 1, 3), (Texts{"某地", "", ""}));
    m->List3.UserDblClickItem(0);
    EXPECT_EQ(Row(s, 3, 1, 3), (Texts{"某河砂场", "45", ""}));
    EXPECT_EQ(base::ReadTextLines(SchemeFile("原价计算方案.txt")),
              (Texts{"285,中(粗)砂,某河砂场,45", "285,中(粗)砂,某地,"}));

    // Without the files, and without their folder.
    std::filesystem::remove(SchemeFile("运输费用方案.txt"));
    ui.ExpectExactMessage("没有查找到运输费用方案，请再试试。");
    m->Command5_Click();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(m->List2.ListCount(), 0);
    std::filesystem::remove_all(SchemeFile("").parent_path());
    ui.ExpectExactMessage("在查找运输费用方案时出错，请再试试。");
    m->Command8_Click();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
}

// The first row carries the material's code in column 0, so deleting the only route may empty its
// cells but must leave one row with that code.
TEST_F(MaterialRoutes, DeletingTheOnlyRowKeepsTheCode) {
    auto m = OpenOn285();
    for (bool transport : {true, false}) {
        SCOPED_TRACE(transport);
        ui::Grid& g = transport ? m->VSFlexGrid3 : m->VSFlexGrid4;
        EnterRows(g, {{"甲地"}});
        g.Select(1, 1);
        ui.ExpectExactMessage(transport ? "要删除本运输费用行的数据，确定吗？" : "要删除本材料原价行的数据，确定吗？",
                              ui::MsgAnswer::Yes);
        transport ? m->Command3.UserClicked() : m->Command7.UserClicked();
        EXPECT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.Text(1, 0), "285");
        EXPECT_EQ(g.Text(1, 1), "");
    }
}

TEST_F(MaterialRoutes, TheRecordsTravelThroughTheProjectFileAndAUnitPriceFile) {
    auto m = OpenOn285();
    // The second route is given four texts only; its other five cells still appear in the record
    // as empty fields.
    EnterRows(m->VSFlexGrid3, {{"甲地", "", "0.5", "10", "", "", "", "0", "0.6"}, {"乙地", "", "0.4", "20"}});
    EnterRows(m->VSFlexGrid4, {{"甲", "30", "0.5"}, {"乙", "36"}});
    m->Command2_Click();
    const std::string transport = state.prices.TransportRows(285), sources = state.prices.SourcePriceRows(285);
    ASSERT_EQ(transport, "285,甲地,,0.5,10,,,,0,0.6,乙地,,0.4,20,,,,,");
    ASSERT_EQ(sources, "285,甲,30,0.5,乙,36,");

    const std::filesystem::path file = folder.Path() / "routes.ggy";
    core::Subbcwjsj(app, file);
    // Cleared before each of the two ways back, first the project file and then the unit-price
    // file, so neither can pass on values left in memory.
    state.prices.TransportRows(285).clear();
    state.prices.SourcePriceRows(285).clear();
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    EXPECT_EQ(state.prices.TransportRows(285), transport);
    EXPECT_EQ(state.prices.SourcePriceRows(285), sources);

    const std::filesystem::path prices = folder.Path() / "routes.gdj";
    // The queued path answers the save dialog that the button opens, so it has to be queued before
    // the click; the open dialog further down works the same way.
    ui.QueueSaveFile(prices);
    window.Command13_Click();
    state.prices.TransportRows(285).clear();
    state.prices.SourcePriceRows(285).clear();
    window.Check1.SetValue(ui::CheckBox::Checked);
    ui.QueueOpenFile(prices);
    window.Command7_Click();
    EXPECT_EQ(state.prices.TransportRows(285), transport);
    EXPECT_EQ(state.prices.SourcePriceRows(285), sources);

    // The window shows them again, cell for cell.
    m = Open();
    Show(*m, 285);
    EXPECT_EQ(Row(m->VSFlexGrid3, 2, 1, 9), (Texts{"乙地", "", "0.4", "20", "", "", "", "", ""}));
    EXPECT_EQ(Row(m->VSFlexGrid4, 2, 1, 3), (Texts{"乙", "36", ""}));
}

}  // namespace
}  // namespace pricestest
