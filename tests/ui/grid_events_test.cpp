// The grid's events in the order handlers rely on, and the notices the binding gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using Log = std::vector<std::string>;

// The separator goes in front of an entry only when something is already in the result, so {"A",
// "B"} gives "A B" with no space at either end, and an empty log gives an empty string.
std::string Join(const Log& log) {
    std::string s;
    for (const auto& e : log) s += (s.empty() ? "" : " ") + e;
    return s;
}

// The members are public because the table lambdas reach them through a GridEventsTest&. Protected
// access through the base type would be refused inside the class TEST_F derives. googletest builds
// a new fixture, and so a new grid, for each TEST_F, but the cases inside one test share the grid.
class GridEventsTest : public ::testing::Test {
public:
    // Declared before the grid because members are built in declaration order and the grid's
    // constructor takes the form. Destruction runs the other way, so the form outlives the grid.
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};
    Log log;
    // Each flag is read when its event fires, not when the handler is attached, so a case can turn
    // a refusal on halfway through its run.
    bool cancelRowColChange = false;
    bool cancelBeforeEdit = false;
    bool cancelValidate = false;

    GridEventsTest() {
        grid.Move(0, 0, 8000, 4000);
        grid.SetRows(6);
        grid.SetCols(4);
        grid.SetComboList("");
        // Every cell holds its own row and column digits, for example (2, 3) holds "23", so a
        // wrong cell shows up in a failed comparison. This fill and the Select below come before
        // the handlers are attached and so leave nothing in the log.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
        grid.Select(1, 1);
        // The inner lambda keeps the pointer, not a copy of the name. That holds because the names
        // passed are string literals, which live as long as the program.
        auto note = [this](const char* name) { return [this, name] { log.push_back(name); }; };
        grid.Click = note("Click");
        grid.DblClick = note("DblClick");
        grid.MouseDown = [this](int, int, double, double) { log.push_back("MouseDown"); };
        grid.MouseUp = [this](int, int, double, double) { log.push_back("MouseUp"); };
        grid.KeyDown = [this](int&, int) { log.push_back("KeyDown"); };
        grid.KeyPress = [this](int&) { log.push_back("KeyPress"); };
        grid.BeforeRowColChange = [this](int, int, int, int, bool& cancel) {
            log.push_back("BeforeRowColChange");
            cancel = cancelRowColChange;
        };
        grid.BeforeSelChange = [this](int, int, int, int, bool&) { log.push_back("BeforeSelChange"); };
        grid.LeaveCell = note("LeaveCell");
        grid.EnterCell = note("EnterCell");
        grid.RowColChange = note("RowColChange");
        grid.AfterRowColChange = [this](int, int, int, int) { log.push_back("AfterRowColChange"); };
        grid.SelChange = note("SelChange");
        grid.AfterSelChange = [this](int, int, int, int) { log.push_back("AfterSelChange"); };
        grid.BeforeEdit = [this](int, int, bool& cancel) {
            log.push_back("BeforeEdit");
            cancel = cancelBeforeEdit;
        };
        grid.StartEdit = [this](int, int, bool&) { log.push_back("StartEdit"); };
        grid.ChangeEdit = note("ChangeEdit");
        grid.KeyDownEdit = [this](int, int, int&, int) { log.push_back("KeyDownEdit"); };
        grid.ValidateEdit = [this](int, int, bool& cancel) {
            log.push_back("ValidateEdit");
            cancel = cancelValidate;
        };
        grid.CellChanged = [this](int, int) { log.push_back("CellChanged"); };
        grid.AfterEdit = [this](int, int) { log.push_back("AfterEdit"); };
        grid.CellButtonClick = [this](int, int) { log.push_back("CellButtonClick"); };
        grid.ComboDropDown = note("ComboDropDown");
        grid.ComboCloseUp = [this](int, int, bool&) { log.push_back("ComboCloseUp"); };
        grid.BeforeScroll = [this](int, int, int, int, bool&) { log.push_back("BeforeScroll"); };
        grid.AfterScroll = [this](int, int, int, int) { log.push_back("AfterScroll"); };
    }

    // Sends the key where a user's key would land: to the editor while one is open, otherwise to
    // the grid. The same Return can therefore open an editor on one call and commit it on the
    // next.
    void Key(int code) {
        // A local copy, because the key handlers take the code by non-const reference and may
        // change it.
        int k = code;
        if (grid.Editing())
            grid.UserKeyDownEdit(k, 0);
        else
            grid.UserKeyDown(k, 0);
    }
};

