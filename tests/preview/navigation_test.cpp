// The preview's sheet and page steps: a sliced table, the per-item fixture, the groups of 08 and
// 附32, 附03's pairs of entries, the page rows of the multi-page tables and 附28's column blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview_fixture.h"

namespace {

// Steps the preview through sheets and pages by firing its button and key events, then checks the
// preview's own boxes, the shared report state and the pickers of the fake report window. Each
// test sets the table code, the sheet count caption and the pickers or grid first and then calls
// Open(), since start-up takes its sheet count from there. Some values are changed after Open() on
// purpose, so that one step can be tested from a chosen position. The reference Open() returns is
// good only until the next Open(), which replaces the window.
class NavigationTest : public qftest::PreviewFixture {
protected:
    // Text of the whole current document; comparing it before and after a click shows whether
    // anything was redrawn.
    std::string Shown() { return qftest::LinesText(doc()); }

    // 08-like pickers: Combo2 lists the 项, each refilling Combo1 with its 细目 and picking the first.
    void LayGroups(std::int16_t code, const std::vector<int>& itemsPerEntry, const std::string& caption) {
        state.report.CurrentReportTable = code;
        window.sheetCountCaption = caption;
        // Must be filled before an entry of Combo2 is picked, because the Change handler below
        // indexes this vector with the picked position.
        items = itemsPerEntry;
        window.Combo2.Clear();
        for (std::size_t j = 0; j < items.size(); ++j) window.Combo2.AddItem("项" + std::to_string(j) + "  /" + std::to_string(j));
        window.Combo2.Change = [this] {
            const int j = window.Combo2.ListIndex();
            window.Combo1.Clear();
            for (int i = 0; i < items[static_cast<std::size_t>(j)]; ++i)
                window.Combo1.AddItem("细目" + std::to_string(j) + "-" + std::to_string(i));
            // Reads entry 0 straight after the refill, so each count handed to LayGroups has to be
            // at least 1.
            window.Combo1.SetText(window.Combo1.List(0));
        };
        // Picking the first 项 runs Change, which is what fills Combo1 for the first time.
        window.Combo2.SetText(window.Combo2.List(0));
    }
    // The pair is always (项, 细目): {1, 0} means the second 项 with its first 细目.
    std::pair<int, int> Pickers() { return {window.Combo2.ListIndex(), window.Combo1.ListIndex()}; }

    std::vector<int> items;
};

TEST_F(NavigationTest, ASlicedTableStepsThroughItsSheetsAndRedrawsAtTheEnds) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    ASSERT_EQ(w.Text2.Text(), "3");
    // Walks 1, 2, 3, 3, 2, 1, 1. The repeated sheets are key presses at the two ends, where the
    // matching button is already disabled: the number stays, yet the sheet is drawn again.
    const struct {
        const char* step;
        std::string sheet;
        bool previous, next;
    } steps[] = {{"下一张", "2", true, true}, {"下一张", "3", true, false}, {".", "3", true, false},
                 {"上一张", "2", true, true}, {"上一张", "1", false, true}, {",", "1", false, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // Empties the document before the step, so the page count checked below can only come from
        // a new drawing.
        doc().Discard();
        // Character codes: 46 is the full stop (next sheet), 44 the comma (previous sheet). The
        // button steps leave the value unused.
        int key = std::string(s.step) == "." ? 46 : 44;
        if (std::string(s.step) == "下一张") w.Command10.Click.Fire();
        else if (std::string(s.step) == "上一张") w.Command9.Click.Fire();
        else w.KeyPress.Fire(key);
        EXPECT_EQ(w.Text1.Text(), s.sheet);
        EXPECT_EQ(state.report.CurrentSheet, std::stoi(s.sheet));
        EXPECT_EQ(w.Command9.Enabled(), s.previous);
        EXPECT_EQ(w.Command10.Enabled(), s.next);
        EXPECT_GE(doc().PageCount(), 1) << "the sheet is drawn again";
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NavigationTest, OneSheetTablesOnlyCountTheirSheets) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    const std::string before = Shown();
    // Switched only after Open(), so the boxes still hold the three sheets of the sliced table and
    // the next button can step. For this code the click moves Text1 to 2 but leaves CurrentSheet
    // and the drawn text alone.
    state.report.CurrentReportTable = 30;  // 附10
    w.Command10.Click.Fire();
    EXPECT_EQ(w.Text1.Text(), "2");
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Shown(), before);
}

