// The symbol palette "特殊符号": its buttons, what a click appends to the current cell (the norm
// name's indent in the name column only), and the menu item that shows and hides it.
#include <string>

#include "base/text.h"
#include "ui/types.h"

#include "cell_looks_fixture.h"
#include "sheet/frmcrtsfh.h"

namespace lookstest {
namespace {

using core::RowName;
using sheet::frmcrtsfh;

class PaletteApp : public LooksApp {
protected:
    frmcrtsfh palette{app};
    ui::MenuItem& item = main.Menu("cdcrtsfh");

    void Click(int row, int col, int index) {
        sheet.Select(row, col);
        palette.Command2(index).UserClicked();
    }
};

TEST_F(PaletteApp, ThirtySixButtonsInThreeRowsOfTwelve) {
    ASSERT_EQ(palette.Command2.Count(), 36);
    const char* const symbols[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ",
                                   "%", "‰", "φ", "Φ", "π", "α", "β", "γ", "δ", "θ", "Δ", "Σ",
                                   "＋", "－", "×", "÷", "㎡", "○", "●", "～", "－", "@", "cm", "℃"};
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        const ui::CommandButton& button = palette.Command2(i);
        EXPECT_EQ(button.Caption(), symbols[i]);
        EXPECT_EQ(button.Geometry(), (ui::Rect{60 + 360 * (i % 12), (i / 12) * 480 + 120, 375, 375}));
    }
    EXPECT_EQ(palette.Command1.Caption(), "Esc");
    EXPECT_EQ(palette.Command1.Geometry(), (ui::Rect{3540, 1560, 855, 375}));
    EXPECT_EQ(palette.Caption(), "特殊符号");
    EXPECT_EQ(palette.Border(), ui::BorderStyle::FixedToolWindow);
    EXPECT_TRUE(palette.KeyPreview());
}

TEST_F(PaletteApp, EveryButtonAppendsExactlyItsCaptionToTheTrimmedText) {
    const int plain = AddRowBelow(norm);
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        sheet.SetText(plain, RowName, " 路基 ");
        state.identity.ProjectModified = 0;
        Click(plain, RowName, i);
        EXPECT_EQ(sheet.Text(plain, RowName), "路基" + palette.Command2(i).Caption());
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
    EXPECT_EQ(ui.SentKeys().size(), 36u);
    EXPECT_EQ(ui.SentKeys().back(), " ");
    EXPECT_EQ(main.ActiveControl(), &sheet);
    EXPECT_EQ(sheet.Text(plain, RowName), "路基℃");
}

TEST_F(PaletteApp, OnANormRowOnlyTheNameTakesTheIndent) {
    ASSERT_EQ(state.identity.NormNameIndent, "  ");
    struct Case {
        int col;
        int button;
        const char* want;
    };
    for (Case c : {Case{RowName, 35, "  挖掘机挖装普通土℃"}, {core::RowUnit, 12, "1000m3%"},
                   {core::Quantity, 34, "2.5cm"}, {core::Remark, 28, "㎡"}}) {
        SCOPED_TRACE(c.want);
        Click(norm, c.col, c.button);
        EXPECT_EQ(sheet.Text(norm, c.col), c.want);
    }
    // Clicked again, the name keeps one indent.
    Click(norm, RowName, 0);
    EXPECT_EQ(sheet.Text(norm, RowName), "  挖掘机挖装普通土℃Ⅰ");
}

// The space the palette sends after a symbol is the user's space: it opens the cell's editor on the
// text with the symbol, the caret after it, so the text is kept, not replaced by a blank.
TEST_F(PaletteApp, TheSpaceThatFollowsOpensTheEditorOnTheTextWithTheSymbol) {
    const int plain = AddRowBelow(norm);
    struct Case {
        int col;
        const char* text;
        int button;
        const char* want;
        const char* hint;  // the editing hint of the status bar on the cell
    };
    const Case cases[] = {
        {RowName, " 路基 ", 28, "路基㎡", "编辑按空格键"},
        {core::RowUnit, "m", 28, "m㎡", "编辑按空格键"},
        {core::Quantity, "12.5", 34, "12.5cm", nullptr},  // the quantity's panel is its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        sheet.SetText(plain, c.col, c.text);
        Click(plain, c.col, c.button);
        if (c.hint != nullptr) {
            EXPECT_EQ(main.StatusBar1.Panel("stazt2").Text(), c.hint);
        }
        ASSERT_EQ(ui.SentKeys().back(), " ");
        // The keystroke reaches the sheet, which has the focus again.
        ASSERT_EQ(main.ActiveControl(), &sheet);
        int key = ui::key::Space;
        sheet.UserKeyDown(key, 0);
        int character = ' ';
        sheet.UserKeyPress(character);
        ASSERT_TRUE(sheet.Editing());
        EXPECT_EQ(sheet.EditText(), c.want);
        EXPECT_EQ(sheet.EditSelStart(), base::text::Len(c.want));
        EXPECT_EQ(sheet.EditSelLength(), 0);
        EXPECT_TRUE(sheet.UserCommitEdit());
        EXPECT_EQ(sheet.Text(plain, c.col), c.want);
    }
}

TEST_F(PaletteApp, TheNormNumberColumnIsLeftAlone) {
    Click(norm, core::NormNo, 28);
    EXPECT_EQ(sheet.Text(norm, core::NormNo), "1011001");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(ui.SentKeys().empty());
}

TEST_F(PaletteApp, TheMenuItemShowsAndHidesThePaletteWithItsCheckMark) {
    EXPECT_TRUE(app.Commands().Available(core::Command::cdcrtsfh_Click));
    Run(core::Command::cdcrtsfh_Click);
    ASSERT_EQ(ui.TopmostForms().size(), 1u);
    EXPECT_EQ(ui.TopmostForms()[0], "frmcrtsfh");
    EXPECT_TRUE(item.Checked());
    // The palette the program keeps, not this test's own.
    EXPECT_FALSE(palette.Visible());

    Run(core::Command::cdcrtsfh_Click);
    EXPECT_FALSE(item.Checked());
    EXPECT_EQ(ui.ShownForms().size(), 1u);
    Run(core::Command::cdcrtsfh_Click);
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(ui.ShownForms().size(), 2u);
}

TEST_F(PaletteApp, EveryWayOfClosingUnchecksTheMenuItem) {
    struct Case {
        const char* what;
        void (*close)(frmcrtsfh&);
    };
    const Case cases[] = {
        {"the Esc key", [](frmcrtsfh& p) { int k = ui::key::Escape; p.Command2(3).UserKeyPress(k); }},
        {"the Enter key", [](frmcrtsfh& p) { int k = ui::key::Return; p.Command2(3).UserKeyPress(k); }},
        {"the Esc button", [](frmcrtsfh& p) { p.Command1.UserClicked(); }},
        {"the close box", [](frmcrtsfh& p) { p.UserClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Show(palette, true);
        item.SetChecked(true);
        EXPECT_EQ(palette.Width(), 4500);
        EXPECT_EQ(palette.Height(), 2325);
        c.close(palette);
        EXPECT_FALSE(palette.Loaded());
        EXPECT_FALSE(item.Checked());
    }
}

}  // namespace
}  // namespace lookstest