// Each case runs one action and compares the whole log as a single string, so an extra, missing or
// misplaced event fails just as a wrong one does.
TEST_F(GridEventsTest, UserActionsFireTheirEventsInOrder) {
    // The full sequence for a move of the current cell. The two Before events lead, while a
    // handler can still refuse; the cell is left before the next is entered, and the row and
    // column events finish before the selection ones close it.
    const std::string change =
        "BeforeRowColChange BeforeSelChange LeaveCell EnterCell RowColChange AfterRowColChange SelChange AfterSelChange";
    struct Case {
        const char* action;
        std::function<void(GridEventsTest&)> run;
        std::string want;
    };
    const Case cases[] = {
        {"click another cell", [](GridEventsTest& t) { t.grid.UserClickCell(2, 3); },
         "MouseDown " + change + " MouseUp Click"},
        {"click the current cell", [](GridEventsTest& t) { t.grid.UserClickCell(1, 1); }, "MouseDown MouseUp Click"},
        {"right click", [](GridEventsTest& t) { t.grid.UserClickCell(2, 2, ui::RightButton); }, "MouseDown MouseUp"},
        {"click refused by BeforeRowColChange",
         [](GridEventsTest& t) {
             // The refusal cuts the sequence after its first event: no BeforeSelChange, LeaveCell
             // or later event follows. The mouse events are not part of the move, so MouseUp and
             // Click still arrive.
             t.cancelRowColChange = true;
             t.grid.UserClickCell(3, 3);
         },
         "MouseDown BeforeRowColChange MouseUp Click"},
        {"arrow key", [](GridEventsTest& t) { t.Key(ui::key::Down); }, "KeyDown " + change},
        {"F2, typing, Enter",
         [](GridEventsTest& t) {
             // F2 reaches the grid and logs KeyDown. By the time Return is sent the editor is
             // open, so Key hands it over as KeyDownEdit, and the commit follows from there. Each
             // UserChangeEdit logs its own ChangeEdit.
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.Key(ui::key::F2);
             t.grid.UserChangeEdit("1");
             t.grid.UserChangeEdit("12");
             t.Key(ui::key::Return);
         },
         "KeyDown BeforeEdit StartEdit ChangeEdit ChangeEdit KeyDownEdit ValidateEdit CellChanged AfterEdit"},
        {"a typed character starts the edit",
         [](GridEventsTest& t) {
             // The character that opens the editor counts as its starting text, so no ChangeEdit
             // is expected. KeyDown is absent because the case calls UserKeyPress directly. The
             // editor is still open at the end, and the loop closes it before the next case.
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             int ch = '5';
             t.grid.UserKeyPress(ch);
         },
         "KeyPress BeforeEdit StartEdit"},
        {"Esc closes the editor without storing",
         [](GridEventsTest& t) {
             // UserStartEdit opens the editor without a key, hence no KeyDown at the front. Escape
             // passes through KeyDownEdit but skips ValidateEdit, CellChanged and AfterEdit, which
             // belong to a commit.
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.grid.UserStartEdit();
             t.grid.UserChangeEdit("x");
             t.Key(ui::key::Escape);
         },
         "BeforeEdit StartEdit ChangeEdit KeyDownEdit"},
        {"BeforeEdit refuses", [](GridEventsTest& t) {
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.cancelBeforeEdit = true;
             t.Key(ui::key::F2);
         },
         "KeyDown BeforeEdit"},
        {"ValidateEdit keeps the editor open",
         [](GridEventsTest& t) {
             // Return gets as far as ValidateEdit. The refusal there holds back both CellChanged
             // and AfterEdit, so nothing has been stored.
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.grid.UserStartEdit(std::string("9"));
             t.cancelValidate = true;
             t.Key(ui::key::Return);
         },
         "BeforeEdit StartEdit KeyDownEdit ValidateEdit"},
        {"a click elsewhere ends the edit first",
         [](GridEventsTest& t) {
             // MouseDown comes first, then the commit of the old cell (1, 1), and only then the
             // move to (2, 1). A handler for the move can therefore rely on the edited text being
             // stored already.
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.grid.UserStartEdit(std::string("9"));
             t.grid.UserClickCell(2, 1);
         },
         "BeforeEdit StartEdit MouseDown ValidateEdit CellChanged AfterEdit " + change + " MouseUp Click"},
        {"double-click with KeyboardMouse",
         [](GridEventsTest& t) {
             // The first click runs in full, then DblClick opens the editor, and the second
             // release comes last, after StartEdit. The second press is told as DblClick, so there
             // is one MouseDown but two MouseUp.
             t.grid.SetEditable(ui::GridEditable::KeyboardMouse);
             t.grid.UserDblClickCell(1, 1);
         },
         "MouseDown MouseUp Click DblClick BeforeEdit StartEdit MouseUp"},
        {"ellipsis button",
         [](GridEventsTest& t) {
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             // The list "..." makes the cell show a button instead of a drop-down. Pressing it
             // logs CellButtonClick and does not commit the edit.
             t.grid.SetColComboList(1, "...");
             t.grid.UserStartEdit();
             t.grid.UserCellButtonClick();
         },
         "BeforeEdit StartEdit CellButtonClick"},
        {"drop-down list item",
         [](GridEventsTest& t) {
             t.grid.SetEditable(ui::GridEditable::Keyboard);
             t.grid.SetColComboList(1, "甲|乙|丙");
             t.grid.UserStartEdit();
             t.grid.UserComboDropDown();
             // Choosing an item commits by itself, with no Return needed: the text changes, the
             // list closes, and then validation and storing follow.
             t.grid.UserChooseComboItem(1);
         },
         "BeforeEdit StartEdit ComboDropDown ChangeEdit ComboCloseUp ValidateEdit CellChanged AfterEdit"},
        {"Row set by code", [](GridEventsTest& t) { t.grid.SetRow(4); }, change},
        {"selection extended by code", [](GridEventsTest& t) { t.grid.SetRowSel(3); },
         "BeforeSelChange SelChange AfterSelChange"},
        {"TopRow set by code",
         [](GridEventsTest& t) {
             t.grid.Move(0, 0, 8000, 600);  // room for the head row and one row
             // Scrolling leaves the current cell alone, so only the scroll pair is logged.
             t.grid.SetTopRow(3);
         },
         "BeforeScroll AfterScroll"},
        // Scrolled while the view was small; the binding then reports a view in which every row
        // fits: the grid scrolls back to its first row, so that no room stays below the last.
        {"client grown after a scroll",
         [](GridEventsTest& t) {
             // At 240 a row, 480 holds the head row and one more. The later 4000 holds all six
             // rows, which need 1440. The top row is pushed into the same log, so its value is
             // checked at its place between the events: 4 after the first step, 1 after the
             // second.
             t.grid.SetClientSize(8000, 480);
             t.grid.SetTopRow(4);
             t.log.push_back(std::to_string(t.grid.TopRow()));
             t.grid.SetClientSize(8000, 4000);
             t.log.push_back(std::to_string(t.grid.TopRow()));
         },
         "BeforeScroll AfterScroll 4 BeforeScroll AfterScroll 1"},
        {"client grown but still scrolled within it",
         [](GridEventsTest& t) {
             t.grid.SetClientSize(8000, 480);
             // Rows 3, 4 and 5 fill the three places below the head row at 960, which makes 3 the
             // last top row. Since 2 lies within that limit, the growth must not scroll and no
             // second pair of scroll events appears.
             t.grid.SetTopRow(2);
             t.grid.SetClientSize(8000, 960);  // the head row and three rows: 3 is the last top row
             t.log.push_back(std::to_string(t.grid.TopRow()));
         },
         "BeforeScroll AfterScroll 2"},
    };
    for (const Case& c : cases) {
        // Adds the action to any failure message, since all cases share the one EXPECT_EQ below.
        SCOPED_TRACE(c.action);
        // A fresh grid state for every case.
        grid.EndEdit(true);
        // Cell texts are not put back between cases: (1, 1) starts as "11", becomes "12" in the F2
        // case and "9" when a click ends the edit. A new case that expects CellChanged should
        // store a text the cell does not hold yet.
        grid.Move(0, 0, 8000, 4000);
        grid.SetEditable(ui::GridEditable::None);
        // Column 1 is the only column whose list the cases change. A case that sets another
        // column's list must have it put back here too.
        grid.SetColComboList(1, "");
        grid.SetRowHeight(-1, 240);
        // Cleared before the Select below, so that a refusal left on by the previous case cannot
        // block the return to (1, 1).
        cancelRowColChange = cancelBeforeEdit = cancelValidate = false;
        grid.Select(1, 1);
        grid.SetTopRow(1);
        // Must stay the last step of the reset, because the steps above can fire events of their
        // own.
        log.clear();
        c.run(*this);
        EXPECT_EQ(Join(log), c.want);
    }
}

