// The task pane's own commands: "单价×数量" adds a priced resource row, "修复错误行" gives identifiers
// to rows without one, "改变定额号" refuses rows that hold no norm.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/commands.h"
#include "sheet/task_pane_commands.h"
#include "views_pane_fixture.h"

namespace viewstest {
namespace {

using namespace core;

class TaskPaneCommands : public PaneApp {
protected:
    std::filesystem::path Catalogue() const { return folder.Path() / "sjwjb" / "bchde" / "bcdemc.dpp"; }
    void Answer(const std::vector<std::optional<std::string>>& answers) {
        for (const auto& answer : answers) ui.QueueInput(answer);
    }
};

TEST_F(TaskPaneCommands, UnitPriceRowCarriesTheItemAndThePrice) {
    struct Case {
        std::vector<std::optional<std::string>> answers;  // the last one is accepted
        std::string price;                                // "" for 1: the norm's own record stays
    };
    const Case cases[] = {
        {{"12.5"}, "12.5"},
        {{"0.5"}, ".5"},
        {{"abc", "0", "", "1"}, ""},
        {{"-3", "7元"}, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.answers.back());
        NewProject(Budget);
        const int r = UserRowAfter(1, "  挖土方 ", " m3", "100.50");
        sheet.SetRow(r);
        state.totals.ResourcesCollected = 1;
        Answer(c.answers);
        const std::size_t promptsBefore = ui.Prompts().size();
        ClickPane("gzgnj26");
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(ui.Prompts().size() - promptsBefore, c.answers.size());
        EXPECT_EQ(ui.Prompts().back(), sheet::kUnitPricePrompt);
        const int t = r + 1;
        EXPECT_EQ(sheet.Text(t, NormNo), "9020008");
        EXPECT_EQ(sheet.Text(t, RowName), "  挖土方");
        EXPECT_EQ(sheet.Text(t, RowUnit), "m3");
        EXPECT_EQ(sheet.Text(t, Quantity), "100.5");
        EXPECT_EQ(sheet.Text(t, NormLibrary), "补充");
        EXPECT_EQ(sheet.Text(t, NormUnitSize), "1");
        EXPECT_EQ(sheet.CellForeColor(t, Quantity), static_cast<ui::Colour>(state.display.Level4Color));
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_EQ(state.totals.ResourcesCollected, 0);
        EXPECT_EQ(sheet.Row(), t);
        if (c.price.empty()) {
            for (int col : {AdjustState, AdjustNote, SubstitutionRecord, NormDataRecord}) EXPECT_EQ(sheet.Text(t, col), "");
            EXPECT_EQ(sheet.CellData(t, CombinationRecord), "");
            continue;
        }
        const std::string& p = c.price;
        EXPECT_EQ(sheet.Text(t, AdjustState), "2");
        EXPECT_EQ(sheet.Text(t, AdjustNote), "量[390:1.000→" + p + "]");
        EXPECT_EQ(sheet.Text(t, SubstitutionRecord), "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,390," + p);
        EXPECT_EQ(sheet.Text(t, NormDataRecord), "390," + p + ",999," + p);
        EXPECT_EQ(sheet.CellData(t, CombinationRecord), "222┊0┊0┊0┊0┊0┊0");
    }
}

// Cancel at the price prompt ends the command: the inserted row goes again, and a row that was
// made the resource row gets its texts and looks back.
TEST_F(TaskPaneCommands, UnitPriceRowCancelledAtThePriceTakesTheRowBack) {
    struct Case {
        const char* name;  // of the current row; "" makes that row the resource row
        std::vector<std::optional<std::string>> answers;
    };
    const Case cases[] = {
        {"挖土方", {std::nullopt}},
        {"挖土方", {"0", "abc", std::nullopt}},
        {"", {std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.answers.size()) + " prompts");
        NewProject(Budget);
        const int r = UserRowAfter(1, c.name, "m3", "10");
        sheet.SetRow(r);
        const int rows = sheet.Rows();
        std::vector<std::string> texts;
        for (int row = 1; row < rows; ++row)
            for (int col = 0; col < SheetColumnCount; ++col) texts.push_back(sheet.Text(row, col));
        const ui::Colour fore = sheet.CellForeColor(r, Quantity);
        const ui::Alignment align = sheet.CellAlignment(r, RowName);
        Answer(c.answers);
        const std::size_t promptsBefore = ui.Prompts().size();
        ClickPane("gzgnj26");
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(ui.Prompts().size() - promptsBefore, c.answers.size()) << "no prompt after the cancel";
        ASSERT_EQ(sheet.Rows(), rows);
        std::vector<std::string> after;
        for (int row = 1; row < rows; ++row)
            for (int col = 0; col < SheetColumnCount; ++col) after.push_back(sheet.Text(row, col));
        EXPECT_EQ(after, texts);
        EXPECT_EQ(sheet.CellForeColor(r, Quantity), fore);
        EXPECT_EQ(sheet.CellAlignment(r, RowName), align);
        EXPECT_EQ(sheet.Row(), r);
    }
}

TEST_F(TaskPaneCommands, UnitPriceRowRefusesTheReservedRowsSilently) {
    struct Case {
        std::int16_t kind;
        std::string id;
        bool refused;
    };
    const Case cases[] = {
        {Budget, "5", true},           {Budget, "32", true},      {Budget, "1", false},
        {ProjectProposal, "2", true},  {BillOfQuantities, "8", true}, {BillOfQuantities, "16", true},
        {BillOfQuantities, "31", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " id " + c.id);
        NewProject(c.kind);
        const int row = RowOfId(c.id);
        ASSERT_GT(row, 0);
        sheet.SetRow(row);
        const int rows = sheet.Rows();
        if (!c.refused) ui.QueueInput("1");
        ClickPane("gzgnj26");
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(sheet.Rows(), c.refused ? rows : rows + 1);
        EXPECT_EQ(state.identity.ProjectModified, c.refused ? 0 : 1);
    }
}

TEST_F(TaskPaneCommands, UnitPriceRowOnARowWithoutNameTurnsThatRowIntoTheResourceRow) {
    NewProject(Budget);
    const int r = UserRowAfter(1, "", "t", "4");
    ui.QueueInput("2");
    ClickPane("gzgnj26");
    EXPECT_EQ(sheet.Text(r, NormNo), "9020008");
    EXPECT_EQ(sheet.Text(r, RowName), "  ");
    EXPECT_EQ(sheet.Text(r, NormDataRecord), "390,2,999,2");
    EXPECT_EQ(sheet.Text(r + 1, NormNo), "");
    EXPECT_EQ(sheet.Text(r + 1, RowName), "");
    EXPECT_EQ(sheet.Row(), r + 1);
}

TEST_F(TaskPaneCommands, UnitPriceRowWithoutItsCatalogueLineGetsOnlyTheNumberAndThePrice) {
    std::vector<std::string> kept;
    for (const std::string& line : base::ReadTextLines(Catalogue()))
        if (line.rfind("9020008", 0) != 0) kept.push_back(line);
    base::WriteTextLines(Catalogue(), kept);
    NewProject(Budget);
    const int r = UserRowAfter(1, "挖土方", "m3", "10");
    ui.QueueInput("3");
    ClickPane("gzgnj26");
    EXPECT_EQ(sheet.Text(r + 1, NormNo), "9020008");
    EXPECT_EQ(sheet.Text(r + 1, RowName), "");
    EXPECT_EQ(sheet.Text(r + 1, NormLibrary), "");
    EXPECT_EQ(sheet.Text(r + 1, NormDataRecord), "390,3,999,3");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(TaskPaneCommands, UnitPriceRowWithoutTheCatalogueNamesTheCommandInItsFailure) {
    std::filesystem::remove(Catalogue());
    NewProject(Budget);
    const int r = UserRowAfter(1, "挖土方", "m3", "10");
    ui.ExpectExactMessage("在点击本功能[单价×数量]时出错，请再试试。");
    ClickPane("gzgnj26");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(ui.Prompts().empty());
    // What was written before the failure stays.
    EXPECT_EQ(sheet.Text(r + 1, NormNo), "9020008");
}

TEST_F(TaskPaneCommands, RepairGivesRowsWithoutIdentifierNumbersAboveAllInUse) {
    struct Case {
        std::int16_t kind;
        std::vector<std::string> ids;   // of the user rows after the first row
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {Budget, {"51", "", "70", "abc"}, {"51", "71", "70", "72"}},
        {Budget, {"55", "", ""}, {"55", "61", "62"}},
        {Budget, {"", ""}, {"61", "62"}},
        {BillOfQuantities, {"", "52"}, {"61", "52"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.ids.size()));
        NewProject(c.kind);
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            const int row = UserRowAfter(static_cast<int>(i) + 1);
            sheet.SetText(row, RowId, c.ids[i]);
        }
        // A row without identifier among the reserved rows after the stop row keeps none.
        const int below = RowOfId(c.kind == BillOfQuantities ? "10" : "3");
        ASSERT_GT(below, 0);
        sheet.SetText(below, RowId, "");
        ClickPane("gzgnj38");
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_EQ(sheet.Text(static_cast<int>(i) + 2, RowId), c.want[i]) << "user row " << i;
        EXPECT_EQ(sheet.Text(below, RowId), "");
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(TaskPaneCommands, RepairStopsBeforeAnIdentifierBeyondTheSixteenBitRange) {
    // Every reader takes a RowId as a 16-bit number; one beyond it would make the row unusable.
    NewProject(Budget);
    const int first = UserRowAfter(1);
    const int second = UserRowAfter(first);
    sheet.SetText(first, RowId, "32766");
    sheet.SetText(second, RowId, "");
    const int third = UserRowAfter(second);
    sheet.SetText(third, RowId, "");
    ui.ExpectExactMessage("在点击本功能[修复错误行]时出错，请再试试。");
    ClickPane("gzgnj38");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(sheet.Text(second, RowId), "32767");  // repaired before the failure, and kept
    EXPECT_EQ(sheet.Text(third, RowId), "");
}

TEST_F(TaskPaneCommands, ChangeNormNumberRefusesARowWithoutNorm) {
    NewProject(Budget);
    sheet.SetRow(1);
    ui.ExpectExactMessage(std::string(sheet::kNotANormRow));
    sheet::ChangeNormNumber(app);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(state.identity.CurrentRow, 1);
}

}  // namespace
}  // namespace viewstest
