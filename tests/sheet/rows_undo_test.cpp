#include <string>

#include "rows_fixture.h"
#include "sheet/row_insert_delete.h"
#include "sheet/undo_ring.h"
#include "ui/menu.h"

namespace rowstest {
namespace {

using core::RowId;
using core::RowName;

class UndoRings : public RowsApp {
protected:
    // A budget with user rows of ids 51, 52, ... at rows 2..count+1 in order, named "r<id>".
    void Budget(int count) {
        NewProject(1);
        for (int i = 0; i < count; ++i) {
            sheet.SetRow(1 + i);
            ASSERT_TRUE(sheet::Chrh(app));
            sheet.SetText(2 + i, RowName, "r" + Id(2 + i));
        }
    }
    bool UndoOn() const { return w.Menu("cdchex").Enabled(); }
    bool RedoOn() const { return w.Menu("cdhuif").Enabled(); }
};

TEST_F(UndoRings, ElevenDeletionsKeepTheNewestTen) {
    Budget(12);
    const std::string before = Ids(2, 13);
    for (int i = 0; i < 11; ++i) {
        sheet.SetRow(2);
        ASSERT_TRUE(sheet::Shchh(app));
    }
    EXPECT_EQ(Ids(2, 2), "62");
    EXPECT_TRUE(UndoOn());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        sheet::Subchex(app);
        EXPECT_EQ(sheet.Row(), 1);
    }
    EXPECT_FALSE(UndoOn());
    EXPECT_TRUE(RedoOn());
    // The oldest deletion (id 51) is lost; the others stand again in their order with their names.
    EXPECT_EQ(Ids(2, 12), "52,53,54,55,56,57,58,59,60,61,62");
    EXPECT_EQ(sheet.Text(2, RowName), "r52");
    const int rows = sheet.Rows();
    sheet::Subchex(app);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(UndoRings, UndoRedoUndoRestoresTheSameRowAtTheSamePlace) {
    Budget(6);
    sheet.SetRow(5);
    ASSERT_TRUE(sheet::Shchh(app));  // id 54 from row 5
    sheet.SetRow(3);
    ASSERT_TRUE(sheet::Shchh(app));  // id 52 from row 3
    sheet::Subchex(app);
    sheet::Subchex(app);
    const std::string whole = Ids(1, sheet.Rows() - 1);
    EXPECT_EQ(Ids(2, 7), "51,52,53,54,55,56");
    sheet::Subhuif(app);  // the row of 54, undone last, goes again
    EXPECT_EQ(Ids(2, 6), "51,52,53,55,56");
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_TRUE(RedoOn());
    sheet::Subchex(app);
    EXPECT_EQ(Ids(1, sheet.Rows() - 1), whole);
}

TEST_F(UndoRings, RedoDeletesOnlyTheRestoredRow) {
    Budget(5);
    sheet.SetRow(6);
    ASSERT_TRUE(sheet::Shchh(app));  // id 55, left in the undo ring so that the redo entry stays
    sheet.SetRow(4);
    ASSERT_TRUE(sheet::Shchh(app));  // id 53 from row 4
    sheet::Subchex(app);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));  // id 51; the restored row moves up to row 3
    sheet::Subhuif(app);
    EXPECT_EQ(Ids(2, 3), "52,54");
    EXPECT_EQ(sheet.Row(), 3);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(UndoRings, InsertionEmptiesBothRingsAndUndoInsertionKeepsThem) {
    Budget(4);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    sheet::Subchex(app);
    EXPECT_TRUE(UndoOn());
    EXPECT_TRUE(RedoOn());
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(RedoOn());
    EXPECT_EQ(sheet::TopUndoSlot(state), 0);
    EXPECT_EQ(sheet::TopRedoSlot(state), 0);
    const int rows = sheet.Rows();
    sheet::Subhuif(app);
    sheet::Subchex(app);
    EXPECT_EQ(sheet.Rows(), rows);
}

TEST_F(UndoRings, RedoRingSurvivesWhileUndoRemainsAndEmptiesAfter) {
    Budget(5);
    for (int i = 0; i < 2; ++i) {
        sheet.SetRow(2);
        ASSERT_TRUE(sheet::Shchh(app));
    }
    sheet::Subchex(app);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));  // the undo ring still held one
    EXPECT_EQ(sheet::TopRedoSlot(state), 1);
    sheet::Subchex(app);
    sheet::Subchex(app);
    EXPECT_EQ(sheet::TopUndoSlot(state), 0);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    EXPECT_EQ(sheet::TopRedoSlot(state), 0);
    EXPECT_FALSE(RedoOn());
}

TEST_F(UndoRings, RestoredNormRowGetsTheIndentAndItsLevelLooks) {
    Budget(1);
    sheet.SetText(2, core::NormNo, "1010001");
    sheet.SetText(2, RowName, "  人工挖土方 ");
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    sheet::Subchex(app);
    EXPECT_EQ(sheet.Text(2, RowName), state.identity.NormNameIndent + "人工挖土方");
    EXPECT_EQ(Id(2), "51");
    EXPECT_EQ(sheet.CellForeColor(2, 0), static_cast<ui::Colour>(state.display.Level4Color));
}

TEST_F(UndoRings, ARowWithoutAnIdentifierComesBackWithoutOneAndRedoTakesItAgain) {
    // Rows of older projects may carry no RowId; the undo gives the row back as it stood, not with
    // the identifier the re-insertion made for it.
    Budget(3);
    sheet.SetText(3, RowId, "");
    sheet.SetText(3, core::Remark, "旧行");
    sheet.SetRow(3);
    ASSERT_TRUE(sheet::Shchh(app));
    sheet::Subchex(app);
    EXPECT_EQ(Id(3), "");
    EXPECT_EQ(sheet.Text(3, RowName), "r52");
    EXPECT_EQ(sheet.Text(3, core::Remark), "旧行");
    EXPECT_EQ(Ids(2, 4), "51,,53");
    const int rows = sheet.Rows();
    sheet::Subhuif(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Rows(), rows - 1);
    EXPECT_EQ(Ids(2, 3), "51,53");
}

TEST_F(UndoRings, TheFirstRowOfAFreeTableComesBackAtTheTop) {
    NewProject(88);
    const std::string first = Id(1);
    sheet.SetText(1, RowName, "首行");
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Shchh(app));
    sheet::Subchex(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Id(1), first);
    EXPECT_EQ(sheet.Text(1, RowName), "首行");
    EXPECT_EQ(sheet.Row(), 0);
}

TEST_F(UndoRings, UndoInTreeFormChangesNothing) {
    Budget(2);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    w.TreeView4.SetVisible(true);
    const int rows = sheet.Rows();
    ui.ExpectExactMessage("请转换到表格状态下插入行。");
    sheet::Subchex(app);
    ui.VerifyAndClear();
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(sheet::TopUndoSlot(state), 1);
}

}  // namespace
}  // namespace rowstest