TEST_F(GridEventsTest, EditStoresTheTextOnlyWhenCommitted) {
    grid.SetEditable(ui::GridEditable::Keyboard);
    ASSERT_TRUE(grid.UserStartEdit());
    // Without a starting text the editor takes the cell's own; with one, as in the "7" below, that
    // text replaces it.
    EXPECT_EQ(grid.EditText(), "11");
    grid.UserChangeEdit("new");
    EXPECT_EQ(grid.TextMatrix(1, 1), "11");  // not yet
    grid.UserCancelEdit();
    EXPECT_EQ(grid.TextMatrix(1, 1), "11");
    ASSERT_TRUE(grid.UserStartEdit(std::string("7")));
    EXPECT_EQ(grid.EditText(), "7");
    EXPECT_TRUE(grid.UserCommitEdit());
    EXPECT_EQ(grid.TextMatrix(1, 1), "7");
    EXPECT_FALSE(grid.Editing());
    // Fixed cells and a grid that is not editable do not open the editor.
    grid.Select(0, 1);
    // Editing is still allowed by Keyboard mode here, so the refusal can only come from row 0
    // being a head row.
    EXPECT_FALSE(grid.UserStartEdit());
    // An ordinary cell is selected first, so that the grid's edit mode alone accounts for the
    // refusal below.
    grid.Select(2, 2);
    grid.SetEditable(ui::GridEditable::None);
    EXPECT_FALSE(grid.UserStartEdit());
    EXPECT_TRUE(grid.EditCell());  // code may still open it
}

