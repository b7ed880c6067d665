// The program as main() assembles it, without the desktop.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/qfroad/program_bindings.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "support/app_fixture.h"
#include "support/scripted_ui.h"
#include "ui/menu.h"

namespace {

using core::Command;
using core::CommandTable;

// Every command the program's surfaces offer has a handler, and the commands that only refuse
// while their window is not built yet are offered with their refusals.
class AssembledProgram : public qftest::AppFixture {
protected:
    qfroad::ProgramTables tables;
    AssembledProgram() { qfroad::BindProgram(app, tables); }
};

TEST_F(AssembledProgram, NoAvailableCommandLacksAHandler) {
    std::vector<std::string> missing;
    for (Command command : app.Commands().UnboundAvailable()) missing.emplace_back(core::InfoOf(command).name);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// A handler bound to a command still marked unavailable is a window nobody can reach: its menu
// items, keys and task-pane node stay greyed. Only 显示全部列 is meant to stay out of reach (the
// window creates its item hidden and nothing shows it).
TEST_F(AssembledProgram, NoBoundCommandIsLeftUnavailable) {
    std::vector<std::string> greyed;
    for (int slot = 1; slot < static_cast<int>(Command::Count); ++slot) {
        const Command command = static_cast<Command>(slot);
        if (app.Commands().Bound(command) && !CommandTable::Available(command) && command != Command::cdxsqbl_Click)
            greyed.emplace_back(core::InfoOf(command).name);
    }
    EXPECT_EQ(greyed, std::vector<std::string>{});
}

TEST_F(AssembledProgram, CommandsThatRefuseWithoutAWindowAreOfferedWithTheirRefusals) {
    struct Case {
        const char* item;  // the menu item, or "" for the task pane's command
        Command command;
        std::int16_t kind;
        int row;
        const char* refusal;
    };
    const Case cases[] = {
        {"", Command::ChangeNormNumber, core::Budget, 1, "本行不是定额号，因此不能改变。"},
        {"menuzdyjss", Command::menuzdyjss_Click, core::ProjectProposal, 1, "可行性估算和项目建议书不能自定义计算式。"},
        {"menuzjtz", Command::menuzjtz_Click, core::Budget, 1, "本文件不是工程量清单，只有工程量清单才能进行调价。"},
        {"zjbzx", Command::zjbzx_Click, core::Budget, 3, "本行不是第一部分或本行下有目或节，不能增加。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::InfoOf(c.command).name);
        EXPECT_TRUE(CommandTable::Available(c.command));
        NewProject(c.kind);
        sheet.Select(c.row, core::RowName);
        ui.ExpectExactMessage(c.refusal);
        if (*c.item != 0) {
            ui::MenuItem& item = w.Menu(c.item);
            EXPECT_TRUE(item.Enabled());
            item.UserClicked();
        } else {
            app.Commands().Run(c.command);
        }
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.refusal);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    }
}

}  // namespace

namespace {

// The summary tables are printed by their renderers: found by code for the preview, and by the names
// the report table registry gives them.
TEST_F(AssembledProgram, TheSummaryTablesHaveTheirSheetRenderers) {
    for (const std::int16_t code : {1, 2, 3, 4, 5, 6, 31, 35, 36}) {
        SCOPED_TRACE(code);
        const preview::RendererEntry* entry = tables.sheetRenderers.Find(code, 0);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->sheet);
        EXPECT_FALSE(entry->itemPage);
        const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(tables.reportTables.Renderer(reports::RoutineFor(row->renderers, 0)), nullptr)
            << reports::RoutineFor(row->renderers, 0);
    }
}

// The price, wide and per-item tables: 08 and 附03 with their page renderers.
TEST_F(AssembledProgram, TheTables07To12And附03HaveTheirRenderers) {
    for (const std::int16_t code : {7, 8, 9, 10, 11, 12, 23}) {
        SCOPED_TRACE(code);
        const preview::RendererEntry* entry = tables.sheetRenderers.Find(code, 0);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->sheet);
        const bool perItem = code == 8 || code == 23;
        EXPECT_EQ(static_cast<bool>(entry->itemPage), perItem);
        const reports::ReportTableRow* row = reports::ReportTableRowOf(code);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(tables.reportTables.Renderer(reports::RoutineFor(row->renderers, 0)), nullptr);
        if (perItem) { EXPECT_NE(tables.reportTables.Renderer(reports::RoutineFor(row->itemPageRenderers, 0)), nullptr); }
    }
}

}  // namespace
