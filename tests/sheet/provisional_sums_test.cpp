// Provisional sums of a bill: the mark of a row (the check box of its column 2) with its refusals,
// and the item list of the marked rows collected into the subtotal row, kept with the project and
// priced by the calculation.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/provisional_sums.h"
#include "support/app_fixture.h"
#include "ui/menu.h"

namespace {

using base::LenientNumber;

// Shared by Collect and by the tests that queue the answer themselves, once No and once Yes
// followed by a refusal.
constexpr const char* kCollectQuestion = "在将专项暂定金额添加到小计前，请点击计算按钮。\r\n原来的数据将被覆盖，确定添加吗？";

// One row of a bill as the texts of its cells. Amounts stay strings, so "1234.567" reaches the
// sheet with its digits unchanged and "" stands for a row not yet priced.
struct Item {
    const char* l1;
    const char* l2;
    const char* l3;
    const char* name;
    const char* norm;
    const char* adjust;
    const char* cost;
};

class ProvisionalSums : public qftest::AppFixture {
protected:
    // Sheet row whose RowId is "9", or -1 when none is found. Bill sets it, so a test that gets
    // its project another way has to search again before calling Subtotal or reading the row.
    int subtotal = 0;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        // Bill and Subtotal address cells by the core column constants, so the sheet gets its full
        // width before either runs.
        sheet.SetCols(core::SheetColumnCount);
    }
    // A new bill whose rows after 第100章 are the items, with RowIds from 51.
    void Bill(std::int16_t kind, const std::vector<Item>& items) {
        NewProject(kind);
        // Items start at row 2, below the chapter row, except in a free table, where they start at
        // row 1. Tests that name rows by number depend on this.
        const int at = kind == core::FreeTableStyle ? 1 : 2;
        sheet.InsertRows(at, static_cast<int>(items.size()));
        for (std::size_t k = 0; k < items.size(); ++k) {
            const int r = at + static_cast<int>(k);
            const Item& item = items[k];
            sheet.SetText(r, core::Level1No, item.l1);
            sheet.SetText(r, core::Level2No, item.l2);
            sheet.SetText(r, core::Level3No, item.l3);
            sheet.SetText(r, core::RowName, item.name);
            sheet.SetText(r, core::NormNo, item.norm);
            sheet.SetText(r, core::AdjustState, item.adjust);
            sheet.SetText(r, core::ConstructionCost, item.cost);
            // Ids run from 100: the first item gets "100" and a 38th gets "137", so no item can be
            // taken for the row with id "9" searched for below.
            sheet.SetText(r, core::RowId, std::to_string(100 + k));
        }
        // Searched after the insertion, because the inserted rows push the rows below them down.
        subtotal = -1;
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::RowId) == "9") subtotal = r;
        // Drops whatever was said while the project was made, so a later check for no messages
        // covers the test's own steps only.
        ui.ClearMessages();
    }
    // Runs the command on the selected row, as the menu does. It toggles: a second call on a
    // marked row takes the mark off.
    void Mark(int row) {
        sheet.Select(row, core::RowName);
        app.Commands().Run(core::Command::yjzxzdje_Click);
    }
    // The mark is the check state of the Level3No cell and is separate from that cell's text, so a
    // row can hold "-a" and a mark together.
    ui::CellCheck MarkOf(int row) const { return sheet.CellChecked(row, core::Level3No); }
    void Collect() {
        // The answer is queued first because the question comes up while the command runs.
        ui.ExpectExactMessage(kCollectQuestion, ui::MsgAnswer::Yes);
        app.Commands().Run(core::Command::cdtjzxzdj_Click);
    }
    // The four cells that collecting writes, in the order the expected lists use: state, amount,
    // note, item list.
    std::vector<std::string> Subtotal() const {
        return {sheet.Text(subtotal, core::AdjustState), sheet.Text(subtotal, core::ConstructionCost),
                sheet.Text(subtotal, core::AdjustNote), sheet.Text(subtotal, core::NormDataRecord)};
    }
};