// What the editor holds and where its caret stands, by the key that opened it; a committed edit
// that nobody typed into keeps the cell's text.
TEST_F(GridEventsTest, TheKeyThatOpensTheEditorDecidesItsTextAndCaret) {
    struct Case {
        const char* what;
        std::function<void(GridEventsTest&)> open;
        std::string text;
        // Counted in characters, not bytes: "路基" has two, so start 2 with length 0 is a caret at
        // the end, and start 0 with length 2 selects the whole text.
        int selStart, selLength;
    };
    // Builds an opener for one character. The capture is const inside the lambda, so a local copy
    // is made for a call whose handlers may alter the character.
    const auto press = [](int character) {
        return [character](GridEventsTest& t) {
            int ch = character;
            t.grid.UserKeyPress(ch);
        };
    };
    const Case cases[] = {
        {"F2", [](GridEventsTest& t) { t.Key(ui::key::F2); }, "路基", 2, 0},
        {"Space", press(' '), "路基", 2, 0},
        {"Enter", [](GridEventsTest& t) { t.Key(ui::key::Return); }, "路基", 0, 2},
        {"a typed character", press('x'), "x", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.SetEditable(ui::GridEditable::Keyboard);
        // Written again in each round because a round may commit another text, as the typed "x"
        // does.
        grid.SetTextMatrix(1, 1, "路基");
        grid.Select(1, 1);
        c.open(*this);
        // Stops the test if no editor opened, since the checks on its text and caret would then
        // say nothing about the key.
        ASSERT_TRUE(grid.Editing());
        EXPECT_EQ(grid.EditText(), c.text);
        EXPECT_EQ(grid.EditSelStart(), c.selStart);
        EXPECT_EQ(grid.EditSelLength(), c.selLength);
        // Nothing is typed after opening, so the commit stores what the key put there: "路基" for
        // the first three cases, "x" for the last.
        EXPECT_TRUE(grid.UserCommitEdit());
        EXPECT_EQ(grid.TextMatrix(1, 1), c.text);
    }
    // Space on a check box toggles it and opens no editor; on a grid that is not editable it does nothing.
    grid.SetTextMatrix(1, 1, "路基");
    // The grid is still in Keyboard mode from the loop, where Space would open an editor on a
    // plain cell. The check box is what makes the difference.
    grid.SetCellChecked({1, 1}, ui::CellCheck::Unchecked);
    int space = ' ';
    grid.UserKeyPress(space);
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.CellChecked(1, 1), ui::CellCheck::Checked);
    EXPECT_EQ(grid.TextMatrix(1, 1), "路基");
    grid.Select(2, 2);
    grid.SetEditable(ui::GridEditable::None);
    // Set again because KeyPress receives the character by reference and could have changed it in
    // the call above.
    space = ' ';
    grid.UserKeyPress(space);
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.TextMatrix(2, 2), "22");
}

