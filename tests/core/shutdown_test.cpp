// The two ways out of the program, the close box and "退出": the save question for a changed
// project, the settings file and every settings-store value written in their order, the other
// windows unloaded (close box) or the program ended at once (exit command).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/user_settings.h"
#include "startup_fixture.h"
#include "ui/menu.h"

namespace startup_test {
namespace {

constexpr const char* kSaveQuestion = "本项目已改变，是否保存文件？";

enum class Way { CloseBox, ExitCommand };
const char* Name(Way way) { return way == Way::CloseBox ? "close box" : "退出"; }

// Both ways out run against the same in-memory settings store. Two counters stand in for the
// effects that reach beyond the main window, so a test can tell the ways apart and carry on
// afterwards.
class Shutdown : public StartupFixture {
protected:
    int otherWindowsUnloaded = 0;
    int programEnded = 0;

    // The hooks are set after Start, because Start throws the former app away and hooks set
    // earlier would go with it. Every new start in a test therefore needs its own wiring.
    void StartWired(const std::string& commandLine = {}) {
        Start(commandLine);
        Main().UnloadOtherWindows = [this] { ++otherWindowsUnloaded; };
        App().EndProgram = [this] { ++programEnded; };
    }
    void Leave(Way way) {
        if (way == Way::CloseBox) {
            Main().UserClose();
        } else {
            Main().Menu("tchu").UserClicked();
        }
    }
    // Lists the writes from index `from` on. Passing the write count taken just before leaving
    // keeps everything already logged out of the comparison.
    std::vector<std::string> WrittenKeys(std::size_t from = 0) const {
        std::vector<std::string> keys;
        for (std::size_t i = from; i < settings.Writes().size(); ++i)
            keys.push_back(settings.Writes()[i].section + "/" + settings.Writes()[i].key);
        return keys;
    }
};

// The order is part of the check: 4 window values, 11 environment values, 11 colours and 1 sheet
// value, 27 in all. The same list supplies the expected number of writes in the test of the save
// question.
const std::vector<std::string> kEveryKeyInOrder = {
    "Settings/MainTop",      "Settings/MainHeight",   "Settings/MainLeft",     "Settings/MainWidth",
    "Environment/Filesstyle1", "Environment/Filesstyle2", "Environment/Filestitle", "Environment/Filetzym",
    "Environment/Filechym",  "Environment/Filegdls",  "Environment/Filegdxs",  "Environment/Filesxbh",
    "Environment/Filesrf",   "Environment/Pddexs",    "Environment/Pdde22",    "ColorSet/xystp",
    "ColorSet/mystp",        "ColorSet/jystp",        "ColorSet/xmystp",       "ColorSet/bgystp",
    "ColorSet/bgdystp",      "ColorSet/bgwxystp",     "ColorSet/xdqsdp",       "ColorSet/mdqsdp",
    "ColorSet/jdqsdp",       "ColorSet/xmdqsdp",      "SheetSet/lflpd",
};

TEST_F(Shutdown, BothWaysWriteTheSettingsFileAndEveryStoreValueInOrder) {
    for (Way way : {Way::CloseBox, Way::ExitCommand}) {
        SCOPED_TRACE(Name(way));
        // The second pass has to start from an empty store, or values written by the first way out
        // would be read back as settings of the user.
        settings.Clear();
        otherWindowsUnloaded = programEnded = 0;
        const std::string kept = base::NativePath(work / "保留");
        const std::string dropped = base::NativePath(work / "移除");
        const std::string added = base::NativePath(work / "新增");
        for (const std::string& dir : {kept, dropped, added}) fs::create_directories(base::PathFromUtf8(dir));
        // The start raises the count from 9 to 10, and the exit writes that. The "Kept=no" line is
        // absent from the expected result: the last section is written anew, not copied through.
        WriteIni({"灰色方案, 1", "默认方案, 2", "10 收藏夹文件", "1)" + kept, "2)" + dropped, "[20 其他参数]",
                  "Rjyxcs=9", "Kept=no"});
        // These two values are not changed during the run, so they have to be read at the start
        // and come back out at the exit as they were.
        Stored("Environment", "Filegdls", "1");
        Stored("ColorSet", "xystp", "255");
        StartWired();
        ExpectNoMessages();
        core::frmzhuct& w = Main();

        // What the user changed during the run.
        w.SetState(ui::WindowState::Normal);
        // The arguments are left, top, width and height, while the store gets top, height, left
        // and width. Four different numbers make a mix-up visible.
        w.Move(300, 450, 9000, 7000);
        State().display.AdjustDialogTab = 4;
        State().display.Level2Color = 65280;
        // Index 1 is the second folder, as the list counts from 0.
        w.List3.RemoveItem(1);
        w.List3.AddItem("3)" + added);
        // Counted after all changes and just before leaving, so the key list holds the writes of
        // the exit alone.
        const std::size_t before = settings.Writes().size();
        Leave(way);

        EXPECT_EQ(WrittenKeys(before), kEveryKeyInOrder);
        EXPECT_EQ(StoredValue("Settings", "MainTop"), "450");
        EXPECT_EQ(StoredValue("Settings", "MainHeight"), "7000");
        EXPECT_EQ(StoredValue("Settings", "MainLeft"), "300");
        EXPECT_EQ(StoredValue("Settings", "MainWidth"), "9000");
        EXPECT_EQ(StoredValue("Environment", "Filesstyle1"), "3");
        EXPECT_EQ(StoredValue("Environment", "Filesstyle2"), "88");
        EXPECT_EQ(StoredValue("Environment", "Filestitle"), "");
        // The tab set on the state above, not a stored value.
        EXPECT_EQ(StoredValue("Environment", "Filetzym"), "4");
        EXPECT_EQ(StoredValue("Environment", "Filegdls"), "1");
        EXPECT_EQ(StoredValue("Environment", "Filegdxs"), "1");
        EXPECT_EQ(StoredValue("Environment", "Filesxbh"), "False");
        EXPECT_EQ(StoredValue("Environment", "Filesrf"), "1");
        EXPECT_EQ(StoredValue("ColorSet", "xystp"), "255");
        EXPECT_EQ(StoredValue("ColorSet", "mystp"), "65280");
        EXPECT_EQ(StoredValue("ColorSet", "bgystp"), "-2147483643");
        // The folders keep the numbers they carry in the list: after the second is removed the
        // file holds 1) and 3), with no renumbering.
        EXPECT_EQ(IniLines(), (Lines{"灰色方案, 1", "默认方案, 2", "10 收藏夹文件", "1)" + kept, "3)" + added,
                                     "[20 其他参数]", "Rjyxcs=10"}));
        if (way == Way::CloseBox) {
            EXPECT_FALSE(w.Loaded());
            EXPECT_EQ(otherWindowsUnloaded, 1);
            EXPECT_EQ(programEnded, 0);
        } else {
            // The program ends at once: no window's unload handling runs, this one's included.
            EXPECT_TRUE(w.Loaded());
            EXPECT_EQ(otherWindowsUnloaded, 0);
            EXPECT_EQ(programEnded, 1);
        }
        ExpectNoMessages();
    }
}

// Covers the two answers that need no save. Cancel has to leave store, file and window as they
// were; No has to go through the complete exit.
TEST_F(Shutdown, AChangedProjectIsAskedForOnBothWays) {
    struct Case {
        Way way;
        ui::MsgAnswer answer;
        bool leaves;
    };
    const Case cases[] = {
        {Way::CloseBox, ui::MsgAnswer::Cancel, false},
        {Way::CloseBox, ui::MsgAnswer::No, true},
        {Way::ExitCommand, ui::MsgAnswer::Cancel, false},
        {Way::ExitCommand, ui::MsgAnswer::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.way)) + (c.answer == ui::MsgAnswer::No ? ", No" : ", Cancel"));
        otherWindowsUnloaded = programEnded = 0;
        StartWired();
        // Taken after the start, because starting changes the settings file too; the comparison
        // should cover only the attempt to leave.
        const Lines iniLines = IniLines();
        const std::size_t before = settings.Writes().size();
        State().identity.ProjectModified = 1;
        // Empties the message log so that the count of one below means this question and nothing
        // earlier.
        ui.ClearMessages();
        ui.ExpectExactMessage(kSaveQuestion, c.answer);
        Leave(c.way);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        if (c.leaves) {
            EXPECT_EQ(settings.Writes().size(), before + kEveryKeyInOrder.size());
            // Compared with the window's own count instead of a fixed number, because the settings
            // file lives on from case to case and the count goes up with it.
            EXPECT_EQ(IniLines().back(), "Rjyxcs=" + std::to_string(static_cast<int>(Main().StartCount)));
            // The sum is 1 only if exactly one way out happened: 0 + 1 for the close box, where
            // the window is unloaded, and 1 + 0 for the exit command, where it stays loaded.
            EXPECT_EQ(programEnded + (Main().Loaded() ? 0 : 1), 1);
        } else {
            // Nothing written, nothing ended.
            EXPECT_EQ(settings.Writes().size(), before);
            EXPECT_EQ(IniLines(), iniLines);
            EXPECT_TRUE(Main().Loaded());
            EXPECT_EQ(programEnded, 0);
            EXPECT_EQ(otherWindowsUnloaded, 0);
        }
    }
}