TEST_F(NavigationTest, ItemTablesPickTheirEntryAndPageTheirRows) {
    BuildItemTable(app, window);
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    w.Command10.Click.Fire();
    // The picker index is the sheet number less one: two clicks from entry 0 reach entry 2, which
    // is sheet 3.
    EXPECT_EQ(window.Combo9.ListIndex(), 2);
    EXPECT_EQ(state.report.CurrentSheet, 3);
    ASSERT_EQ(w.Range.PageCount, 4);  // 100 rows: 2–33, 34–65, 66–97, 98–99
    EXPECT_EQ(w.Label1.Caption(), "1");
    // A page takes 32 rows, so the 98 rows from row 2 on make three full pages and a fourth of two
    // rows. The fourth step clicks next on page 4 again and must change nothing.
    const struct {
        bool next;
        int page, first, last;
        bool previousOn, nextOn;
    } steps[] = {{true, 2, 34, 65, true, true},  {true, 3, 66, 97, true, true}, {true, 4, 98, 99, true, false},
                 {true, 4, 98, 99, true, false}, {false, 3, 66, 97, true, true}, {false, 2, 34, 65, true, true},
                 {false, 1, 2, 33, false, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.page);
        (s.next ? w.Command1 : w.Command2).Click.Fire();
        EXPECT_EQ(w.Label1.Caption(), std::to_string(s.page));
        EXPECT_EQ(w.Range.CurrentPage, s.page);
        EXPECT_EQ(w.Range.PageFirstRow2, s.first);
        EXPECT_EQ(w.Range.PageLastRow2, s.last);
        EXPECT_EQ(w.Command2.Enabled(), s.previousOn);
        EXPECT_EQ(w.Command1.Enabled(), s.nextOn);
    }
    w.Command9.Click.Fire();
    EXPECT_EQ(window.Combo9.ListIndex(), 1);
    EXPECT_EQ(w.Label1.Caption(), "1") << "a new sheet starts at its first page";
}