TEST_F(ProvisionalSums, MarkingAndItsRefusals) {
    // Rows 2 and 3 each meet one condition for a mark: " DJ " in AdjustState, accepted despite its
    // spaces, or a norm number in the row below. Row 4 is itself a norm row, and row 5 meets
    // neither condition.
    const std::vector<Item> items = {
        {"", "101-1", "", "暂定金额", "", " DJ ", "50000"},   // row 2: unit price times quantity
        {"", "102-1", "", "竣工文件", "", "", ""},            // row 3: a norm row below it
        {"", "", "", "  某定额", "1001001", "", ""},          // row 4: a norm row
        {"", "103-1", "", "临时道路", "", "", ""},            // row 5: a heading below it
        {"", "", "-a", "便道", "", "", ""},                   // row 6
    };
    Bill(core::BillOfQuantities, items);
    for (int row : {2, 3}) {
        SCOPED_TRACE(row);
        Mark(row);
        EXPECT_EQ(MarkOf(row), ui::CellCheck::Checked);
        EXPECT_EQ(sheet.Text(row, core::Level3No), items[static_cast<std::size_t>(row - 2)].l3);  // text untouched
    }
    EXPECT_EQ(state.identity.ProjectModified, 1);
    Mark(2);  // marked again: unmarked
    EXPECT_EQ(MarkOf(2), ui::CellCheck::None);
    EXPECT_TRUE(ui.Messages().empty());

    const std::string notBill = "本节是定额号或本项目文件不是工程量清单，\r\n不能设为专项暂定金额。";
    const std::string noNorm = "本节下一行没有定额号或本节不是单价乘数量，\r\n不能设为专项暂定金额。";
    // The two rows start from different check states, neither of them None, so finding None
    // afterwards shows that the refusal itself removed the check box.
    sheet.SetCellChecked({4, core::Level3No}, ui::CellCheck::Checked);
    sheet.SetCellChecked({5, core::Level3No}, ui::CellCheck::Unchecked);
    for (auto [row, text] : {std::pair{4, notBill}, std::pair{5, noNorm}}) {
        SCOPED_TRACE(row);
        ui.ExpectExactMessage(text);
        Mark(row);
        EXPECT_EQ(MarkOf(row), ui::CellCheck::None);
        ASSERT_NE(ui.LastMessage(), nullptr);
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    }
    // The last row has no row below: nothing changes, nothing is said.
    const int last = sheet.Rows() - 1;
    ui.ClearMessages();
    Mark(last);
    EXPECT_EQ(MarkOf(last), ui::CellCheck::None);
    EXPECT_TRUE(ui.Messages().empty());

    // In other kinds of project even the "DJ" row is refused, with the same text a norm row gets.
    // Collecting then gives a refusal of its own, and no question is expected before it.
    for (std::int16_t kind : {core::Estimate, core::FreeTableStyle}) {
        SCOPED_TRACE(kind);
        Bill(kind, items);
        const int row = kind == core::FreeTableStyle ? 1 : 2;
        sheet.SetCellChecked({row, core::Level3No}, ui::CellCheck::Checked);
        ui.ExpectExactMessage(notBill);
        Mark(row);
        EXPECT_EQ(MarkOf(row), ui::CellCheck::None);
        ui.ExpectExactMessage("本文件不是工程量清单，不能添加专线暂定金额。");
        app.Commands().Run(core::Command::cdtjzxzdj_Click);
    }
}