// Adds the lists from weakest to strongest and asks after each step: the column's gives way to the
// grid's, and the grid's to the cell's. Cell (2, 2) has no list of its own and so still gets the
// grid's.
TEST_F(GridEventsTest, ComboListOfTheCellComesBeforeGridAndColumn) {
    grid.SetColComboList(2, "c1|c2");
    EXPECT_EQ(grid.ComboListFor(1, 2), "c1|c2");
    grid.SetComboList("g1|g2");
    EXPECT_EQ(grid.ComboListFor(1, 2), "g1|g2");
    grid.SetCellComboList({1, 2}, "...");
    EXPECT_EQ(grid.ComboListFor(1, 2), "...");
    EXPECT_EQ(grid.ComboListFor(2, 2), "g1|g2");
    // The leading bar marks the list as one that also takes typed text and adds no empty item. The
    // "#1;" and "#2;" prefixes are stripped from the items.
    EXPECT_EQ(ui::Grid::ComboItems("|#1;甲|#2;乙"), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_TRUE(ui::Grid::ComboIsEditable("|a|b"));
    EXPECT_TRUE(ui::Grid::ComboItems("...").empty());
}

TEST_F(GridEventsTest, HeaderClickSelectsTheColumnAndShiftClickExtends) {
    grid.UserClickCell(0, 2);
    // The range reads first row, first column, last row, last column. It starts at row 1, so the
    // clicked head row is not part of the selection.
    EXPECT_EQ(grid.Selection(), (ui::CellRange{1, 2, 5, 2}));
    grid.UserClickCell(2, 1);
    grid.UserClickCell(4, 3, ui::LeftButton, ui::ShiftMask);
    // The Shift click moves the far corner only; the current cell stays at the anchor (2, 1).
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Selection(), (ui::CellRange{2, 1, 4, 3}));
    grid.SetSelectionMode(ui::SelectionMode::ListBox);
    grid.UserClickCell(1, 1);
    // In ListBox mode Ctrl adds row 3 to the chosen rows and keeps row 1. The plain click further
    // down drops the others and leaves row 3 alone.
    grid.UserClickCell(3, 1, ui::LeftButton, ui::CtrlMask);
    EXPECT_EQ(grid.SelectedRows(), (std::vector<int>{1, 3}));
    grid.UserClickCell(3, 1);
    EXPECT_EQ(grid.SelectedRows(), (std::vector<int>{3}));
}

TEST_F(GridEventsTest, MouseRowAndColFollowThePointer) {
    // The caller names the cell along with the position, and MouseRow and MouseCol return that
    // cell. RowAt and ColAt below work from the sizes instead.
    grid.UserMouseMove(0, 0, 100, 100, 3, 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);
    grid.SetColWidth(-1, 1000);
    grid.SetRowHeight(-1, 300);
    EXPECT_EQ(grid.RowAt(650), 2);  // head 0..300, row 1 300..600, row 2 600..900
    // Column 0 spans 0 to 1000 and column 1 spans 1000 to 2000, so 1500 falls in column 1.
    EXPECT_EQ(grid.ColAt(1500), 1);
}

