// The two toolbars of the main window: every button and button-menu entry with its key, caption,
// tool tip, style and start state; the dispatch of each key to its handlers; and the rules the
// dispatchers carry out themselves (new project, deleting the selected rows, the other-cost rule,
// showing all rows), which never report a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

using core::Command;
using Calls = std::vector<std::string>;

constexpr ui::ButtonStyle kPlain = ui::ButtonStyle::Default;
constexpr ui::ButtonStyle kDropDown = ui::ButtonStyle::DropDown;
constexpr ui::ButtonStyle kCheck = ui::ButtonStyle::Check;
constexpr ui::ButtonStyle kSeparator = ui::ButtonStyle::Separator;

// One toolbar button as the window should open with it, together with the commands its click
// should run. The same tables serve the appearance, enabling and dispatch tests, so a new button
// needs one entry at its proper position.
struct ExpectedButton {
    const char* key;
    const char* caption;
    const char* toolTip;
    ui::ButtonStyle style;
    int value;
    Calls calls;  // what a click runs in a project without changes, every part built
};

// Entries stand in button order, because the tests pair entry i with button i + 1. Separators have
// an empty key and can only be reached by position. "显示" and "输入法" list no calls because the
// window handles them itself without running a command.
const std::vector<ExpectedButton>& ExpectedToolbar1() {
    // Built on the first call and shared afterwards. Each call returns the same object, and the
    // tests below rely on that when they compare addresses to tell which toolbar a table belongs
    // to.
    static const std::vector<ExpectedButton> buttons = {
        {"新建", "", "新建", kDropDown, 0, {"Qdxjwj", "Qdsbgsz"}},
        {"打开", "", "打开", kPlain, 0, {"Subdkwj"}},
        {"保存", "", "保存", kPlain, 0, {"Bcdhk"}},
        {"", "", "", kSeparator, 0, {}},
        {"打印", "", "打印", kPlain, 0, {"dyin_Click"}},
        {"预览", "", "预览", kPlain, 0, {"yulan_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"剪切", "", "剪切", kPlain, 0, {"jianq_Click"}},
        {"复制", "", "复制", kPlain, 0, {"fuzhi_Click"}},
        {"粘贴", "", "粘贴", kPlain, 0, {"niant_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"插入行", "", "插入后行", kPlain, 0, {"Chrh"}},
        {"删除行", "", "删除行", kPlain, 0, {"Shchh"}},
        {"", "", "", kSeparator, 0, {}},
        {"抽换", "", "抽换定额", kPlain, 0, {"cddech_Click"}},
        {"组合", "", "组合定额", kPlain, 0, {"cddezh_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"费用", "", "其他费用设置", kPlain, 0, {"frmqtfy"}},
        {"乘单价", "", "单价乘数量", kPlain, 0, {"gljslcdj"}},
        {"", "", "", kSeparator, 0, {}},
        {"计算器", "", "计算器", kPlain, 0, {"frmjsq"}},
        {"", "", "", kSeparator, 0, {}},
        {"隐藏", "", "隐藏局部节细目行", kPlain, 0, {"cdych_Click"}},
        {"显示1", "", "显示局部隐藏行", kPlain, 0, {"cdxsh_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"显示", "", "显示全部行", kPlain, 0, {}},
        {"", "", "", kSeparator, 0, {}},
        {"分析器", "", "分析器", kPlain, 0, {"frmfenxq"}},
        {"", "", "", kSeparator, 0, {}},
        {"临时模块", "", "设为定额模块", kPlain, 0, {"gjlswlsmk"}},
        {"", "", "", kSeparator, 0, {}},
        {"撤消", "", "撤消行", kPlain, 0, {"Subchex"}},
        {"恢复", "", "恢复行", kPlain, 0, {"Subhuif"}},
        {"", "", "", kSeparator, 0, {}},
        {"输入法", "", "输入法", kCheck, 1, {}},
        {"", "", "", kSeparator, 0, {}},
        {"扩展", "", "扩展任务窗格", kCheck, 0, {"czxdao_Click"}},
        {"", "", "", kSeparator, 0, {}},
    };
    return buttons;
}

// Follows the same rules as the table for the first toolbar, but the buttons here carry captions
// as well as tool tips.
const std::vector<ExpectedButton>& ExpectedToolbar2() {
    static const std::vector<ExpectedButton> buttons = {
        {"gczy", "属性", "工程属性", kPlain, 0, {"frmgczy"}},
        {"", "", "", kSeparator, 0, {}},
        {"tjx", "项目", "添加项目", kPlain, 0, {"cdtjx_Click"}},
        {"tjxm", "细目", "添加定额", kPlain, 0, {"cdtjxm_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"fljs", "费率", "费率计算", kDropDown, 0, {"fljs_Click"}},
        {"ysdj", "单价", "预算单价", kPlain, 0, {"ysdjh_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"gcjs", "计算", "工程计算", kPlain, 0, {"gcjs_Click"}},
        {"gcbb", "报表", "工程报表", kPlain, 0, {"gcbb_Click"}},
        {"", "", "", kSeparator, 0, {}},
        {"bcde", "补充", "补充定额", kPlain, 0, {"pcde_Click"}},
        {"", "", "", kSeparator, 0, {}},
    };
    return buttons;
}

struct ExpectedMenu {
    const char* button;
    const char* text;
    const char* key;
    int newProjectKind;  // 0: the entry does not start a new project
    Calls calls;
};

// Entries whose text is "-" run nothing, yet they have keys and count as menu entries. They are
// therefore part of the six and five entries expected further down.
const std::vector<ExpectedMenu>& ExpectedMenus() {
    static const std::vector<ExpectedMenu> menus = {
        {"新建", "新建预算项目", "gjlxjys", 1, {"Xjzjxm"}},
        {"新建", "新建概算项目", "gjlxjgs", 2, {"Xjzjxm"}},
        {"新建", "新建工程量清单", "gjlxjgcl", 3, {"Xjzjxm"}},
        {"新建", "新建自由表", "zybxjgc", 88, {"Xjzjxm"}},
        {"新建", "新建可行性估算", "gjlxjkxgs", 5, {"Xjzjxm"}},
        {"新建", "新建项目建议书", "gjlxjxmjys", 6, {"Xjzjxm"}},
        {"fljs", "费率计算", "gjlfljs", 0, {"fljs_Click"}},
        {"fljs", "-", "xl40", 0, {}},
        {"fljs", "分项取费", "gjlfxqf", 0, {"frmfxqf"}},
        {"fljs", "-", "xl41", 0, {}},
        {"fljs", "自动取费", "gjlzdqf", 0, {"zdfxqf_Click"}},
    };
    return menus;
}

class MainWindowToolbars : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    // Takes the members above it, so it has to stay below them: they are built first and destroyed
    // last.
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    // The journal of command names in the order they ran. The bound commands append to it, and a
    // test clears it before the click it wants to examine.
    Calls calls;

    void SetUp() override {
        w.LoadForm();
        // The window is given a size before the layout starts, and the sheet gets its 26 columns
        // and 12 rows last. Row 0 is the heading, which leaves rows 1 to 11 for the tests.
        w.UserResized({0, 0, 12000, 9000}, 11760, 8040);
        w.StartLayout();
        w.VSFlexGrid1.SetCols(26);
        w.VSFlexGrid1.SetRows(12);
    }

    // As if every part of the program were built: each command records its call, and the
    // buttons and button menus are enabled.
    void BuildEveryPart() {
        // Runs over the numeric values of the commands, from 1 up to but not including Count, so a
        // command added before Count is bound without a change here.
        for (int c = 1; c < static_cast<int>(Command::Count); ++c) {
            const auto command = static_cast<Command>(c);
            // The command is captured by value because the lambda runs long after this pass of the
            // loop has ended. The recorders only note a name; effects that a test sees in the
            // sheet or the state come from the window itself.
            app.Commands().Bind(command, [this, command] { calls.emplace_back(core::InfoOf(command).name); });
        }
        for (ui::Toolbar* bar : {&w.Toolbar1, &w.Toolbar2})
            for (int i = 1; i <= bar->ButtonCount(); ++i) {
                // Binding alone is not enough: a disabled button dispatches nothing, so buttons
                // that start disabled have to be switched on too.
                bar->Button(i).SetEnabled(true);
                for (int m = 1; m <= bar->Button(i).MenuCount(); ++m) bar->Button(i).Menu(m).SetEnabled(true);
            }
    }
    // Replaces the recorder of one command with one that notes the call and then throws. The note
    // comes first, so a test can see that the call was attempted. Use it after BuildEveryPart,
    // which would otherwise bind the plain recorder over it.
    void Fails(Command command) {
        app.Commands().Bind(command, [this, command] {
            calls.emplace_back(core::InfoOf(command).name);
            throw std::runtime_error("broken");
        });
    }
    // Fills the three cells that the other-cost rule is tested with (columns 0, 9 and 10) and
    // makes that row the current one. Empty strings are written as well, so nothing from an
    // earlier case remains in these cells.
    void SheetRow(int row, const char* level1, const char* rowId, const char* adjust) {
        w.VSFlexGrid1.SetText(row, 0, level1);
        w.VSFlexGrid1.SetText(row, 9, rowId);
        w.VSFlexGrid1.SetText(row, 10, adjust);
        state.identity.CurrentRow = static_cast<std::int16_t>(row);
    }
};

// A failed ASSERT leaves only this helper, not the test that called it, so the second toolbar is
// still compared when the first one has the wrong number of buttons.
void ExpectButtons(const ui::Toolbar& bar, const std::vector<ExpectedButton>& expected) {
    ASSERT_EQ(bar.ButtonCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedButton& e = expected[i];
        const ui::ToolbarButton& button = bar.Button(static_cast<int>(i) + 1);
        SCOPED_TRACE(bar.Name() + " button " + std::to_string(i + 1) + " " + e.key);
        EXPECT_EQ(button.Key(), e.key);
        EXPECT_EQ(button.Caption(), e.caption);
        EXPECT_EQ(button.ToolTipText(), e.toolTip);
        EXPECT_EQ(button.Style(), e.style);
        EXPECT_EQ(button.Value(), e.value);
        // A separator must have no picture. For other buttons it isn't enough that an image key is
        // set: the key has to be found in the toolbar's own image list, which is checked for null
        // before it is used.
        if (e.style == kSeparator) {
            EXPECT_TRUE(button.ImageKey().empty());
        } else {
            ASSERT_NE(bar.Images(), nullptr);
            EXPECT_NE(bar.Images()->Find(button.ImageKey()), nullptr);
        }
    }
}

TEST_F(MainWindowToolbars, EveryButtonWithItsKeyToolTipStyleAndStartState) {
    ExpectButtons(w.Toolbar1, ExpectedToolbar1());
    ExpectButtons(w.Toolbar2, ExpectedToolbar2());
    EXPECT_EQ(w.Toolbar1.Images(), &w.imlToolbarIcons);
    EXPECT_EQ(w.Toolbar2.Images(), &w.ImageList1);
    // Agrees with the start value 1 of the "输入法" button in the table: the button state and the
    // window's setting have to begin in step.
    EXPECT_TRUE(w.InputMethodOn());
}

TEST_F(MainWindowToolbars, EveryButtonMenuEntry) {
    for (const ExpectedMenu& e : ExpectedMenus()) {
        SCOPED_TRACE(e.key);
        // Only "新建" is on the first toolbar; the other button with a menu, "fljs", is on the
        // second. The conversion to std::string makes this a comparison of text and not of
        // pointers.
        ui::Toolbar& bar = std::string(e.button) == "新建" ? w.Toolbar1 : w.Toolbar2;
        const ui::ButtonMenu* item = bar.Button(e.button).FindMenu(e.key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Text(), e.text);
    }
    // The loop finds only missing or wrong entries. These totals also catch an extra entry that
    // the table does not know.
    EXPECT_EQ(w.Toolbar1.Button("新建").MenuCount(), 6);
    EXPECT_EQ(w.Toolbar2.Button("fljs").MenuCount(), 5);
}

// Runs without BuildEveryPart on purpose, since that would enable everything. The expected state
// is worked out from the command table, so the test keeps holding when another command becomes
// available.
TEST_F(MainWindowToolbars, ButtonIsEnabledExactlyWhenEveryPartItCallsIsBuilt) {
    for (const auto* expected : {&ExpectedToolbar1(), &ExpectedToolbar2()}) {
        ui::Toolbar& bar = expected == &ExpectedToolbar1() ? w.Toolbar1 : w.Toolbar2;
        for (std::size_t i = 0; i < expected->size(); ++i) {
            const ExpectedButton& e = (*expected)[i];
            if (e.style == kSeparator) continue;
            SCOPED_TRACE(e.key);
            // Starts as true and falls to false at the first command that is not available. A
            // button without calls therefore has to be enabled.
            bool built = true;
            for (const std::string& call : e.calls) built = built && core::CommandTable::Available(core::CommandNamed(call));
            // The new-project key saves first when asked to and may leave the tree form.
            if (std::string(e.key) == "新建")
                built = built && core::CommandTable::Available(Command::Bcdhk) &&
                        core::CommandTable::Available(Command::menuxsjdxs_Click);
            // The other-cost key opens the insurance window on some rows.
            if (std::string(e.key) == "费用") built = built && core::CommandTable::Available(Command::frmbxf);
            EXPECT_EQ(bar.Button(e.key).Enabled(), built);
        }
    }
    for (const ExpectedMenu& e : ExpectedMenus()) {
        SCOPED_TRACE(e.key);
        ui::Toolbar& bar = std::string(e.button) == "新建" ? w.Toolbar1 : w.Toolbar2;
        bool built = true;
        for (const std::string& call : e.calls) built = built && core::CommandTable::Available(core::CommandNamed(call));
        // The "-" entries list no calls, so they are expected to be enabled like the keys the
        // window handles itself.
        EXPECT_EQ(bar.Button(e.button).Menu(e.key).Enabled(), built);
    }
    // The window's own keys work now.
    EXPECT_TRUE(w.Toolbar1.Button("显示").Enabled());
    EXPECT_TRUE(w.Toolbar1.Button("输入法").Enabled());
    EXPECT_TRUE(w.Toolbar1.Button("扩展").Enabled());
}

TEST_F(MainWindowToolbars, EveryKeyReachesItsHandlers) {
    BuildEveryPart();
    // Kind 1 together with the row filled in below makes the other-cost key open "frmqtfy", as its
    // table entry says; other combinations can open another window or none.
    state.identity.ProjectKind = 1;
    for (const auto* expected : {&ExpectedToolbar1(), &ExpectedToolbar2()}) {
        ui::Toolbar& bar = expected == &ExpectedToolbar1() ? w.Toolbar1 : w.Toolbar2;
        for (std::size_t i = 0; i < expected->size(); ++i) {
            const ExpectedButton& e = (*expected)[i];
            SCOPED_TRACE(bar.Name() + " " + std::to_string(i + 1) + " " + e.key);
            // A numbered fee row of a budget, for the other-cost key ("新建" cleared the sheet).
            SheetRow(3, "1", "20", "");
            calls.clear();
            // Clicked by position and not by key, so that separators are clicked as well and shown
            // to run nothing.
            bar.UserClickButton(bar.Button(static_cast<int>(i) + 1));
            EXPECT_EQ(calls, e.calls);
        }
    }
    for (const ExpectedMenu& e : ExpectedMenus()) {
        SCOPED_TRACE(e.key);
        ui::Toolbar& bar = std::string(e.button) == "新建" ? w.Toolbar1 : w.Toolbar2;
        calls.clear();
        // Reset before each entry; otherwise a kind left by the previous entry could hide one that
        // sets nothing.
        state.identity.NewProjectKind = 0;
        bar.UserClickButtonMenu(e.button, e.key);
        EXPECT_EQ(calls, e.calls);
        if (e.newProjectKind != 0) {
            EXPECT_EQ(state.identity.NewProjectKind, e.newProjectKind);
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MainWindowToolbars, DisabledButtonAndDropDownArrowDispatchNothing) {
    BuildEveryPart();
    // Has to follow BuildEveryPart, which enables the buttons. With the commands still bound, a
    // click that got through would leave its name in the journal.
    w.Toolbar1.Button("打开").SetEnabled(false);
    w.Toolbar1.UserClickButton("打开");
    // Opening the menu with the arrow must not run the button's own action; the new project starts
    // only from a click on the button or one of its entries.
    w.Toolbar1.UserDropDown(w.Toolbar1.Button("新建"));
    w.Toolbar2.UserDropDown(w.Toolbar2.Button("fljs"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainWindowToolbars, NewProjectAsksBeforeDroppingChanges) {
    // Yes saves the project itself: only a save that wrote its file lets the new project go on.
    enum class File { Kept, Missing, NoFolder };
    struct Case {
        const char* name;
        ui::MsgAnswer answer;
        File file;
        bool goesOn;
    };
    // A failed or cancelled save counts like Cancel: the new project goes on only after No, or
    // after Yes with the file written.
    const Case cases[] = {
        {"cancel", ui::MsgAnswer::Cancel, File::Kept, false},
        {"no", ui::MsgAnswer::No, File::Kept, true},
        {"yes, saved", ui::MsgAnswer::Yes, File::Kept, true},
        {"yes, save dialog cancelled", ui::MsgAnswer::Yes, File::Missing, false},
        {"yes, save failed", ui::MsgAnswer::Yes, File::NoFolder, false},
    };
    BuildEveryPart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file =
            c.file == File::NoFolder ? folder.Path() / "no such folder" / "a.ggy" : folder.Path() / "a.ggy";
        // The cases share one file name, so a file written by an earlier case has to go before the
        // check on its existence means anything. Removing a file that isn't there is no error.
        std::filesystem::remove(file);
        // An empty path stands for a project never saved, for which Yes has to open the save
        // dialog.
        const std::string path = c.file == File::Missing ? "" : base::NativePath(file);
        const std::string caption = path.empty() ? "青枫公路造价" : "青枫公路造价    " + path;
        calls.clear();
        ui.ClearMessages();
        // The list of dialogs keeps growing over the cases, so the count is noted here and only
        // the difference is checked below.
        const std::size_t dialogs = ui.FileDialogs().size();
        state.identity.ProjectModified = 1;
        state.identity.ProjectLoaded = 0;
        state.identity.ProjectFilePath = path;
        state.identity.ProjectKind = 2;
        w.SetCaption(caption);
        w.VSFlexGrid1.SetRows(12);
        w.VSFlexGrid1.SetText(4, 3, "路基工程");

        ui.ExpectExactMessage("本项目已改变，是否保存文件？", c.answer);
        // The empty optional is the user cancelling the save dialog. It is queued only for the
        // case that opens one.
        if (c.file == File::Missing && c.answer == ui::MsgAnswer::Yes) ui.QueueSaveFile(std::nullopt);
        // The second box of this case: the save question comes first, then the report that writing
        // failed, which is why two messages are expected below.
        if (c.file == File::NoFolder) ui.ExpectExactMessage("在保存文件时出错，请再保存试试。");
        w.Toolbar1.UserClickButton("新建");
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), c.file == File::NoFolder ? 2u : 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_EQ(ui.FileDialogs().size() - dialogs, c.file == File::Missing && c.answer == ui::MsgAnswer::Yes ? 1u : 0u);
        // After Yes the journal still holds just these two names. The recorder bound to Bcdhk is
        // not run, and yet the file exists, so the save is not dispatched through that command.
        EXPECT_EQ(calls, c.goesOn ? (Calls{"Qdxjwj", "Qdsbgsz"}) : Calls{});
        EXPECT_EQ(state.identity.ProjectKind, 2);
        EXPECT_EQ(std::filesystem::exists(file), c.answer == ui::MsgAnswer::Yes && c.file == File::Kept);
        if (c.goesOn) {
            EXPECT_EQ(state.identity.ProjectLoaded, 1);
            EXPECT_EQ(state.identity.ProjectFilePath, "");
            EXPECT_EQ(w.Caption(), "青枫公路造价");
            // The sheet had 12 rows and a text in row 4. The new project has to give it 35 rows
            // and clear the old content, while the project kind 2 stays.
            EXPECT_EQ(w.VSFlexGrid1.Rows(), 35);
            EXPECT_EQ(w.VSFlexGrid1.Text(4, 3), "");
        } else {
            EXPECT_EQ(state.identity.ProjectLoaded, 0);
            // The change mark has to survive a stopped new project, so that the next attempt asks
            // again and the unsaved work is not dropped silently.
            EXPECT_EQ(state.identity.ProjectModified, 1);
            // A file that could not be written is no longer the project's: the next save asks.
            EXPECT_EQ(state.identity.ProjectFilePath, c.file == File::NoFolder ? std::string() : path);
            EXPECT_EQ(w.Caption(), caption);
            EXPECT_EQ(w.VSFlexGrid1.Text(4, 3), "路基工程");
        }
    }
}

TEST_F(MainWindowToolbars, NewProjectLeavesTheTreeFormFirstAndSizesTheRows) {
    BuildEveryPart();
    // With no unsaved changes the save question is skipped, so the journal shows only the order of
    // the steps.
    state.identity.ProjectModified = 0;
    state.identity.DataRowHeight = 285;
    // The checked menu item stands for the tree form being on. Its command has to run before the
    // two that set up the new project.
    w.Menu("menuxsjdxs").SetChecked(true);
    w.Toolbar1.UserClickButton("新建");
    EXPECT_EQ(calls, (Calls{"menuxsjdxs_Click", "Qdxjwj", "Qdsbgsz"}));
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 35);
    // The new sheet has rows 0 to 34, so this samples the first data row, one in the middle and
    // the last.
    for (int row : {1, 17, 34}) EXPECT_EQ(w.VSFlexGrid1.RowHeight(row), 285) << row;
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MainWindowToolbars, DeleteTakesTheRowsSelectedWhenClicked) {
    struct Case {
        const char* name;
        int row, rowSel;
        int deletions, firstRow;
    };
    // The number of deletions is the distance between the two ends plus one: rows 5 to 7 give 3. A
    // selection dragged upwards, from 7 to 5, must give the same count and the same first row.
    const Case cases[] = {
        {"rows 5 to 7", 5, 7, 3, 5},
        {"rows 7 up to 5", 7, 5, 3, 5},
        {"one row", 9, 9, 1, 9},
    };
    BuildEveryPart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An older selection recorded at a mouse-up does not count.
        w.SheetSelection.Row1 = 2;
        // Row 2 lies outside each of the cases, so a handler that used this record would delete
        // one row and end on the wrong one.
        w.SheetSelection.Row2 = 2;
        w.VSFlexGrid1.Select(c.row, 3, c.rowSel, 3);
        calls.clear();
        w.Toolbar1.UserClickButton("删除行");
        // One call for each selected row. The bound recorder deletes nothing, so the final row is
        // where the dispatcher itself put the selection.
        EXPECT_EQ(calls, Calls(static_cast<std::size_t>(c.deletions), "Shchh"));
        EXPECT_EQ(w.VSFlexGrid1.Row(), c.firstRow);
    }
}

TEST_F(MainWindowToolbars, DispatchersIgnoreFailuresOfWhatTheyCall) {
    BuildEveryPart();
    Fails(Command::Shchh);
    Fails(Command::Chrh);
    w.VSFlexGrid1.Select(5, 0, 7, 0);
    w.Toolbar1.UserClickButton("删除行");
    // Each of the three calls throws, and the loop over the rows still carries on to the end.
    EXPECT_EQ(calls, (Calls{"Shchh", "Shchh", "Shchh"}));

    calls.clear();
    state.identity.ProjectModified = 0;
    w.Toolbar1.UserClickButton("插入行");
    EXPECT_EQ(calls, (Calls{"Chrh"}));
    // The project is marked as changed even though the insertion threw. The mark also matters
    // below: because of it, "新建" asks its question, and the queued No answers it.
    EXPECT_EQ(state.identity.ProjectModified, 1);

    Fails(Command::Qdxjwj);
    calls.clear();
    ui.QueueAnswer(ui::MsgAnswer::No);
    w.Toolbar1.UserClickButton("新建");
    // The second step runs although the first one threw, so a failure does not cut the sequence
    // short.
    EXPECT_EQ(calls, (Calls{"Qdxjwj", "Qdsbgsz"}));
    // The only box is the save question; no dispatcher reports a failure.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(MainWindowToolbars, CalculatorWorksOnTheSheetRow) {
    BuildEveryPart();
    w.VSFlexGrid1.Select(8, 4);
    // Deliberately differs from the selected row 8. The click has to move the current row to 8
    // before the calculator opens, or the calculator would work on row 2.
    state.identity.CurrentRow = 2;
    w.Toolbar1.UserClickButton("计算器");
    EXPECT_EQ(state.identity.CurrentRow, 8);
    EXPECT_EQ(calls, (Calls{"frmjsq"}));
}

TEST_F(MainWindowToolbars, OtherCostKeyOpensTheWindowOfTheReservedRow) {
    struct Case {
        const char* name;
        int kind, sheetStyle;
        const char* level1;
        const char* rowId;
        const char* adjust;
        Calls calls;
    };
    // The row number in column 0 can decide either way: for kind 1, row 20 opens the window only
    // when numbered, while row 31 opens it without a number. Adjustment codes 8001 and 8002 lead
    // to the insurance window on row 60. Sheet style 88 changes the result too: row 9 of kind 3
    // opens a window with style 0 and none with 88.
    const Case cases[] = {
        {"budget, numbered fee row", 1, 0, "一", "20", "", {"frmqtfy"}},
        {"budget, row 13", 1, 0, "一", "13", "", {}},
        {"budget, unnumbered row 20", 1, 0, "", "20", "", {}},
        {"budget, unnumbered row 31", 1, 0, "", "31", "", {"frmqtfy"}},
        {"estimate, row 7", 2, 0, "1", "7", "", {"frmqtfy"}},
        {"estimate, row 32", 2, 0, "1", "32", "", {}},
        {"bill, insurance item 8002", 3, 0, "", "60", "8002", {"frmbxf"}},
        {"free table, insurance item 8001", 3, 88, "", "60", "8001", {"frmbxf"}},
        {"bill, row 15", 3, 0, "", "15", "", {"frmbxf"}},
        {"bill, row 9", 3, 0, "", "9", "", {"frmqtfy"}},
        {"bill, row 13", 3, 0, "", "13", "", {"frmqtfy"}},
        {"free table, row 9", 3, 88, "", "9", "", {}},
        {"bill, row 10", 3, 0, "", "10", "", {}},
        {"feasibility, row 29 unnumbered", 5, 0, "", "29", "", {"frmqtfy"}},
        {"feasibility, row 10 numbered", 5, 0, "1", "10", "", {}},
        {"feasibility, row 6 numbered", 5, 0, "1", "6", "", {"frmqtfy"}},
        {"proposal, row 4", 6, 0, "", "4", "", {"frmqtfy"}},
        {"proposal, row 21", 6, 0, "", "21", "", {}},
        {"proposal, row 26", 6, 0, "", "26", "", {}},
        {"budget, empty row", 1, 0, "", "", "", {}},
    };
    BuildEveryPart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.identity.ProjectKind = static_cast<std::int16_t>(c.kind);
        state.identity.SheetStyle = static_cast<std::int16_t>(c.sheetStyle);
        SheetRow(6, c.level1, c.rowId, c.adjust);
        calls.clear();
        // An empty list of calls in a case means that the click must do nothing at all, not that
        // the case is unchecked.
        w.Toolbar1.UserClickButton("费用");
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(MainWindowToolbars, ShowAllRowsByProjectKind) {
    struct Case {
        int kind;
        const char* captions[4];
    };
    // Kind 3 has its own captions for the first two items, and kinds 1 and 5 share theirs. For
    // kind 6 the captions and check marks stay untouched, although its rows are shown like the
    // others.
    const Case cases[] = {
        {1, {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"}},
        {5, {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"}},
        {3, {"隐藏节", "隐藏小节", "隐藏细目", "隐藏部分二"}},
        {6, {"显示目", "显示节", "显示细目", "显示部分二"}},  // a proposal keeps what it had
    };
    const char* const items[] = {"cdycm", "cdycj", "cdycxm", "cdycbfe"};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        state.identity.ProjectKind = static_cast<std::int16_t>(c.kind);
        const char* const shown[] = {"显示目", "显示节", "显示细目", "显示部分二"};
        // Each case starts from the unchecked "显示" state, because the case before may have changed
        // both captions and check marks.
        for (int i = 0; i < 4; ++i) {
            w.Menu(items[i]).SetCaption(shown[i]);
            w.Menu(items[i]).SetChecked(false);
        }
        // Rows 3, 6 and 9 are hidden by a height of 0 and the rest are 285 high.
        for (int row = 1; row < 12; ++row) w.VSFlexGrid1.SetRowHeight(row, row % 3 == 0 ? 0 : 285);

        // Works without BuildEveryPart: this button is enabled from the start and its handler runs
        // no bound command.
        w.Toolbar1.UserClickButton("显示");

        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(items[i]);
            EXPECT_EQ(w.Menu(items[i]).Caption(), c.captions[i]);
            EXPECT_EQ(w.Menu(items[i]).Checked(), c.kind != 6);
        }
        // Only the hidden rows get the height 300. A visible row keeps its 285, so a handler that
        // set one height for the whole sheet would fail here.
        for (int row = 1; row < 12; ++row) EXPECT_EQ(w.VSFlexGrid1.RowHeight(row), row % 3 == 0 ? 300 : 285) << row;
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MainWindowToolbars, InputMethodButtonTogglesOnEveryClick) {
    EXPECT_TRUE(w.InputMethodOn());
    // Two clicks are needed: the first shows that the setting can be switched off, the second that
    // it comes back on and the button is no one-way switch.
    w.Toolbar1.UserClickButton("输入法");
    EXPECT_FALSE(w.InputMethodOn());
    w.Toolbar1.UserClickButton("输入法");
    EXPECT_TRUE(w.InputMethodOn());
}

}  // namespace
