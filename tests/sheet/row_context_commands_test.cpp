// The row context's command states: the insert, delete and copy commands of reserved and user rows
// by project kind, free tables, and the commands whose parts are not built staying disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "row_context_fixture.h"
#include "ui/menu.h"

namespace {

using namespace core;

class RowContextCommands : public rowcontexttest::RowContextApp {
protected:
    // The commands of set A that are built: the four insert, delete and copy items, the two pop-up
    // items and the two main-toolbar buttons. All on, all off, or mixed ("mixed" fails).
    std::string SetAState() const {
        int on = 0, total = 0;
        for (const char* item : {"crx", "scx", "fzhih", "yjchrh", "yjshch"}) {
            ++total;
            on += w.Menu(item).Enabled() ? 1 : 0;
        }
        for (int position : {12, 13}) {
            ++total;
            on += w.Toolbar1.Button(position).Enabled() ? 1 : 0;
        }
        return on == total ? "enabled" : on == 0 ? "disabled" : "mixed";
    }
};

struct CommandCase {
    std::int16_t kind;
    int id;
    const char* setA;
};

TEST_F(RowContextCommands, ReservedRowsDisableInsertAndDelete) {
    const std::vector<CommandCase> cases = {
        {Budget, 1, "enabled"},
        {Budget, 2, "disabled"},
        {Budget, 32, "disabled"},
        {Estimate, 20, "disabled"},
        {FeasibilityEstimate, 31, "disabled"},
        {ProjectProposal, 27, "disabled"},
        {ProjectProposal, 1, "enabled"},
        {BillOfQuantities, 37, "enabled"},
        {BillOfQuantities, 8, "disabled"},
        {BillOfQuantities, 16, "disabled"},
        {BillOfQuantities, 31, "enabled"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " id " + std::to_string(c.id));
        NewProject(c.kind);
        const int row = RowOf(c.id);
        ASSERT_GT(row, 0);
        At(row, RowName);
        EXPECT_EQ(SetAState(), c.setA);
        // A user row opens them again.
        At(AddRow(), RowName);
        EXPECT_EQ(SetAState(), "enabled");
    }
}

TEST_F(RowContextCommands, DeletingARowFitsTheCommandsToTheRowThatTakesItsPlace) {
    NewProject(Budget);
    const int user = AddRow({{RowName, "临时工程"}});
    ASSERT_EQ(sheet.Text(user + 1, RowId), "2");  // 施工技术装备费 follows the user row
    At(user, RowName);
    ASSERT_EQ(SetAState(), "enabled");
    app.Commands().Run(Command::scx_Click);
    ASSERT_EQ(sheet.Text(user, RowId), "2");
    EXPECT_EQ(SetAState(), "disabled");
}

TEST_F(RowContextCommands, FreeTableOpensEveryRowAfterABill) {
    NewProject(BillOfQuantities);
    At(RowOf(10), RowName);
    ASSERT_EQ(SetAState(), "disabled");
    NewProject(FreeTableStyle);
    for (int row : {1, 9, 12, 16}) {
        SCOPED_TRACE(row);
        At(row, RowName);
        EXPECT_EQ(SetAState(), "enabled");
    }
}

TEST_F(RowContextCommands, CommandsOfPartsNotBuiltStayDisabled) {
    NewProject(Budget);
    const int norm = AddRow({{NormNo, "1001001"}, {NormLibrary, "预算"}});
    const int user = AddRow({{Level1No, "1"}});
    for (int row : {RowOf(1), RowOf(7), norm, user}) {
        At(row, NormNo);
        for (const char* item : {"cdtjx", "cdtjxm", "yjcdtjx", "yjcdtjxm", "yjcdtzde", "yjqtfysz"}) {
            SCOPED_TRACE(std::string(item) + " on row " + std::to_string(row));
            if (!CommandTable::Available(CommandNamed(std::string(item) + "_Click"))) {
                EXPECT_FALSE(w.Menu(item).Enabled());
            }
        }
        if (!CommandTable::Available(Command::cdtjx_Click)) {
            EXPECT_FALSE(w.Toolbar2.Button(3).Enabled());
        }
        if (!CommandTable::Available(Command::cdtjxm_Click)) {
            EXPECT_FALSE(w.Toolbar2.Button(4).Enabled());
        }
        if (!CommandTable::Available(Command::gljslcdj)) {
            EXPECT_FALSE(w.Toolbar1.Button(19).Enabled());
        }
    }
}

}  // namespace