// Counts what the binding hears.
struct CountingObserver : ui::GridObserver {
    int cells = 0, inserted = 0, removed = 0, layout = 0, current = 0, edit = 0, reset = 0;
    void CellsChanged(const ui::CellRange&) override { ++cells; }
    void RowsInserted(int, int) override { ++inserted; }
    void RowsRemoved(int, int) override { ++removed; }
    void LayoutChanged() override { ++layout; }
    void CurrentChanged() override { ++current; }
    void EditStateChanged() override { ++edit; }
    void Reset() override { ++reset; }
    // The sum lets a test show that nothing else was heard: a counter of 1 together with All() of
    // 1 means that one notice and no other kind. A new counter has to be added here as well.
    int All() const { return cells + inserted + removed + layout + current + edit + reset; }
};

TEST_F(GridEventsTest, BatchSendsOneResetInsteadOfANoticePerCell) {
    CountingObserver seen;
    // The grid outlives this local observer, so the test detaches it with nullptr before it ends.
    grid.SetObserver(&seen);
    grid.SetTextMatrix(1, 1, "a");
    grid.SetTextMatrix(1, 2, "b");
    grid.SetTextMatrix(1, 2, "b");  // unchanged: no notice
    EXPECT_EQ(seen.cells, 2);

    // Zeroes the counters in place. The object keeps its address, so the grid goes on reporting to
    // it.
    seen = CountingObserver{};
    {
        ui::GridBatch batch(grid);
        for (int r = 1; r < 6; ++r) grid.SetTextMatrix(r, 3, "x");
        grid.InsertRows(2, 2);
        grid.SetCellBackColor({1, 1, 3, 3}, ui::colour::Red);
        {
            // Batches nest: closing this inner one sends nothing, which the count below checks
            // while the outer one is still open.
            ui::GridBatch inner(grid);
            grid.SetRowHeight(1, 500);
        }
        EXPECT_EQ(seen.All(), 0) << "nothing while the batch is open";
    }
    // The reset is sent when the outer batch goes out of scope, and it stands for the texts, the
    // new rows, the colour and the height together.
    EXPECT_EQ(seen.reset, 1);
    EXPECT_EQ(seen.All(), 1);

    seen = CountingObserver{};
    { ui::GridBatch idle(grid); }
    EXPECT_EQ(seen.All(), 0) << "a batch that changed nothing says nothing";

    seen = CountingObserver{};
    grid.SetEditable(ui::GridEditable::Keyboard);
    {
        ui::GridBatch batch(grid);
        grid.EditCell();  // the editor must open even inside a batch
    }
    // Checks the edit notice alone, not All(): a batch must not fold the opening of the editor
    // into its reset.
    EXPECT_EQ(seen.edit, 1);
    grid.SetObserver(nullptr);
}

// One row's new height is told as that row's: a view then sizes that row and not every row of the
// sheet. An observer that does not ask hears a layout change, and a batch still says it once.
TEST_F(GridEventsTest, OneRowsHeightIsToldAsThatRows) {
    struct RowHeights : CountingObserver {
        std::vector<int> rows;
        // Records the row without calling the base version, which is what would turn the notice
        // into a layout change. These notices are not part of All(), so it stays 0 while single
        // rows change.
        void RowHeightChanged(int row) override { rows.push_back(row); }
    };
    RowHeights heard;
    grid.SetObserver(&heard);
    grid.SetRowHeight(2, 450);
    grid.SetRowHeight(2, 450);  // unchanged: no notice
    grid.SetRowHeight(1, -1);   // the default already: no notice
    grid.SetRowHeight(3, 600);
    EXPECT_EQ(heard.rows, (std::vector<int>{2, 3}));
    EXPECT_EQ(heard.All(), 0);
    grid.SetRowHeight(-1, 300);  // every row: a layout change
    EXPECT_EQ(heard.layout, 1);
    {
        ui::GridBatch batch(grid);
        grid.SetRowHeight(2, 900);
    }
    // The height set in the batch adds no row to the list; the reset covers it.
    EXPECT_EQ(heard.rows.size(), 2u);
    EXPECT_EQ(heard.reset, 1);
    EXPECT_EQ(grid.RowHeight(2), 900);

    CountingObserver plain;
    grid.SetObserver(&plain);
    // Row 2 stands at 900 after the batch, so this is a real change, and the observer without a
    // RowHeightChanged of its own hears it as a layout change.
    grid.SetRowHeight(2, 450);
    EXPECT_EQ(plain.layout, 1);
    EXPECT_EQ(plain.All(), 1);
    grid.SetObserver(nullptr);
}

}  // namespace