TEST_F(Shutdown, YesSavesFirstAndACancelledSaveKeepsTheProgramRunning) {
    StartWired();
    State().identity.ProjectModified = 1;
    const std::size_t before = settings.Writes().size();

    // The new project has no file: the save dialog comes; cancelling it loses nothing.
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    // An empty result is a save dialog the user cancelled. That has to call off the exit too, or
    // the changes would be lost after the user had answered Yes.
    ui.QueueSaveFile(std::nullopt);
    Main().UserClose();
    EXPECT_TRUE(Main().Loaded());
    EXPECT_EQ(settings.Writes().size(), before);

    const fs::path file = work / "退出前.gqf";
    // The question is expected a second time because the cancelled save leaves the project marked
    // as changed.
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    ui.QueueSaveFile(file);
    Main().UserClose();
    EXPECT_FALSE(Main().Loaded());
    EXPECT_TRUE(fs::exists(file));
    // The store holds the path chosen in the save dialog, which shows that the project is saved
    // before the settings are written.
    EXPECT_EQ(StoredValue("Environment", "Filestitle"), base::NativePath(file));
}

TEST_F(Shutdown, AWindowWithoutAPlaceOfItsOwnIsWrittenAsZeros) {
    for (ui::WindowState state : {ui::WindowState::Maximized, ui::WindowState::Minimized}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Stored again in each pass: the pass before leaves four zeros, and a start with those is
        // maximised, so the check for a normal window below would fail.
        Stored("Settings", "MainTop", "600");
        Stored("Settings", "MainHeight", "7200");
        Stored("Settings", "MainLeft", "450");
        Stored("Settings", "MainWidth", "9900");
        StartWired();
        ASSERT_EQ(Main().State(), ui::WindowState::Normal);
        Main().SetState(state);
        Main().UserClose();
        // Zeros have to replace the earlier place; if 600 and the others stayed, the next start
        // would put the window back there.
        for (const char* key : {"MainTop", "MainHeight", "MainLeft", "MainWidth"}) EXPECT_EQ(StoredValue("Settings", key), "0") << key;
        // And the next start is maximised.
        Start();
        // Holds after a minimised exit too, so the program does not come up minimised.
        EXPECT_EQ(Main().State(), ui::WindowState::Maximized);
    }
}

TEST_F(Shutdown, ASettingsFileRemovedDuringTheRunStopsEveryWrite) {
    StartWired();
    // The test wrote no settings file itself, so the start has to have made one. Without it the
    // removal below would prove nothing.
    ASSERT_TRUE(fs::exists(Ini()));
    fs::remove(Ini());
    const std::size_t before = settings.Writes().size();
    Main().UserClose();
    EXPECT_FALSE(Main().Loaded());  // the window closes all the same, silently
    EXPECT_FALSE(fs::exists(Ini()));
    // The settings file is dealt with before the store, and when it is gone the exit writes no
    // store value either.
    EXPECT_EQ(settings.Writes().size(), before);
    ExpectNoMessages();
}

TEST_F(Shutdown, AStoreThatRefusesAValueStopsTheRestSilently) {
    StartWired();
    // Switched on only after the start, so the refusal meets the exit alone.
    settings.FailWrites(true);
    Main().Menu("tchu").UserClicked();
    // A refused value ends the writing but not the exit.
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(IniLines().back(), "Rjyxcs=1");  // the settings file came first
    ExpectNoMessages();
}

}  // namespace
}  // namespace startup_test
