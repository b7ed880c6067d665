// Cell notes: the menu item that creates one, the popup that shows, edits and writes it back, and
// a saved note read back from the project file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cell_looks_fixture.h"
#include "core/project_file_commands.h"
#include "sheet/frmFlexNote.h"

namespace lookstest {
namespace {

using core::RowName;

// Checks a cell note from its creation to its reading back: the note is the cell's data text, with
// a picture as its mark, and an empty text can still be a note. The popup gets the text in
// txtNote, sizes itself to it and writes it back when it loses the activation, with separators
// turned into enumeration commas; Esc closes it without writing. Tests reach it in two ways: by
// sheet mouse moves, which show it through the program, and by Open, which works the popup member
// directly. ProjectModified is set back to 0 where a test must tell which step marks the project.
TEST(SavedNoteText, SeparatorsOfTheProjectFileBecomeEnumerationCommas) {
    // Replacement is one for one and drops nothing: three separators in a row give three commas,
    // and one at the end stays as a comma.
    for (auto [typed, want] : {std::pair{"甲,乙", "甲、乙"}, {"甲，乙", "甲、乙"}, {"a|b|", "a、b、"},
                               {",，|", "、、、"}, {"挖方按天然密实方计", "挖方按天然密实方计"}, {"", ""}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(sheet::SavedNoteText(typed), want);
    }
}

class NotesApp : public LooksApp {
protected:
    sheet::frmFlexNote popup{app};

    // As the sheet's mouse move opens it: the note into txtNote, then ShowNote.
    void Open(int row, int col) {
        popup.txtNote.SetText(sheet.CellData(row, col));
        popup.ShowNote(sheet, row, col);
    }
    // The last key of the typing as a character, then the box's text.
    void Type(const std::string& text) {
        // The key press is what marks the project; UserTyped then gives the box its whole new
        // text, not an addition to the old one.
        int key = 'x';
        popup.txtNote.UserKeyPress(key);
        popup.txtNote.UserTyped(text);
    }
    // The expected size is the text measured in the sheet's font plus a margin: a text 1200 twips
    // wide needs a popup of 1500.
    ui::Twips NoteWidth(const std::string& text) { return ui.MeasureText(sheet.GetFont(), text).width + 300; }
    ui::Twips NoteHeight(const std::string& text) { return ui.MeasureText(sheet.GetFont(), text).height + 150; }
};

TEST_F(NotesApp, RestingThePointerOnANotedCellShowsItsNote) {
    sheet.SetCellDataText({norm, RowName}, "按设计图纸计量");
    // The pointer first rests on a cell without a note, so the popup seen later is due to the
    // note. That note has no picture: the data decides, not the mark.
    sheet.UserMouseMove(0, 0, 0, 0, heading, RowName);
    EXPECT_TRUE(ui.ShownForms().empty());
    sheet.UserMouseMove(0, 0, 0, 0, norm, RowName);
    ASSERT_EQ(ui.ShownForms(), std::vector<std::string>{"frmFlexNote"});
    EXPECT_EQ(main.NoteCell.NoteRow, norm);
    EXPECT_EQ(main.NoteCell.NoteCol, RowName);
    // Moving within the cell keeps the one popup.
    sheet.UserMouseMove(0, 0, 0, 0, norm, RowName);
    EXPECT_EQ(ui.ShownForms().size(), 1u);
}

TEST_F(NotesApp, ANoteJustMadeByTheMenuItemOpensUnderThePointer) {
    // Its text is empty, but it is a note: the popup is where the user writes it.
    sheet.Select(norm, RowName);
    Run(core::Command::cdcrpzh_Click);
    sheet.UserMouseMove(0, 0, 0, 0, norm, RowName);
    EXPECT_EQ(ui.ShownForms(), std::vector<std::string>{"frmFlexNote"});
    EXPECT_EQ(main.NoteCell.NoteRow, norm);
    EXPECT_EQ(main.NoteCell.NoteCol, RowName);
}

TEST_F(NotesApp, InsertNoteGivesTheCurrentCellAnEmptyMarkedNoteOnce) {
    sheet.Select(norm, RowName);
    Run(core::Command::cdcrpzh_Click);
    // CellData gives an empty string here, so CellHasData is what tells an empty note from no
    // note.
    EXPECT_TRUE(sheet.CellHasData(norm, RowName));
    EXPECT_EQ(sheet.CellData(norm, RowName), "");
    EXPECT_EQ(sheet.CellPicture(norm, RowName), main.imgNote.GetPicture());
    EXPECT_EQ(sheet.CellPictureAlignment(norm, RowName), ui::PictureAlign::RightTop);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // A cell that has a note keeps it as it is.
    sheet.SetCellDataText({norm, RowName}, "已有批注");
    // LeftTop serves as a trace: a command that set the mark again would put it back to RightTop.
    sheet.SetCellPictureAlignment({norm, RowName}, ui::PictureAlign::LeftTop);
    state.identity.ProjectModified = 0;
    Run(core::Command::cdcrpzh_Click);
    EXPECT_EQ(sheet.CellData(norm, RowName), "已有批注");
    EXPECT_EQ(sheet.CellPictureAlignment(norm, RowName), ui::PictureAlign::LeftTop);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(NotesApp, PopupStandsBesideItsCellAndIsAsLargeAsItsText) {
    // With the main window away from the screen's corner, a position that leaves out its Left or
    // Top fails.
    main.Move(1500, 900, 12000, 9000);
    const std::string note = "挖方按天然密实方计";
    struct Case {
        const char* what;
        bool marked;
    };
    for (Case c : {Case{"a marked cell: right of the cell", true}, Case{"no mark: from the cell's middle", false}}) {
        SCOPED_TRACE(c.what);
        sheet.SetCellDataText({norm, core::RowUnit}, note);
        // Both cases use one cell, so the second has to take the first one's picture away.
        sheet.SetCellPicture({norm, core::RowUnit}, c.marked ? main.imgNote.GetPicture() : std::string());
        Open(norm, core::RowUnit);
        const ui::Rect cell = sheet.CellRect(norm, core::RowUnit);
        const ui::Twips width = sheet.ColWidth(core::RowUnit);
        // With a column 900 wide the popup stands 1000 right of the cell's left edge when marked
        // (900 + 100) and 550 when not (450 + 100).
        EXPECT_EQ(popup.Left(), 1500 + sheet.Left() + cell.left + (c.marked ? width : width / 2) + 100);
        EXPECT_EQ(popup.Top(), 900 + sheet.Top() + cell.top + 300);
        EXPECT_EQ(popup.Width(), NoteWidth(note));
        EXPECT_EQ(popup.Height(), NoteHeight(note));
        EXPECT_TRUE(popup.Visible());
        // SelStart counts characters while size() counts bytes; these nine characters take three
        // bytes each in UTF-8, so 27 / 3 = 9.
        EXPECT_EQ(popup.txtNote.SelStart(), static_cast<int>(note.size() / 3));  // caret at the end
        EXPECT_EQ(popup.txtNote.GetFont(), sheet.GetFont());
        EXPECT_EQ(popup.txtNote.Width(), popup.ScaleWidth() - 20);
        popup.UnloadForm();
    }
    EXPECT_EQ(ui.ShownForms().size(), 2u);
    EXPECT_TRUE(ui.TopmostForms().empty());
}

TEST_F(NotesApp, PopupGrowsAndShrinksWithTheTextKeepingItsCorner) {
    sheet.SetCellDataText({norm, RowName}, "短");
    Open(norm, RowName);
    const ui::Twips left = popup.Left(), top = popup.Top();
    // Grows twice, then shrinks back to the starting text; a popup that could only grow would fail
    // on the last one.
    for (std::string text : {"短批注再长一些", "短批注再长一些，还要更长", "短"}) {
        SCOPED_TRACE(text);
        popup.txtNote.UserTyped(text);
        EXPECT_EQ(popup.Width(), NoteWidth(text));
        EXPECT_EQ(popup.Height(), NoteHeight(text));
        EXPECT_EQ(popup.Left(), left);
        EXPECT_EQ(popup.Top(), top);
        EXPECT_EQ(popup.txtNote.Width(), popup.Width() - 20);
        EXPECT_EQ(popup.txtNote.Height(), popup.Height() - 20);
    }
}

TEST_F(NotesApp, DeactivationSavesTheNoteWithoutSeparatorsAndItSurvivesSaveAndOpen) {
    sheet.Select(norm, RowName);
    Run(core::Command::cdcrpzh_Click);
    // The menu item has marked the project already; cleared so that the typing is seen to do it.
    state.identity.ProjectModified = 0;
    Open(norm, RowName);
    Type("挖方,按天然|密实方，计");
    EXPECT_EQ(state.identity.ProjectModified, 1);  // a key typed as a character
    popup.UserDeactivated();
    EXPECT_FALSE(popup.Loaded());
    EXPECT_EQ(sheet.CellData(norm, RowName), "挖方、按天然、密实方、计");
    EXPECT_EQ(sheet.CellPicture(norm, RowName), main.imgNote.GetPicture());

    // Shown again, the popup carries the saved text.
    Open(norm, RowName);
    EXPECT_EQ(popup.txtNote.Text(), "挖方、按天然、密实方、计");
    popup.UnloadForm();

    const std::filesystem::path file = folder.Path() / "项目文件夹" / "批注.ggy";
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_TRUE(core::Bcdhk(app));
    core::Xjzjxm(app);
    // Without this, an old note left in the sheet could pass for one read from the file.
    ASSERT_FALSE(sheet.CellHasData(norm, RowName));
    ui.QueueOpenFile(file);
    core::Subdkwj(app);
    ASSERT_EQ(sheet.Text(norm, RowName), "  挖掘机挖装普通土");
    EXPECT_EQ(sheet.CellData(norm, RowName), "挖方、按天然、密实方、计");
    EXPECT_EQ(sheet.CellPicture(norm, RowName), main.imgNote.GetPicture());
    EXPECT_EQ(sheet.CellPictureAlignment(norm, RowName), ui::PictureAlign::RightTop);
}

TEST_F(NotesApp, AnEmptiedNoteIsRemovedWithItsMarkWhenThePopupCloses) {
    struct Case {
        const char* what;
        const char* note;
        const char* typed;
    };
    // The second pass relies on the first having removed the note, since the menu item leaves a
    // noted cell as it is.
    for (Case c : {Case{"a note emptied by the user", "旧批注", ""},
                   Case{"a note made by the menu item and left empty", nullptr, ""}}) {
        SCOPED_TRACE(c.what);
        sheet.Select(heading, RowName);
        Run(core::Command::cdcrpzh_Click);
        // With nullptr the empty note from the menu item stays; typing an empty text into it
        // alters nothing, yet its removal still counts as a change.
        if (c.note != nullptr) sheet.SetCellDataText({heading, RowName}, c.note);
        state.identity.ProjectModified = 0;
        Open(heading, RowName);
        popup.txtNote.UserTyped(c.typed);
        popup.UserDeactivated();
        EXPECT_FALSE(sheet.CellHasData(heading, RowName));
        EXPECT_EQ(sheet.CellPicture(heading, RowName), "");
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_FALSE(popup.Loaded());
    }
}

TEST_F(NotesApp, EscDiscardsTheTypingButTheProjectCountsAsChanged) {
    sheet.SetCellDataText({norm, RowName}, "旧批注");
    sheet.SetCellPicture({norm, RowName}, main.imgNote.GetPicture());
    Open(norm, RowName);
    popup.txtNote.UserTyped("旧批注，改了");
    int esc = ui::key::Escape;
    // Typed text alone does not mark the project, so the 1 expected at the end comes from the Esc
    // key press itself.
    popup.txtNote.UserKeyPress(esc);
    EXPECT_FALSE(popup.Loaded());
    popup.UserDeactivated();  // the activation leaving the closed popup saves nothing
    EXPECT_EQ(sheet.CellData(norm, RowName), "旧批注");
    EXPECT_EQ(sheet.CellPicture(norm, RowName), main.imgNote.GetPicture());
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(NotesApp, AChangeThatCameWithoutAKeyStillMarksTheProject) {
    // Text put in by the mouse (the edit box's own paste) reaches no KeyPress.
    sheet.SetCellDataText({norm, RowName}, "旧批注");
    Open(norm, RowName);
    popup.txtNote.UserTyped("贴入的批注");
    // Nothing is marked while the popup is open; the write-back on closing does it.
    EXPECT_EQ(state.identity.ProjectModified, 0);
    popup.UserDeactivated();
    EXPECT_EQ(sheet.CellData(norm, RowName), "贴入的批注");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace
}  // namespace lookstest