namespace {

// A column written from a row on: each changed cell fires CellChanged in row order, the view hears
// one notice for the rows from the first changed to the last changed, unchanged rows none; a
// text grows a row that had no texts; nothing is told when nothing changes, one reset in a batch.
TEST_F(GridEventsTest, ColumnTextsTellTheViewOnceForTheRowsThatChanged) {
    struct Ranges : CountingObserver {
        std::vector<ui::CellRange> ranges;
        // Still counts the call, because replacing the base version without that would leave All()
        // too low.
        void CellsChanged(const ui::CellRange& range) override {
            ++cells;
            ranges.push_back(range);
        }
    };
    grid.SetRows(8);  // rows 6 and 7 have no texts yet
    std::vector<int> fired;
    // Packs the cell into one number, so (3, 1) becomes 31. This is unambiguous while columns stay
    // below 10. It replaces the fixture's handler for the rest of the test.
    grid.CellChanged = [&](int row, int col) { fired.push_back(row * 10 + col); };
    Ranges heard;
    grid.SetObserver(&heard);
    // Rows 1 and 2 keep their texts, 3 and 5 change, 4 keeps it, 6 stays empty, 7 gets a text.
    const std::vector<std::string> texts = {"", "", "11", "21", "x", "41", "y", "", "z"};
    std::vector<int> asked;
    // Starts at row 1 of column 1. The view returned points into texts, which outlives the call.
    // The index is shifted by one: row 1 reads texts[2], "11", and row 7 reads texts[8], "z".
    grid.SetColumnTexts(1, 1, [&](int row) {
        asked.push_back(row);
        return std::string_view(texts[static_cast<std::size_t>(row) + 1]);
    });
    // Each row from the start to the last is asked for once, in order, even when its text turns
    // out to be unchanged.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(fired, (std::vector<int>{31, 51, 71}));
    ASSERT_EQ(heard.ranges.size(), 1u);
    // One range from the first changed row to the last, so it also takes in rows 4 and 6, which
    // did not change and fired no CellChanged.
    EXPECT_EQ(heard.ranges[0], (ui::CellRange{3, 1, 7, 1}));
    EXPECT_EQ(heard.All(), 1);
    for (auto [row, want] : {std::pair{0, "01"}, {1, "11"}, {3, "x"}, {4, "41"}, {5, "y"}, {6, ""}, {7, "z"}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.TextMatrix(row, 1), want);
    }
    // Row 7 had no texts before. Storing one in column 1 leaves the column to its left reading as
    // empty.
    EXPECT_EQ(grid.TextMatrix(7, 0), "");

    // The same texts again: nothing changes, nothing is told.
    fired.clear();
    heard = Ranges{};
    // Starting at row 3 uses the same row-to-text mapping, so every row is offered the text it
    // already holds.
    grid.SetColumnTexts(1, 3, [&](int row) { return std::string_view(texts[static_cast<std::size_t>(row) + 1]); });
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(heard.All(), 0);
    // From past the last row: no row is asked for.
    grid.SetColumnTexts(1, 8, [&](int) -> std::string_view { ADD_FAILURE() << "asked"; return "?"; });
    EXPECT_EQ(heard.All(), 0);
    // In a batch the change is told as the batch's reset.
    {
        ui::GridBatch batch(grid);
        // Row 7 is the last row, so exactly one cell is written.
        grid.SetColumnTexts(2, 7, [](int) { return std::string_view("w"); });
        EXPECT_EQ(heard.All(), 0);
    }
    EXPECT_EQ(heard.reset, 1);
    EXPECT_EQ(heard.All(), 1);
    EXPECT_EQ(grid.TextMatrix(7, 2), "w");
    // Columns run from 0 to 3, so column 4 is an error. A start row past the end, as above, is
    // not: it just leaves nothing to do.
    EXPECT_THROW(grid.SetColumnTexts(4, 1, [](int) { return std::string_view("v"); }), base::Failure);
    grid.SetObserver(nullptr);
}

}  // namespace
