/*
 * Checks the undo and redo of row deletions. Shchh records each deleted row in the undo ring,
 * Subchex puts the newest one back and makes it available to Subhuif, which deletes it again. The
 * rings live in the shared program state, and the two menu items are enabled according to what
 * they hold. Inserting a row, or another command that gives out RowIds, empties both rings,
 * whereas the re-insertion done by an undo must leave them standing. The order of calls matters
 * throughout, since the entries come back newest first.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/commands.h"
#include "rows_fixture.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/convert_to_bill.h"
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
            // Inserting after the row added last keeps the identifiers ascending: 51 goes to row
            // 2, 52 to row 3 and so on. Staying on row 1 would stack them in reverse.
            sheet.SetRow(1 + i);
            ASSERT_TRUE(sheet::Chrh(app));
            // The name travels with the row, so a test can tell a truly restored row from an empty
            // one that merely has the right identifier.
            sheet.SetText(2 + i, RowName, "r" + Id(2 + i));
        }
    }
    bool UndoOn() const { return w.Menu("cdchex").Enabled(); }
    bool RedoOn() const { return w.Menu("cdhuif").Enabled(); }
};

TEST_F(UndoRings, ElevenDeletionsKeepTheNewestTen) {
    Budget(12);
    const std::string before = Ids(2, 13);
    // Each deletion at row 2 takes the next identifier, 51 up to 61, and leaves 62. The eleventh
    // record pushes out the first, that of 51.
    for (int i = 0; i < 11; ++i) {
        sheet.SetRow(2);
        ASSERT_TRUE(sheet::Shchh(app));
    }
    EXPECT_EQ(Ids(2, 2), "62");
    EXPECT_TRUE(UndoOn());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        sheet::Subchex(app);
        // An undo leaves the row above the restored one current: the row returns to 2, so 1 is
        // current.
        EXPECT_EQ(sheet.Row(), 1);
    }
    EXPECT_FALSE(UndoOn());
    EXPECT_TRUE(RedoOn());
    // The oldest deletion (id 51) is lost; the others stand again in their order with their names.
    EXPECT_EQ(Ids(2, 12), "52,53,54,55,56,57,58,59,60,61,62");
    EXPECT_EQ(sheet.Text(2, RowName), "r52");
    const int rows = sheet.Rows();
    // An undo on an empty ring does nothing and says nothing.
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
    // The newest deletion comes back first: 52 at row 3, which moves the later rows down again,
    // and only then does row 5 fit for 54.
    sheet::Subchex(app);
    sheet::Subchex(app);
    // Takes in the reserved rows as well, so a row put back in the wrong part of the sheet shows
    // up in the comparison below.
    const std::string whole = Ids(1, sheet.Rows() - 1);
    EXPECT_EQ(Ids(2, 7), "51,52,53,54,55,56");
    sheet::Subhuif(app);  // the row of 54, undone last, goes again
    EXPECT_EQ(Ids(2, 6), "51,52,53,55,56");
    EXPECT_EQ(sheet.Row(), 5);
    // The deletion of 52 was undone too and still waits to be redone.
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
    // The entry was recorded at row 4, which now holds 54, while 53 stands at row 3. The redo has
    // to find the row itself and not trust the recorded place.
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
    // One undo out of two deletions leaves an entry in each ring. It inserts a row as well, yet
    // must not empty them.
    sheet::Subchex(app);
    EXPECT_TRUE(UndoOn());
    EXPECT_TRUE(RedoOn());
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(RedoOn());
    // Slot 0 means that the ring is empty; the first entry sits in slot 1.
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
    // A new deletion does not drop the redo entries as long as the undo ring holds something.
    EXPECT_EQ(sheet::TopRedoSlot(state), 1);
    sheet::Subchex(app);
    sheet::Subchex(app);
    EXPECT_EQ(sheet::TopUndoSlot(state), 0);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    // This deletion met an empty undo ring, and that is the case in which the redo entries are
    // dropped.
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
    // A row with a norm number gets its name trimmed and the norm indent put in front, so the
    // blanks typed around it do not come back.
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
    // The empty place between the commas is the restored row: its RowId is blank again although
    // the re-insertion had to make one.
    EXPECT_EQ(Ids(2, 4), "51,,53");
    const int rows = sheet.Rows();
    // There is no identifier to search by, so the redo must recognise the row in another way; the
    // neighbours 51 and 53 have to survive.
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
    // Nothing but the heading stands above the restored row, so the current row becomes 0.
    EXPECT_EQ(sheet.Row(), 0);
}

TEST_F(UndoRings, UndoInTreeFormChangesNothing) {
    Budget(2);
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    w.TreeView4.SetVisible(true);
    const int rows = sheet.Rows();
    // The same text Chrh gives in tree form, though it is an undo that was asked for.
    ui.ExpectExactMessage("请转换到表格状态下插入行。");
    sheet::Subchex(app);
    ui.VerifyAndClear();
    EXPECT_EQ(sheet.Rows(), rows);
    // A refused undo must not use up its entry, or the deleted row would be lost for good.
    EXPECT_EQ(sheet::TopUndoSlot(state), 1);
}

// Every command that gives rows identifiers outside the row insertion empties both rings, so that
// no undo brings back an identifier another row now carries: a deletion, the command, an undo.
TEST_F(UndoRings, CommandsThatGiveOutRowIdsForgetTheDeletions) {
    sheet::BindSheetEditing(app);  // the commands as the program runs them
    const auto withUserRows = [this](std::int16_t kind, int count) {
        NewProject(kind);
        // Below the first part, or below the last chapter of a bill.
        const int after = kind == core::BillOfQuantities ? 7 : 1;
        for (int i = 0; i < count; ++i) {
            sheet.SetRow(after + i);
            ASSERT_TRUE(sheet::Chrh(app));
        }
    };
    // Searches by RowId because the rows shift with every change. A failed assertion leaves the
    // lambda and not the test, so the loop below checks again that a deletion was recorded.
    const auto deleteRowOf = [this](const std::string& id) {
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (Id(row) != id) continue;
            sheet.SetRow(row);
            ASSERT_TRUE(sheet::Shchh(app));
            return;
        }
        FAIL() << "no row of RowId " << id;
    };
    // Writes the list in code page 936 with CRLF line ends and queues it as the answer to the next
    // file question. The stream closes when the lambda returns, so the file is complete before the
    // command opens it.
    const auto queueList = [this](const std::vector<std::string>& lines) {
        const std::filesystem::path file = folder.Path() / "清单.txt";
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << base::EncodeCp936(line) << "\r\n";
        ui.QueueOpenFile(file);
    };
    // Preparing and running are kept apart so that the recorded deletion can be confirmed between
    // them.
    struct Case {
        const char* command;
        std::function<void()> prepare;  // a sheet with a deletion recorded
        std::function<void()> run;
    };
    const Case cases[] = {
        {"修复错误行",
         [&] {
             // Deleting 62 leaves 61 as the largest, so an identifier counted on from it would be
             // 62 again, the very one the undo ring holds. The blanked 55 gives the repair a row
             // to number.
             withUserRows(core::Budget, 12);  // 51 .. 62
             deleteRowOf("62");
             for (int row = 1; row < sheet.Rows(); ++row)
                 if (Id(row) == "55") sheet.SetText(row, RowId, "");
         },
         [&] { app.Commands().Run(core::Command::RepairRowIds); }},
        {"清单行粘贴",
         [&] {
             withUserRows(core::BillOfQuantities, 2);  // 51, 52
             deleteRowOf("52");
         },
         [&] {
             ui.SetClipboard("203-1\t挖土方\tm3\t1200\r\n");
             sheet.Select(2, RowName);
             app.Commands().Run(core::Command::Subqdhcr);
         }},
        {"转换为清单",
         [&] {
             withUserRows(core::Budget, 3);  // 51, 52, 53
             deleteRowOf("53");
         },
         [&] {
             // The answer is queued first because the conversion asks its question during the
             // call.
             ui.QueueAnswer(ui::MsgAnswer::Yes);
             sheet::ConvertToBill(app);
         }},
        {"清单格式2",
         [&] {
             withUserRows(core::BillOfQuantities, 1);  // 51; two deletions leave 16 rows, so no new bill is made
             deleteRowOf("51");
             deleteRowOf("37");
         },
         [&] {
             queueList({"203-1,挖土方,m3,1200", "203-2,填土方,m3,800"});
             app.Commands().Run(core::Command::menuqdgs2_Click);
         }},
        {"清单格式1 (through the row insertion)",
         [&] {
             withUserRows(core::BillOfQuantities, 2);
             deleteRowOf("52");
         },
         [&] {
             queueList({"第200章", "203-1,挖土方,m3,1200"});
             ui.QueueAnswer(ui::MsgAnswer::Yes);
             app.Commands().Run(core::Command::menuqdgs1_Click);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.prepare();
        // Without a recorded deletion beforehand, the checks for empty rings below would pass
        // whatever the command did.
        ASSERT_TRUE(UndoOn());
        ASSERT_NE(state.handOver.UndoRing(1), "");
        c.run();
        EXPECT_TRUE(ui.Messages().size() <= 1) << "only the command's own question";
        EXPECT_FALSE(UndoOn());
        EXPECT_FALSE(RedoOn());
        EXPECT_EQ(state.handOver.UndoRing(1), "");
        const int rows = sheet.Rows();
        sheet::Subchex(app);
        EXPECT_EQ(sheet.Rows(), rows) << "nothing to undo";
        std::set<std::string> seen;
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (Id(row).empty()) continue;
            // The set refuses a value it already holds, so a second row with the same RowId is
            // caught. Blank identifiers were passed over, as they name no row.
            EXPECT_TRUE(seen.insert(Id(row)).second) << "RowId " << Id(row) << " twice, again at row " << row;
        }
        // The messages would otherwise add up over the cases and break the limit of one.
        ui.ClearMessages();
    }
}

}  // namespace
}  // namespace rowstest
