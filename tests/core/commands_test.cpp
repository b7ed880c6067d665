// The command table: one entry per handler in enum order, lookup by name, binding and running
// with the menu-array index, and the availability list that the menus and toolbars follow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/main_menus.h"
#include "core/main_toolbars.h"
#include "core/qfroad_app.h"
#include "core/task_pane.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

using core::Command;
using core::CommandTable;

constexpr int kCount = static_cast<int>(Command::Count);

TEST(CommandTable, EntriesFollowTheEnumWithUniqueNames) {
    std::set<std::string> names;
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(core::kCommands[i].id), i);
        if (i == 0) continue;
        const std::string name(core::kCommands[i].name);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_NE(core::kCommands[i].owner, core::CommandOwner::None) << name;
        EXPECT_EQ(core::CommandNamed(name), core::kCommands[i].id);
    }
    EXPECT_EQ(core::CommandNamed("no_such_Click"), Command::None);
    EXPECT_EQ(core::CommandNamed(""), Command::None);
}

TEST(CommandTable, RunPassesTheArrayIndexToTheBoundHandler) {
    CommandTable table;
    std::vector<int> seen;
    table.Bind(Command::Menuxjwj_Click, [&](int index) { seen.push_back(index); });
    int plain = 0;
    table.Bind(Command::cdgjl_Click, [&] { ++plain; });
    table.Run(Command::Menuxjwj_Click, 3);
    table.Run(Command::Menuxjwj_Click, 6);
    table.Run(Command::cdgjl_Click, 2);
    EXPECT_EQ(seen, (std::vector<int>{3, 6}));
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(table.Bound(Command::cdgjl_Click));
    EXPECT_FALSE(table.Bound(Command::gcjs_Click));
}

TEST(CommandTable, RunningAnUnboundCommandFailsWithItsName) {
    CommandTable table;
    try {
        table.Run(Command::gcjs_Click);
        FAIL() << "no failure";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("gcjs_Click"), std::string::npos) << failure.what();
    }
    EXPECT_THROW(table.Run(Command::None), base::Failure);
    EXPECT_THROW(table.Run(Command::Count), base::Failure);
    EXPECT_FALSE(CommandTable::Available(Command::None));
}

TEST(CommandTable, WindowBindsEveryAvailableCommandOfItsOwn) {
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui};
    for (const core::CommandInfo& info : core::kCommands) {
        if (info.owner != core::CommandOwner::MainWindow && info.owner != core::CommandOwner::Shutdown) continue;
        SCOPED_TRACE(std::string(info.name));
        EXPECT_TRUE(info.available);
        EXPECT_TRUE(app.Commands().Bound(info.id));
    }
    // The help commands come with the window as well.
    for (Command help : {Command::bzzt_Click, Command::rjzy_Click, Command::yjhcw_Click, Command::about_Click})
        EXPECT_TRUE(app.Commands().Bound(help)) << core::InfoOf(help).name;
}

TEST(CommandTable, EveryCommandIsReachedFromSomeSurface) {
    // A command nobody can reach is dead weight in the table.
    std::set<Command> reached;
    for (int i = 0; i < core::kMainMenuCount; ++i) reached.insert(core::kMainMenus[i].command);
    for (const auto& entry : core::kToolbar1Buttons)
        for (Command c : entry.commands) reached.insert(c);
    for (const auto& entry : core::kToolbar2Buttons)
        for (Command c : entry.commands) reached.insert(c);
    for (const auto& entry : core::kToolbar1Menus)
        for (Command c : entry.commands) reached.insert(c);
    for (const auto& entry : core::kToolbar2Menus)
        for (Command c : entry.commands) reached.insert(c);
    for (const auto& entry : core::kTaskPaneEntries) reached.insert(entry.command);
    for (Command c : core::kSheetEventCommands) reached.insert(c);
    for (Command c : core::kMenuCommandWindows) reached.insert(c);
    for (Command c : core::kWindowOpenedWindows) reached.insert(c);
    for (int i = 1; i < kCount; ++i) {
        SCOPED_TRACE(std::string(core::kCommands[i].name));
        EXPECT_EQ(reached.count(static_cast<Command>(i)), 1u);
    }
}

// The program as main() assembles it: every command its surfaces offer has a handler, and the
// commands that only refuse while their window is not built yet are offered with their refusals.
class AssembledProgram : public qftest::AppFixture {
protected:
    AssembledProgram() {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
    }
};

TEST_F(AssembledProgram, NoAvailableCommandLacksAHandler) {
    std::vector<std::string> missing;
    for (Command command : app.Commands().UnboundAvailable()) missing.emplace_back(core::InfoOf(command).name);
    EXPECT_EQ(missing, std::vector<std::string>{});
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
