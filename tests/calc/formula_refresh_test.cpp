// The formula refresh: formulas naming cells are evaluated again and rounded by their decimals
// text; a missing row leaves the refresh's own note, which a later refresh removes again.
#include <gtest/gtest.h>

#include <string>

#include "calc/formula_refresh.h"
#include "calc_fixture.h"

namespace {

using calctest::CalcApp;

// Runs calc::Subsxjss on a small sheet and checks the quantity texts, notes and pictures it leaves
// behind. SetUp cuts the sheet to its head row and lays row 52 with quantity 1.234, the value
// [52,6] reads in these tests. Tests append formula rows below it through AddRow, refresh, then
// read the cells back.
class FormulaRefresh : public CalcApp {
protected:
    void SetUp() override {
        NewProject(core::Budget);
        sheet.SetRows(1);
        source = AddRow("52", "1.234");
    }
    int AddRow(const std::string& rowId, const std::string& quantity = "", const std::string& formula = "") {
        const int r = sheet.Rows();
        sheet.SetRows(r + 1);
        sheet.SetText(r, core::RowId, rowId);
        sheet.SetText(r, core::Quantity, quantity);
        sheet.SetText(r, core::QuantityFormula, formula);
        return r;
    }
    std::string Note(int r) const { return sheet.CellData(r, core::Quantity); }
    int source = 0;
};

TEST_F(FormulaRefresh, QuantitiesFollowTheCellsTheyName) {
    struct Case {
        const char* formula;
        const char* want;
    };
    // 1.234 x 2 = 2.468 gives 2.47 at 2位, while 任意 keeps it unrounded and 7位 pads no zeros. A zero
    // result and an unclosed bracket both leave an empty text. Without a colon, 2.468 becomes 2:
    // the 2位 of the preceding refresh does not carry over.
    for (const Case& c : {Case{"[52,6]*2:2位", "2.47"}, Case{" [52,6]*2: 任意 ", "2.468"},
                          Case{"[52,6]*2:0位", "2"}, Case{"[52,6]*2:7位", "2.468"},
                          Case{"[52,6]/4.936:3位", "0.25"}, Case{"[52,6]-1.234:2位", ""},
                          Case{"([52,6]:2位", ""}, Case{"[52,6]*2", "2"}}) {
        SCOPED_TRACE(c.formula);
        // The old quantity 99 shows that even an empty result overwrites the cell.
        const int r = AddRow("60", "99", c.formula);
        calc::Subsxjss(app);
        EXPECT_EQ(sheet.Text(r, core::Quantity), c.want);
        EXPECT_EQ(Note(r), "");
        // Drops the case's row, so each refresh sees one formula only.
        sheet.SetRows(r);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FormulaRefresh, AFormulaWithoutColonRoundsAsTheOneBeforeIt) {
    const int first = AddRow("60", "", "[52,6]*2:1位");
    // 3.702 becomes 3.7 with the one decimal of the row above; at none it would be 4.
    const int second = AddRow("61", "", "[52,6]*3");
    calc::Subsxjss(app);
    EXPECT_EQ(sheet.Text(first, core::Quantity), "2.5");
    EXPECT_EQ(sheet.Text(second, core::Quantity), "3.7");
}

TEST_F(FormulaRefresh, FormulasWithoutReferenceAreLeftAlone) {
    const int r = AddRow("60", "", "2*3:2位");
    calc::Subsxjss(app);
    EXPECT_EQ(sheet.Text(r, core::Quantity), "");
}

TEST_F(FormulaRefresh, MissingRowLeavesItsOwnNoteUntilTheRowIsBack) {
    const int r = AddRow("60", "5", "[77,6]+1:2位");
    calc::Subsxjss(app);
    // The missing row counts as 0, so 0 + 1 replaces the old 5.
    EXPECT_EQ(sheet.Text(r, core::Quantity), "1");
    EXPECT_EQ(Note(r), "无效的单元格引用");
    EXPECT_EQ(sheet.CellPicture(r, core::Quantity), w.imgNoteZ.GetPicture());
    EXPECT_EQ(sheet.CellPictureAlignment(r, core::Quantity), ui::PictureAlign::LeftTop);

    AddRow("77", "4");
    calc::Subsxjss(app);
    EXPECT_EQ(sheet.Text(r, core::Quantity), "5");
    EXPECT_EQ(Note(r), "");
    EXPECT_EQ(sheet.CellPicture(r, core::Quantity), "");
}

TEST_F(FormulaRefresh, TheUsersOwnNoteStays) {
    const int r = AddRow("60", "", "[52,6]*2:2位");
    sheet.SetCellData({r, core::Quantity}, "按图纸复核");
    // The picture is the one the refresh uses itself, so only the note's text tells the two apart.
    sheet.SetCellPicture({r, core::Quantity}, w.imgNoteZ.GetPicture());
    calc::Subsxjss(app);
    EXPECT_EQ(sheet.Text(r, core::Quantity), "2.47");
    EXPECT_EQ(Note(r), "按图纸复核");
    EXPECT_EQ(sheet.CellPicture(r, core::Quantity), w.imgNoteZ.GetPicture());
}

}  // namespace