TEST_F(ProvisionalSums, CollectingWritesTheItemList) {
    Bill(core::BillOfQuantities, {{"", "101-1", "", "暂定金额", "", "DJ", "50000"}});
    sheet.SetCellChecked({2, core::Level3No}, ui::CellCheck::Checked);
    Collect();
    // After the leading 3 an item takes five fields: chapter, number, name, an empty one and the
    // amount. The list closes with 合计, an empty field and the total after a space.
    EXPECT_EQ(Subtotal(), (std::vector<std::string>{"9", "50000", "已设置", "3,第100章,101-1,暂定金额,,50000,合计,, 50000"}));
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // Two chapters, names cut free of commas, amounts as they stand, the total rounded to cents.
    Bill(core::BillOfQuantities, {{"", "101-1", "", " 土方，石方 ", "", "DJ", "1234.567"},
                                  {"第200章", "", "", "路基", "", "", ""},
                                  {"", "201-1", "-a", "清理,掘除", "", "", ""},
                                  {"", "", "", "  某定额", "1001001", "", ""},
                                  {"", "202-1", "", "未计算", "", "DJ", ""}});
    // Row 3 is the 第200章 heading and row 5 a norm row. Neither is marked, but row 3 supplies the
    // chapter for the items in rows 4 and 6.
    for (int row : {2, 4, 6}) sheet.SetCellChecked({row, core::Level3No}, ui::CellCheck::Checked);
    sheet.SetText(4, core::ConstructionCost, "100.005");
    Collect();
    // 1234.567 + 100.005 = 1334.572: the amount cell shows 1334.57 while the list keeps all three
    // decimals. Row 6 has no amount, so it is listed with an empty one and adds nothing. Level 2
    // "201-1" and level 3 "-a" join to 201-1-a.
    EXPECT_EQ(Subtotal(), (std::vector<std::string>{
                              "9", "1334.57", "已设置",
                              "3,第100章,101-1,土方石方,,1234.567,第200章,201-1-a,清理掘除,,100.005,第200章,202-1,未计算,,,"
                              "合计,, 1334.572"}));

    // No answer: nothing changes; nothing marked: the four cells are emptied.
    ui.ExpectExactMessage(kCollectQuestion, ui::MsgAnswer::No);
    // The marks go before the No answer, so both runs start from the same unmarked sheet: No must
    // keep the old list, and Yes must then empty it.
    for (int row : {2, 4, 6}) sheet.SetCellChecked({row, core::Level3No}, ui::CellCheck::None);
    state.identity.ProjectModified = 0;
    app.Commands().Run(core::Command::cdtjzxzdj_Click);
    EXPECT_EQ(Subtotal()[0], "9");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    Collect();
    EXPECT_EQ(Subtotal(), std::vector<std::string>(4, ""));
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(ProvisionalSums, MoreThanThirtySevenItemsAreRefused) {
    std::vector<Item> items(38, Item{"", "1", "", "暂定", "", "DJ", "10"});
    Bill(core::BillOfQuantities, items);
    // Rows 2 to 38 are 37 marks, the largest number accepted, and 37 × 10 gives 370. Row 39 holds
    // the 38th item.
    for (int row = 2; row < 2 + 37; ++row) sheet.SetCellChecked({row, core::Level3No}, ui::CellCheck::Checked);
    Collect();
    EXPECT_EQ(Subtotal()[1], "370");
    sheet.SetCellChecked({39, core::Level3No}, ui::CellCheck::Checked);
    // A planted amount: finding "1" again shows that the refused run wrote neither a new total nor
    // the earlier 370.
    sheet.SetText(subtotal, core::ConstructionCost, "1");
    state.identity.ProjectModified = 0;
    ui.ExpectExactMessage(kCollectQuestion, ui::MsgAnswer::Yes);
    // The limit is reported only after the question has been answered Yes, so both messages are
    // expected.
    ui.ExpectExactMessage("专项暂定金额的项数超过软件的设定（37项），请去掉部分标记后再试试。");
    app.Commands().Run(core::Command::cdtjzxzdj_Click);
    EXPECT_EQ(Subtotal()[1], "1");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// The marks go through the project file, the list through the calculation.
TEST_F(ProvisionalSums, MarksAreSavedAndTheSubtotalIsPriced) {
    core::Drglj(state, app.ProgramFolder(), ui);
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    calc::Gcxmjs(app);
    // The sample's own marks (its 102-1 and 604-1), then two items with norm rows below them.
    std::vector<int> marked;
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.CellChecked(r, core::Level3No) == ui::CellCheck::Checked) marked.push_back(r);
    // Fixes the starting point: the loop below stops at four marks, so it adds exactly two.
    ASSERT_EQ(marked.size(), 2u);
    for (int r = 1; r + 1 < sheet.Rows() && marked.size() < 4; ++r) {
        // A numbered item directly above a norm row, recognised by a norm number of at least seven
        // digits such as 1001001. The loop bound r + 1 < Rows() keeps this look at the next row
        // inside the sheet.
        if (!sheet.Text(r, core::Level2No).empty() && LenientNumber(sheet.Text(r + 1, core::NormNo)) >= 1000000) {
            Mark(r);
            marked.push_back(r);
        }
    }
    ASSERT_EQ(marked.size(), 4u);
    const std::filesystem::path saved = folder.Path() / "saved.gqf";
    ASSERT_EQ(SaveAndReopen(saved), core::ReadOutcome::Completed);
    // Compares every row in both directions, so a mark lost and a mark gained by the file both
    // fail.
    for (int r = 1; r < sheet.Rows(); ++r) {
        const bool want = std::find(marked.begin(), marked.end(), r) != marked.end();
        EXPECT_EQ(sheet.CellChecked(r, core::Level3No) == ui::CellCheck::Checked, want) << r;
    }
    calc::Gcxmjs(app);
    double total = 0;
    for (int r : marked) total += LenientNumber(sheet.Text(r, core::ConstructionCost));
    // With a zero total the comparison at the end could pass without anything having been priced.
    ASSERT_GT(total, 0);
    // This project came from a file and not from Bill, so the subtotal row has to be found here.
    subtotal = -1;
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.Text(r, core::RowId) == "9") subtotal = r;
    Collect();
    // Calculates again after collecting: the state "9" must survive and the amount must still be
    // the sum of the marked rows.
    calc::Gcxmjs(app);
    EXPECT_EQ(sheet.Text(subtotal, core::AdjustState), "9");
    // Half a cent of tolerance, since the subtotal is rounded to cents and the sum of the rows is
    // not.
    EXPECT_NEAR(LenientNumber(sheet.Text(subtotal, core::ConstructionCost)), total, 0.005);
    EXPECT_EQ(ui.Messages().size(), 1u);  // the question only
}

TEST_F(ProvisionalSums, PopupOffersTheItemOnBillRows) {
    Bill(core::BillOfQuantities, {{"", "101-1", "", "暂定金额", "", "DJ", "50000"}});
    EXPECT_TRUE(core::CommandTable::Available(core::Command::yjzxzdje_Click));
    EXPECT_TRUE(app.Commands().Bound(core::Command::yjzxzdje_Click));
    EXPECT_TRUE(app.Commands().Bound(core::Command::cdtjzxzdj_Click));
    // The popup's script picks nothing; the test only needs the popup to have been prepared, and
    // clicks the item itself below.
    ui.OnPopup("yyjcd", [](ui::MenuItem&) {});
    sheet.UserMouseDown(ui::RightButton, 0, 10, 10, 2, core::RowName);
    sheet.UserMouseUp(ui::RightButton, 0, 10, 10, 2, core::RowName);
    EXPECT_TRUE(w.Menu("yjzxzdje").Visible());
    // The test selects no row of its own; the mark is expected on row 2, the one just
    // right-clicked.
    w.Menu("yjzxzdje").UserClicked();
    EXPECT_EQ(sheet.CellChecked(2, core::Level3No), ui::CellCheck::Checked);
}

}  // namespace
