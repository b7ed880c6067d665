// The row context's status texts: the adjustment state and library of norm rows, the provinces of
// provincial norms, the fee rows, the edit hints by column, hidden rows, unit-price rows, the
// quantity column, the position counter, the total-price adjustment of bill headings and the
// program state in panel 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_context_fixture.h"

namespace {

using namespace core;

// Prepares a row, moves to one of its cells and compares the status bar panels with the expected
// texts. Tables cover norm rows, the hints of one norm row column by column, and fee, bill and
// plain rows; single tests cover the quantity column, hidden rows, the counter and the modified
// state. The texts depend on the cells at the time of the move, so each case writes its cells
// first. Panels keep their text between moves, which is why some cases first put a known text
// there.
class RowContextStatus : public rowcontexttest::RowContextApp {};

struct NormCase {
    const char* what;
    const char* normNo;
    const char* library;
    const char* state;
    const char* combination;
    const char* panel3;
};

TEST_F(RowContextStatus, NormRowStateAndLibrary) {
    // The record is a list of norm number and factor pairs: 2001013,2,2001014,0,2001015,.5 gives
    // +2001013×2+2001015×.5, the pair with 0 left out and .5 shown as written. In a provincial
    // norm the third and fourth digits choose the province: 3016001 gives 16 and 3201001 gives 01.
    // Number 24 has no name here, so the library's own text stays.
    const std::vector<NormCase> cases = {
        {"unchanged budget norm", "2001012", "预算", "", "", "定额未更改 [预算]"},
        {"combined at factor 2", "2001012", "预算", "1", "2001013,2", "定额已组合+2001013×2 [预算]"},
        {"two combined, a zero factor skipped", "2001012", "概算", "4", "2001013,2,2001014,0,2001015,.5",
         "定额已组合、抽换+2001013×2+2001015×.5 [概算]"},
        {"substituted", "2001012", "预算", "2", "", "定额已抽换 [预算]"},
        {"state 5 without record", "2001012", "预算", "5", "", " [预算]"},
        {"province 16", "3016001", "各省", "", "", "定额未更改 [北京]"},
        {"province 1", "3201001", "各省", "", "", "定额未更改 [广东]"},
        {"province 23", "3123001", "各省", "", "", "定额未更改 [福建]"},
        {"province 24", "3024001", "各省", "", "", "定额未更改 [各省]"},
    };
    for (const NormCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewProject(Budget);
        // RowId is overwritten with 77 so that the id handed over can be checked against a known
        // number.
        const int row = AddRow({{NormNo, c.normNo}, {NormLibrary, c.library}, {AdjustState, c.state},
                                {CombinationRecord, c.combination}, {RowId, "77"}});
        At(row, RowName);
        EXPECT_EQ(Panel("xinxi"), c.panel3);
        EXPECT_EQ(state.handOver.CurrentRowId, 77);
    }
}

TEST_F(RowContextStatus, NormRowHintByColumn) {
    NewProject(Budget);
    const int row = AddRow({{NormNo, "2001012"}, {NormLibrary, "预算"}});
    // The row stays the same and only the column changes, so the hint has to be renewed on a move
    // within a row. Columns without a hint of their own share the one for substitution.
    const std::vector<std::pair<int, const char*>> cases = {
        {Level1No, "双击添加细目"}, {Level2No, "双击替换定额"}, {Level3No, "双击组合定额"},
        {RowName, "双击抽换定额"}, {NormNo, "双击添加细目"}, {RowUnit, "双击抽换定额"},
        {Quantity, "双击计算数量"}, {FeeClassText, "双击抽换定额"}, {Remark, "双击抽换定额"},
    };
    for (const auto& [col, hint] : cases) {
        SCOPED_TRACE(col);
        At(row, col);
        EXPECT_EQ(Panel("stazt2"), hint);
    }
}

// The cells are written over the row's own content before the final move; panel2 and panel3 are
// the texts of stazt2 and xinxi after it.
struct RowCase {
    const char* what;
    std::int16_t kind;
    int id;  // a reserved row, 0: a user row
    std::vector<std::pair<int, std::string>> cells;
    int col;
    const char* panel2;
    const char* panel3;
};

TEST_F(RowContextStatus, OtherRowsFeeTextsAndHints) {
    // A single total-price factor is shown as a number, so .95 reads 0.95. With a list, the three
    // values after the first go to 工, 料 and 机: in 3322,1.1,0,1.2 the 0 is shown as 1.
    const std::vector<RowCase> cases = {
        {"budget fee row 7", Budget, 7, {}, RowName, "双击设置其他费", "其他费用未设置"},
        {"budget fee row 31", Budget, 31, {}, RowName, "双击设置其他费", "其他费用未设置"},
        {"budget fee row set", Budget, 12, {{AdjustState, "8"}}, RowName, "双击设置其他费", "其他费用已设置"},
        {"budget row 11", Budget, 11, {}, RowName, "", ""},
        {"budget state 3 keeps texts", Budget, 0, {{AdjustState, "3"}}, RowName, "双击设置其他费", "其他费用未设置"},
        {"user row, norm column", Budget, 0, {}, NormNo, "双击添加细目", ""},
        {"user row, name", Budget, 0, {}, RowName, "编辑按空格键", ""},
        {"unit-price row, norm column", Budget, 0, {{AdjustState, "DJ"}}, NormNo, "编辑按空格键", "单价×数量"},
        {"bill fee row 13", BillOfQuantities, 13, {}, RowName, "双击设置其他费", "其他费用未设置"},
        {"bill row 10", BillOfQuantities, 10, {}, RowName, "", ""},
        {"bill insurance row", BillOfQuantities, 0, {{AdjustState, "8001"}}, RowName, "双击设置其他费", "其他费用已设置"},
        {"bill chapter", BillOfQuantities, 31, {}, NormNo, "双击添加细目", ""},
        {"bill heading adjusted", BillOfQuantities, 0, {{Level1No, "1"}, {NormUnitSize, ".95"}}, RowName,
         "编辑按空格键", "总价调整：[0.95]"},
        {"bill heading adjusted above 1", BillOfQuantities, 0, {{Level1No, "1"}, {NormUnitSize, "1.05"}}, RowName,
         "编辑按空格键", "总价调整：[1.05]"},
        {"bill heading by factors", BillOfQuantities, 0, {{Level2No, "2"}, {NormUnitSize, "3322,1.1,0,1.2"}}, RowName,
         "编辑按空格键", "总价调整：[工=1.1] [料=1] [机=1.2]"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewProject(c.kind);
        // AddRow comes before the lookup of the fee row below, since an inserted row shifts the
        // rows under it.
        const int row = c.id > 0 ? RowOf(c.id) : AddRow();
        ASSERT_GT(row, 0);
        // Texts that a state 3 row leaves alone come from the fee row before it.
        At(RowOf(c.kind == Budget ? 7 : 9), RowName);
        for (const auto& [col, text] : c.cells) sheet.SetText(row, col, text);
        // For budget row 7 the cell is current already; At then runs the row context directly, so
        // the texts are still worked out after the cells were written.
        At(row, c.col);
        EXPECT_EQ(Panel("stazt2"), c.panel2);
        EXPECT_EQ(Panel("xinxi"), c.panel3);
    }
}

TEST_F(RowContextStatus, QuantityHiddenRowAndPosition) {
    NewProject(Budget);
    const int first = AddRow({{Level1No, "1"}, {QuantityFormula, " [52,6]*2 "}});
    const int second = AddRow();
    // Taken after both rows are in, because each insertion raises the last position by one.
    const std::string last = std::to_string(sheet.Rows() - 1);
    At(first, Quantity);
    EXPECT_EQ(Panel("stazt2"), "双击计算数量");
    // The formula is shown without its outer blanks and behind a full-width equals sign.
    EXPECT_EQ(Panel("xinxi"), "＝[52,6]*2");
    EXPECT_EQ(Panel("stazt4"), std::to_string(first) + "/" + last);
    // Height 0 hides the row below first; the notice appears when the cursor stands on the visible
    // row above it.
    sheet.SetRowHeight(second, 0);
    At(first, RowName);
    EXPECT_EQ(Panel("xinxi"), "隐藏");
    At(RowOf(3), Quantity);
    EXPECT_EQ(Panel("stazt2"), "双击计算数量");
}

TEST_F(RowContextStatus, EmptySheetHintByKind) {
    // The project proposal shows the plain counter, row 2 of 27, where the other three kinds show
    // a hint in its place.
    const std::vector<std::pair<std::int16_t, const char*>> cases = {
        {Budget, "选定第一栏，再添加项目节"},
        {FeasibilityEstimate, "选定第一栏，再添加项目节"},
        {ProjectProposal, "2/27"},
        {BillOfQuantities, "选定章号，再添加节小节"},
    };
    for (const auto& [kind, hint] : cases) {
        SCOPED_TRACE(kind);
        NewProject(kind);
        // Cleared so that the text checked below can only come from after this point.
        w.StatusBar1.Panel("stazt4").SetText("");
        At(2, RowName);
        EXPECT_EQ(Panel("stazt4"), hint);
    }
}

TEST_F(RowContextStatus, PanelOneTurnsToModified) {
    NewProject(Budget);
    EXPECT_EQ(Panel("stazt1"), "状态");
    At(3, RowName);
    EXPECT_EQ(Panel("stazt1"), "状态");
    // The flag is set directly, and the panel is read after the next move, which brings the new
    // word into it.
    state.identity.ProjectModified = 1;
    At(4, RowName);
    EXPECT_EQ(Panel("stazt1"), "修改");
}

}  // namespace
