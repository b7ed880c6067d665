// The command table: one entry per handler in enum order, lookup by name, binding and running
// with the menu-array index, and the availability list that the menus and toolbars follow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/main_menus.h"
#include "core/main_toolbars.h"
#include "core/qfroad_app.h"
#include "core/task_pane.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

using core::Command;
using core::CommandTable;

// Slot 0 belongs to None, so the loops over real commands run from 1 to kCount - 1.
constexpr int kCount = static_cast<int>(Command::Count);

TEST(CommandTable, EntriesFollowTheEnumWithUniqueNames) {
    std::set<std::string> names;
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        // Slot 0 is checked too. An entry added to the table at another place than in the enum
        // shifts the ones after it, and each of those then reports here with its index.
        EXPECT_EQ(static_cast<int>(core::kCommands[i].id), i);
        if (i == 0) continue;
        const std::string name(core::kCommands[i].name);
        EXPECT_FALSE(name.empty());
        // The second member of insert's result is false when the name is already in the set. Two
        // entries with one name would leave the lookup below unable to give back both ids.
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
    // One handler takes the array index and the other, bound below, takes nothing. Bind accepts
    // both shapes.
    table.Bind(Command::Menuxjwj_Click, [&](int index) { seen.push_back(index); });
    int plain = 0;
    table.Bind(Command::cdgjl_Click, [&] { ++plain; });
    // Two different indices, so that a handler given a fixed or default index would show in the
    // list.
    table.Run(Command::Menuxjwj_Click, 3);
    table.Run(Command::Menuxjwj_Click, 6);
    // The index 2 has no place to go in a handler without a parameter; the call still has to count
    // exactly once.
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
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // sees only what Run throws.
        FAIL() << "no failure";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("gcjs_Click"), std::string::npos) << failure.what();
    }
    // Both ends of the enum have to be refused: None stands for no command, and Count is one past
    // the last id, so it must not be used to index the table.
    EXPECT_THROW(table.Run(Command::None), base::Failure);
    EXPECT_THROW(table.Run(Command::Count), base::Failure);
    EXPECT_FALSE(CommandTable::Available(Command::None));
}

TEST(CommandTable, RunFromOwnsAndPreparesOnlyTheFirstWindow) {
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    ui::Form wizard("frmxdglq"), first("first"), second("second");
    std::vector<std::string> steps;
    first.Load = [&] { steps.emplace_back("load"); };
    // The handler names only its window. The owner and the preparing step come from whoever
    // started the command, by way of the app.
    app.Commands().Bind(Command::frmfljs, [&] { core::ShowCommandWindow(app, first); });
    app.Commands().Bind(Command::frmdywj, [&] { core::ShowCommandWindow(app, second); });
    ui.OnEveryModal("first", [&](ui::Form& f) {
        steps.emplace_back("shown " + f.Caption());
        // This runs while the first window is still open, so an opening not yet used up would give
        // the second window the wizard as owner and prepare it too.
        app.Commands().Run(Command::frmdywj);  // a window the first one opens in turn
        f.Hide();
    });
    ui.OnEveryModal("second", [](ui::Form& f) { f.Hide(); });
    // The opening pairs the owner with a step that gets the form after Load and before it is
    // shown. The caption set here is therefore already there in "shown rates".
    app.Commands().RunFrom(Command::frmfljs, {&wizard, [&](ui::Form& f) {
                                                  steps.emplace_back("prepared");
                                                  f.SetCaption("rates");
                                              }});
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "prepared", "shown rates"}));
    EXPECT_EQ(ui.ModalOwners(), (std::vector<std::string>{"frmxdglq", "frmzhuct"}));
    // Run as usual afterwards: over the main window, nothing prepared.
    first.UnloadForm();
    // Unloading first makes Load run again. This run adds "load" and one "shown" step to the three
    // there were, which makes five; a second "prepared" would make six.
    app.Commands().Run(Command::frmfljs);
    EXPECT_EQ(ui.ModalOwners().at(2), "frmzhuct");
    EXPECT_EQ(steps.size(), 5u);
    // A handler that fails leaves no opening behind either.
    app.Commands().Bind(Command::frmysdj, [] { throw base::Failure("no window"); });
    // The handler throws before it shows a window, so nothing has taken up the opening when the
    // exception leaves RunFrom.
    EXPECT_THROW(app.Commands().RunFrom(Command::frmysdj, {&wizard, {}}), base::Failure);
    first.UnloadForm();
    app.Commands().Run(Command::frmfljs);
    EXPECT_EQ(ui.ModalOwners().back(), "frmzhuct");
}

TEST(CommandTable, WindowBindsEveryAvailableCommandOfItsOwn) {
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    // Constructing the app is all that happens before the checks, so the bindings have to be in
    // place by the end of the constructor.
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    for (const core::CommandInfo& info : core::kCommands) {
        // Commands of other owners are passed over; this test asks nothing about when those are
        // bound.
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
    // Starting at 1 leaves None out, whether or not a surface lists it. A new command has to be
    // entered in at least one of the tables above, or its name shows up here.
    for (int i = 1; i < kCount; ++i) {
        SCOPED_TRACE(std::string(core::kCommands[i].name));
        EXPECT_EQ(reached.count(static_cast<Command>(i)), 1u);
    }
}

}  // namespace