TEST_F(NavigationTest, PageRowsOfTheTablesWithTheirCaps) {
    const struct {
        std::int16_t code;
        int rows, page, first, last;
        // Tells which pair of Range fields the table pages with: PageFirstRow2 and PageLastRow2
        // when true, PageFirstRow and PageLastRow when false.
        bool second;
    } cases[] = {{28, 70, 2, 34, 65, true}, {28, 70, 3, 66, 69, true}, {8, 66, 2, 36, 64, false},
                 {52, 103, 2, 35, 68, true}, {52, 100, 3, 69, 99, true}, {23, 80, 2, 40, 73, false},
                 {47, 60, 2, 32, 59, true}, {58, 40, 2, 36, 38, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        state.report.CurrentReportTable = c.code;
        window.ReportGrid1.SetRows(c.rows);
        preview::frmdyyl& w = Open();
        // Set by hand to a count above any page tested, so the step is not stopped at a last page.
        w.Range.PageCount = 9;
        // The step counts on from this caption: with "2" here one click lands on page 3, and code
        // 28 with 70 rows then shows 66 to 69, cut off at the last grid row.
        w.Label1.SetCaption(std::to_string(c.page - 1));
        w.Command1.Click.Fire();
        EXPECT_EQ(c.second ? w.Range.PageFirstRow2 : w.Range.PageFirstRow, c.first);
        EXPECT_EQ(c.second ? w.Range.PageLastRow2 : w.Range.PageLastRow, c.last);
    }
}

TEST_F(NavigationTest, GroupsOf08MoveOverTheItems) {
    // Sheets hold four 细目 and never mix two 项: six entries give 0–3 and 4–5, three give 0–2, hence
    // the three sheets of the caption.
    LayGroups(8, {6, 3}, "共 3 页");
    preview::frmdyyl& w = Open();
    EXPECT_TRUE(w.Command11.Visible());
    const struct {
        bool next;
        std::pair<int, int> pickers;
        int sheet;
    } steps[] = {{true, {0, 4}, 2}, {true, {1, 0}, 3}, {true, {1, 0}, 3}, {false, {0, 5}, 2}, {false, {0, 0}, 1},
                 {false, {0, 0}, 1}};
    // Going back from {1, 0} picks entry 5, the last of the first 项, not entry 4 where its group
    // begins; the next step back then goes to entry 0.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.sheet);
        (s.next ? w.Command10 : w.Command9).Click.Fire();
        EXPECT_EQ(Pickers(), s.pickers);
        EXPECT_EQ(state.report.CurrentSheet, s.sheet);
    }
    EXPECT_TRUE(ui.Messages().empty());
    state.report.ItemSheetNo = 3;
    w.Command11.Click.Fire();
    // The jump to the end picks the last 细目 of the last 项, again not the start of its group.
    EXPECT_EQ(Pickers(), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(w.Text1.Text(), "3");
    EXPECT_FALSE(w.Command10.Enabled());
    EXPECT_TRUE(w.Command12.Enabled());
    w.Command12.Click.Fire();
    EXPECT_EQ(Pickers(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_FALSE(w.Command9.Enabled());
    EXPECT_TRUE(w.Command11.Enabled());
}

TEST_F(NavigationTest, Annex32MovesInThreesAndBackToTheLastGroupOfTheItemBefore) {
    // With three to a sheet, five entries give 0–2 and 3–4 and two give 0–1, so the caption reads
    // three sheets.
    LayGroups(62, {5, 2}, "共 3 页");
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    EXPECT_EQ(Pickers(), (std::pair<int, int>{0, 3}));
    w.Command10.Click.Fire();
    EXPECT_EQ(Pickers(), (std::pair<int, int>{1, 0}));
    w.Command9.Click.Fire();
    EXPECT_EQ(Pickers(), (std::pair<int, int>{0, 4})) << "the last entry, in the last group";
}

TEST_F(NavigationTest, Annex03SheetsBeginAtEveryOtherEntry) {
    state.report.CurrentReportTable = 23;
    window.sheetCountCaption = "共 3 页";
    // Five entries taken in pairs start sheets at 0, 2 and 4; the last sheet has a single entry.
    for (int i = 0; i < 5; ++i) window.Combo3.AddItem("分项" + std::to_string(i));
    window.Combo3.SetText(window.Combo3.List(0));
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    EXPECT_EQ(window.Combo3.ListIndex(), 2);
    w.Command10.Click.Fire();
    EXPECT_EQ(window.Combo3.ListIndex(), 4);
    w.Command9.Click.Fire();
    EXPECT_EQ(window.Combo3.ListIndex(), 2);
}

TEST_F(NavigationTest, Annex28WalksItsColumnBlocksAndSections) {
    state.report.CurrentReportTable = 58;
    window.sheetCountCaption = "共 9 页";
    window.ReportGrid1.SetRows(70);
    // Columns 4 to 39 make three blocks of twelve: 4–15, 16–27 and 28–39.
    window.ReportGrid1.SetCols(40);
    window.Combo13.AddItem("第一节");
    window.Combo13.AddItem("第二节");
    window.Combo13.SetText("第一节");
    preview::frmdyyl& w = Open();
    w.Range.PageFirstColumn = 4;
    w.Range.PageLastColumn = 15;
    // Past the last block the step moves Combo13 to the next 节; stepping back from a first block
    // returns to the last block of the 节 before.
    const struct {
        bool next;
        int first, last, section;
    } steps[] = {{true, 16, 27, 0}, {true, 28, 39, 0}, {true, 4, 15, 1}, {false, 28, 39, 0}, {false, 16, 27, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.first);
        // Moved off page 1 so that the checks below show each column step returning to the first
        // page.
        w.Range.CurrentPage = 2;
        // The entry renderer starts a 节 at its first block.
        if (s.first == 4) {
            // Stays registered for the two backward steps, so their blocks 28–39 and 16–27 have to
            // hold although this renderer sets 4–15.
            renderers.Register(58, {[](preview::frmdyyl& p) {
                                        p.Range.PageFirstColumn = 4;
                                        p.Range.PageLastColumn = 15;
                                    },
                                    {}});
        }
        (s.next ? w.Command10 : w.Command9).Click.Fire();
        EXPECT_EQ(w.Range.PageFirstColumn, s.first);
        EXPECT_EQ(w.Range.PageLastColumn, s.last);
        EXPECT_EQ(window.Combo13.ListIndex(), s.section);
        EXPECT_EQ(w.Range.CurrentPage, 1);
        EXPECT_EQ(w.Range.PageCount, 3);  // Int((70 - 8) / 30) + 1
        EXPECT_EQ(w.Range.PageFirstRow, 6);
        EXPECT_EQ(w.Range.PageLastRow, 35);
        EXPECT_EQ(w.Label1.Caption(), "1");
    }
}

TEST_F(NavigationTest, AStepOutsideThePickersListFailsWithItsMessage) {
    state.report.CurrentReportTable = 27;
    window.sheetCountCaption = "共 3 页";
    // One entry against a caption of three sheets: the next button is enabled, but the step to
    // sheet 2 has no entry to pick.
    window.Combo8.AddItem("1");
    window.Combo8.SetText("1");
    preview::frmdyyl& w = Open();
    // Has to be announced before the click that raises it.
    ui.ExpectExactMessage("显示下一页时发生错误,请稍后试试");
    w.Command10.Click.Fire();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(w.Text1.Text(), "2") << "what the step changed stays";
}

}  // namespace
