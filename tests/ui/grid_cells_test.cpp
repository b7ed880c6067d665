// The grid's storage: cell formats travel with their rows, hidden rows, merged blocks, Clear, and
// the size of an ordinary project sheet.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "ui/cell_text_fit.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// Every alignment's parts, by the grid control's numbering: 1 left, 4 centre, 7 right, each
// vertically centred. The general alignment unresolved reads as a text's, as the cell text rule
// resolves it for a text; a number it puts right.
TEST(Alignments, PartsByTheGridsNumbers) {
    const struct {
        int value;
        int across;
        int down;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 1, 2},
                 {6, 2, 0}, {7, 2, 1}, {8, 2, 2}, {9, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto alignment = static_cast<ui::Alignment>(c.value);
        EXPECT_TRUE(ui::IsAlignment(c.value));
        EXPECT_EQ(ui::AcrossPart(alignment), c.across);
        EXPECT_EQ(ui::DownPart(alignment), c.down);
    }
    EXPECT_FALSE(ui::IsAlignment(-1));
    EXPECT_FALSE(ui::IsAlignment(10));
    const ui::Alignment text = ui::ShownAlignment(ui::AlignGeneral, "路基工程");
    EXPECT_EQ(ui::AcrossPart(text), ui::AcrossPart(ui::AlignGeneral));
    EXPECT_EQ(ui::DownPart(text), ui::DownPart(ui::AlignGeneral));
    const ui::Alignment number = ui::ShownAlignment(ui::AlignGeneral, "1,234.50");
    EXPECT_EQ(ui::AcrossPart(number), 2);
    EXPECT_EQ(ui::DownPart(number), 1);
}

class GridTest : public ::testing::Test {
protected:
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};

    // rows x cols with cell text "r,c" in every scrollable cell.
    void Fill(int rows, int cols) {
        grid.SetRows(rows);
        grid.SetCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    }
};

TEST_F(GridTest, InsertedAndRemovedRowsCarryTheirCellsAlong) {
    Fill(6, 4);
    grid.SetCellBackColor({3, 1}, ui::Rgb(255, 128, 0));
    grid.SetCellData({3, 2}, "a note");
    grid.SetCellPicture({3, 2}, ":note");
    grid.SetCellPictureAlignment({3, 2}, ui::PictureAlign::RightTop);
    grid.SetCellFontBold({4, 0, 4, 3}, true);
    grid.SetRowHeight(3, 600);
    grid.SetRowData(4, "row data");

    grid.InsertRows(2, 3);  // rows 3 and 4 become 6 and 7
    ASSERT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.TextMatrix(6, 1), "3,1");
    EXPECT_EQ(grid.CellBackColor(6, 1), ui::Rgb(255, 128, 0));
    EXPECT_EQ(grid.CellData(6, 2), "a note");
    EXPECT_EQ(grid.CellPicture(6, 2), ":note");
    EXPECT_EQ(grid.CellPictureAlignment(6, 2), ui::PictureAlign::RightTop);
    EXPECT_TRUE(grid.CellFontBold(7, 3));
    EXPECT_EQ(grid.RowHeight(6), 600);
    EXPECT_EQ(grid.RowData(7), "row data");
    // The new rows have nothing of their own.
    for (int r = 2; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.TextMatrix(r, 1), "");
        EXPECT_FALSE(grid.CellHasFormat(r, 1));
        EXPECT_FALSE(grid.CellFontBold(r, 3));
        EXPECT_EQ(grid.RowData(r), "");
    }

    grid.RemoveRows(0 + 1, 4);  // rows 1..4 go; row 6 becomes 2
    EXPECT_EQ(grid.TextMatrix(2, 1), "3,1");
    EXPECT_EQ(grid.CellBackColor(2, 1), ui::Rgb(255, 128, 0));
    EXPECT_EQ(grid.CellData(2, 2), "a note");
    EXPECT_TRUE(grid.CellFontBold(3, 0));

    grid.RemoveItem(2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "4,1");
    EXPECT_TRUE(grid.CellFontBold(2, 1));
    EXPECT_EQ(grid.CellData(2, 2), "");
}

TEST_F(GridTest, AddItemSplitsTabsFromColumnZero) {
    grid.SetCols(4);
    grid.SetRows(1);
    grid.AddItem("a\tb\t\td\textra");
    grid.AddItem("first", 1);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "first");
    EXPECT_EQ(grid.TextMatrix(2, 0), "a");
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(2, 3), "d");
}

// A row's texts at once are what cell by cell would store, on a row that never had a text and on
// one that has: the cells beyond the texts given stay empty, a text longer than any kept in place
// survives the row moving, and CellChanged comes only for the cells whose text changes.
TEST_F(GridTest, RowTextsAtOnceStoreWhatCellByCellWould) {
    grid.SetRows(4);
    grid.SetCols(6);
    std::vector<int> changed;
    grid.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
    const std::string longName = "  挖掘机挖装普通土 运距1km";
    const std::string_view fresh[] = {"", longName, "", "1000m3"};
    grid.SetRowTexts(1, fresh, 4);
    EXPECT_EQ(changed, (std::vector<int>{11, 13}));
    const std::string_view none[] = {"", ""};
    grid.SetRowTexts(2, none, 2);  // nothing to store, nothing changes
    EXPECT_EQ(changed.size(), 2u);
    changed.clear();
    const std::string_view again[] = {"7", longName, "", "m3", "", ""};
    grid.SetRowTexts(1, again, 6);
    EXPECT_EQ(changed, (std::vector<int>{10, 13}));
    grid.InsertRows(1, 1);
    const std::string expected[] = {"7", longName, "", "m3", "", ""};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.TextMatrix(2, c), expected[c]) << c;
        EXPECT_EQ(grid.TextMatrix(3, c), "") << c;
    }
}

// A fresh row given texts by view that end in empty cells: every cell reads as written, a span of
// the row's texts agrees with the cells wherever it reaches, and the empty cells after the last
// text take texts of their own as any empty cell does.
TEST_F(GridTest, RowTextsEndingInEmptyCellsLeaveThoseCellsEmptyAndWritable) {
    grid.SetRows(3);
    grid.SetCols(6);
    const std::string_view texts[] = {"1", "", "路基挖方", "", "", ""};
    grid.SetRowTexts(1, texts, 6);
    const auto span = grid.RowTexts(1);
    ASSERT_LE(span.size(), 6u);
    for (std::size_t c = 0; c < span.size(); ++c) EXPECT_EQ(span[c], grid.TextMatrix(1, static_cast<int>(c))) << c;
    std::vector<int> changed;
    grid.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
    grid.SetTextMatrix(1, 3, "");   // empty stays empty: no change
    grid.SetTextMatrix(1, 5, "m3");
    EXPECT_EQ(changed, (std::vector<int>{15}));
    const std::string expected[] = {"1", "", "路基挖方", "", "", "m3"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.TextMatrix(1, c), expected[c]) << c;
    grid.SetCols(4);
    grid.SetCols(6);
    const std::string narrowed[] = {"1", "", "路基挖方", "", "", ""};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.TextMatrix(1, c), narrowed[c]) << c;
}

// Texts handed over as a vector store what the same texts by view would: a fresh row takes them
// with its cells beyond them empty and writable, a row with texts changes only where they differ,
// texts all empty store nothing, and more texts than columns are a failure naming the column.
TEST_F(GridTest, RowTextsHandedOverStoreWhatTextsByViewWould) {
    grid.SetRows(4);
    grid.SetCols(5);
    std::vector<int> changed;
    grid.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
    const std::string longName = "自采碎石 粒径2cm以内 人工开采";
    std::vector<std::string> fresh = {"", longName, "0.45"};
    grid.SetRowTexts(1, std::move(fresh));
    EXPECT_EQ(changed, (std::vector<int>{11, 12}));
    grid.SetTextMatrix(1, 4, "70");
    const std::string firstRow[] = {"", longName, "0.45", "", "70"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(1, c), firstRow[c]) << c;
    changed.clear();
    grid.SetRowTexts(1, std::vector<std::string>{"3", longName, "", "m3"});
    EXPECT_EQ(changed, (std::vector<int>{10, 12, 13}));
    const std::string secondTime[] = {"3", longName, "", "m3", "70"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(1, c), secondTime[c]) << c;
    changed.clear();
    grid.SetRowTexts(2, std::vector<std::string>(5));
    EXPECT_TRUE(changed.empty());
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(2, c), "") << c;
    try {
        grid.SetRowTexts(3, std::vector<std::string>(6, "1"));
        ADD_FAILURE() << "six texts in five columns";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("column 5"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
}

// Counts the notices a binding would hear.
struct NoticeCounter : ui::GridObserver {
    int cells = 0, resets = 0;
    void CellsChanged(const ui::CellRange&) override { ++cells; }
    void RowsInserted(int, int) override {}
    void RowsRemoved(int, int) override {}
    void LayoutChanged() override {}
    void CurrentChanged() override {}
    void EditStateChanged() override {}
    void Reset() override { ++resets; }
};

// Texts taken by a row store what SetRowTexts would, inside a batch or not, heard cell by cell or
// not, on a fresh row or on one with texts: a fresh row of texts all empty keeps none, a fresh row
// otherwise holds every column, and a batch's change is heard once at its end.
TEST_F(GridTest, RowTextsTakenStoreWhatRowTextsHandedOverWould) {
    const struct {
        const char* name;
        bool batch;
        bool heard;  // CellChanged connected
        std::vector<std::string> before;
        std::vector<std::string> texts;
        std::vector<std::string> cells;
        std::size_t stored;  // the row's texts as RowTexts spans them
        std::vector<int> changed;
        int cellNotices;
        int resets;
    } cases[] = {
        {"fresh row in a batch", true, false, {}, {"", "甲", "", "m3"}, {"", "甲", "", "m3", ""}, 5, {}, 0, 1},
        {"texts all empty in a batch", true, false, {}, {"", ""}, {"", "", "", "", ""}, 0, {}, 0, 0},
        {"heard cell by cell in a batch", true, true, {}, {"", "乙"}, {"", "乙", "", "", ""}, 5, {11}, 0, 1},
        {"outside a batch", false, false, {}, {"丙"}, {"丙", "", "", "", ""}, 5, {}, 1, 0},
        {"row with texts in a batch", true, true, {"x", "y"}, {"x", "", "z"}, {"x", "", "z", "", ""}, 5, {11, 12}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form caseForm{"frmcase"};
        ui::Grid g{caseForm, "VSFlexGrid1"};
        g.SetRows(3);
        g.SetCols(5);
        for (std::size_t col = 0; col < c.before.size(); ++col) g.SetTextMatrix(1, static_cast<int>(col), c.before[col]);
        NoticeCounter heard;
        g.SetObserver(&heard);
        std::vector<int> changed;
        if (c.heard) g.CellChanged = [&](int row, int col) { changed.push_back(row * 10 + col); };
        std::vector<std::string> texts = c.texts;
        if (c.batch) {
            ui::GridBatch batch(g);
            g.TakeRowTexts(1, std::move(texts));
            EXPECT_EQ(heard.cells + heard.resets, 0) << "nothing while the batch is open";
        } else {
            g.TakeRowTexts(1, std::move(texts));
        }
        EXPECT_TRUE(texts.empty());
        for (int col = 0; col < 5; ++col) EXPECT_EQ(g.TextMatrix(1, col), c.cells[static_cast<std::size_t>(col)]) << col;
        EXPECT_EQ(g.RowTexts(1).size(), c.stored);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(heard.cells, c.cellNotices);
        EXPECT_EQ(heard.resets, c.resets);
        g.SetObserver(nullptr);
    }
    ui::GridBatch batch(grid);
    grid.SetRows(3);
    grid.SetCols(5);
    try {
        grid.TakeRowTexts(1, std::vector<std::string>(6, "1"));
        ADD_FAILURE() << "six texts in five columns";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("column 5"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
}

// Dropping the rows with their texts handed over: every row goes with one notice, as SetRows(0)
// sends; each row's texts come back as the row stored them (a row never written as none, a row
// written only in its first cells no longer), and stored again they read as before.
TEST_F(GridTest, RowsDroppedHandTheirTextsOver) {
    struct RemovalsSeen : ui::GridObserver {
        std::vector<std::pair<int, int>> removed;
        int other = 0;
        void CellsChanged(const ui::CellRange&) override { ++other; }
        void RowsInserted(int, int) override { ++other; }
        void RowsRemoved(int row, int count) override { removed.emplace_back(row, count); }
        void LayoutChanged() override { ++other; }
        void CurrentChanged() override { ++other; }
        void EditStateChanged() override { ++other; }
        void Reset() override { ++other; }
    };
    const std::string longName = "自采碎石 粒径2cm以内 人工开采";
    grid.SetRows(4);
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetTextMatrix(0, 4, "金额");
    const std::string_view first[] = {"1", longName};
    grid.SetRowTexts(1, first, 2);
    grid.SetCellBackColor({1, 0, 1, 4}, ui::colour::Red);
    grid.SetTextMatrix(3, 2, "0.45");
    RemovalsSeen seen;
    grid.SetObserver(&seen);
    std::vector<std::vector<std::string>> texts = grid.DropRowsTakingTexts();
    grid.SetObserver(nullptr);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(seen.removed, (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(seen.other, 0);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], (std::vector<std::string>{"", "", "", "", "金额"}));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"1", longName}));
    EXPECT_TRUE(texts[2].empty());
    EXPECT_EQ(texts[3], (std::vector<std::string>{"", "", "0.45", "", ""}));
    // New rows have no texts and no looks of the old ones; the taken texts stored again read as
    // they did.
    grid.SetRows(4);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_FALSE(grid.CellHasFormat(1, 0));
    for (int r = 0; r < 4; ++r) grid.SetRowTexts(r, std::move(texts[static_cast<std::size_t>(r)]));
    const std::string expected[4][5] = {
        {"", "", "", "", "金额"}, {"1", longName, "", "", ""}, {"", "", "", "", ""}, {"", "", "0.45", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(r, c), expected[r][c]) << r << "," << c;
    // Rows aligned after the drop (in the storage the dropped rows' settings had) hold only their
    // alignments, and the rows beyond the dropped ones get theirs too.
    grid.SetCellBackColor({0, 0, 3, 4}, ui::colour::Red);
    grid.SetCellAlignment({2, 3}, ui::AlignCenterCenter);
    grid.DropRowsTakingTexts();
    grid.SetRows(6);
    const ui::Alignment alignments[] = {ui::AlignLeftCenter, ui::AlignRightCenter, ui::AlignRightCenter};
    grid.SetRowsCellAlignments(0, 5, 0, alignments);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        std::vector<ui::CellOwnSettings> cells;
        grid.CellsWithSettings(r, cells);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(std::make_pair(cells[0].col, cells[0].lastCol), std::make_pair(0, 0));
        EXPECT_EQ(std::make_pair(cells[1].col, cells[1].lastCol), std::make_pair(1, 2));
        EXPECT_FALSE(cells[0].hasBack);
        EXPECT_FALSE(cells[1].hasBack);
        EXPECT_EQ(grid.CellAlignment(r, 0), ui::AlignLeftCenter);
        EXPECT_EQ(grid.CellAlignment(r, 2), ui::AlignRightCenter);
        EXPECT_FALSE(grid.CellHasFormat(r, 3));
    }
    // A grid without rows hands over none.
    grid.SetRows(0);
    EXPECT_TRUE(grid.DropRowsTakingTexts().empty());
}

// Fewer rows set so hand over the texts of the rows from the new count on, in their order and as
// stored, with the notice SetRows gives; the rows kept keep theirs. Rows added or none dropped
// hand over nothing.
TEST_F(GridTest, RowsSetFewerHandOverTheTextsOfTheRowsDropped) {
    struct NoticesSeen : ui::GridObserver {
        std::vector<std::pair<int, int>> removed, inserted;
        int other = 0;
        void CellsChanged(const ui::CellRange&) override { ++other; }
        void RowsInserted(int row, int count) override { inserted.emplace_back(row, count); }
        void RowsRemoved(int row, int count) override { removed.emplace_back(row, count); }
        void LayoutChanged() override { ++other; }
        void CurrentChanged() override { ++other; }
        void EditStateChanged() override { ++other; }
        void Reset() override { ++other; }
    };
    const std::string longName = "自采碎石 粒径2cm以内 人工开采";
    grid.SetCols(4);
    grid.SetRows(6);
    grid.SetFixedRows(1);
    grid.SetTextMatrix(0, 0, "序号");
    grid.SetTextMatrix(1, 3, "1");
    const std::string_view third[] = {longName, "m3"};
    grid.SetRowTexts(3, third, 2);
    grid.SetTextMatrix(5, 1, "0.45");
    NoticesSeen seen;
    grid.SetObserver(&seen);
    std::vector<std::vector<std::string>> texts = grid.SetRowsTakingTexts(2);
    EXPECT_EQ(seen.removed, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_TRUE(seen.inserted.empty());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[0].empty());
    EXPECT_EQ(texts[1], (std::vector<std::string>{longName, "m3"}));
    EXPECT_TRUE(texts[2].empty());
    EXPECT_EQ(texts[3], (std::vector<std::string>{"", "0.45", "", ""}));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "序号");
    EXPECT_EQ(grid.TextMatrix(1, 3), "1");
    // The rows added after are empty, none holding a text of the rows dropped.
    grid.SetRows(6);
    for (int r = 2; r < 6; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.TextMatrix(r, c), "") << r << "," << c;
    EXPECT_TRUE(grid.SetRowsTakingTexts(6).empty());
    EXPECT_TRUE(grid.SetRowsTakingTexts(8).empty());
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(seen.inserted, (std::vector<std::pair<int, int>>{{2, 4}, {6, 2}}));
    EXPECT_EQ(seen.other, 0);
    // Every row may go.
    EXPECT_EQ(grid.SetRowsTakingTexts(0).size(), 8u);
    EXPECT_EQ(seen.removed.back(), std::make_pair(0, 8));
    EXPECT_EQ(grid.FixedRows(), 0);
    grid.SetObserver(nullptr);
}

// A row keeps the length it had before the grid gained columns until a later cell is written; a
// text handed over as a view of one of the row's own cells (a fee sheet's period heads copied to
// its new last columns) is stored as it was although growing the row moves the cells it views.
TEST_F(GridTest, ACellsOwnRowGrowingUnderItsViewStoresItsText) {
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(1, 1, "金额");
    grid.SetTextMatrix(1, 2, "10.00");
    grid.SetTextMatrix(2, 0, "数量");
    grid.SetCols(2000);
    grid.SetTextMatrix(1, 1999, grid.TextMatrix(1, 1));
    EXPECT_EQ(grid.TextMatrix(1, 1999), "金额");
    const std::string_view texts[] = {grid.TextMatrix(2, 0), "", "", grid.TextMatrix(2, 0)};
    grid.SetCols(4000);
    grid.SetRowTexts(2, texts, 4);
    EXPECT_EQ(grid.TextMatrix(2, 3), "数量");
    EXPECT_EQ(grid.TextMatrix(2, 0), "数量");
    EXPECT_EQ(grid.TextMatrix(1, 2), "10.00");
}

TEST_F(GridTest, HeightZeroHidesARowUntilItGetsAHeightAgain) {
    Fill(5, 3);
    grid.SetRowHeightDefault(300);
    grid.SetRowHeight(2, 0);
    grid.SetRowHidden(3, true);
    EXPECT_FALSE(grid.RowIsVisible(2));
    EXPECT_FALSE(grid.RowIsVisible(3));
    EXPECT_TRUE(grid.RowIsVisible(4));
    // The rows below close up: row 4 is drawn right below row 1.
    EXPECT_EQ(grid.CellRect(4, 1).top, grid.CellRect(1, 1).top + 300);
    // Arrow keys skip hidden rows.
    grid.Select(1, 1);
    int key = ui::key::Down;
    grid.UserKeyDown(key, 0);
    EXPECT_EQ(grid.Row(), 4);
    grid.SetRowHeight(2, 300);
    EXPECT_TRUE(grid.RowIsVisible(2));
    EXPECT_EQ(grid.RowHeight(2), 300);
}

TEST_F(GridTest, ClearEmptiesTextAndFormatsOfEveryCellHeadRowIncluded) {
    Fill(4, 3);
    grid.SetCellAlignment({0, 0, 0, 2}, ui::AlignCenterCenter);
    grid.SetCellForeColor({2, 1}, ui::colour::Red);
    grid.SetCellChecked({3, 2}, ui::CellCheck::Checked);
    grid.SetCellData({2, 2}, "note");
    grid.SetColAlignment(1, ui::AlignRightCenter);
    grid.SetColWidth(2, 1500);
    grid.SetRowHeight(1, 450);

    grid.Clear();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(grid.TextMatrix(r, c), "");
            EXPECT_FALSE(grid.CellHasFormat(r, c));
            EXPECT_EQ(grid.CellData(r, c), "");
            EXPECT_EQ(grid.CellChecked(r, c), ui::CellCheck::None);
        }
    }
    // Sizes and column settings are not cell formats.
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.ColAlignment(1), ui::AlignRightCenter);
    EXPECT_EQ(grid.ColWidth(2), 1500);
    EXPECT_EQ(grid.RowHeight(1), 450);
}

TEST_F(GridTest, ClearOfARangeTakesOnlyWhatItIsAskedFor) {
    Fill(4, 3);
    grid.SetCellBackColor({1, 0, 3, 2}, ui::colour::Yellow);
    grid.SetCellData({1, 0, 3, 2}, "d");
    grid.ClearRange({1, 1, 2, 1}, ui::ClearWhat::Text);
    grid.ClearRange({2, 2, 3, 2}, ui::ClearWhat::Formatting);
    grid.ClearRange({3, 0}, ui::ClearWhat::Data);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.CellBackColor(1, 1), ui::colour::Yellow);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,2");
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::BackColor, 2, 2));
    EXPECT_EQ(grid.CellData(2, 2), "d");  // a formatting clear keeps the data value
    EXPECT_EQ(grid.CellData(3, 0), "");
    EXPECT_EQ(grid.CellBackColor(3, 0), ui::colour::Yellow);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1,0");
}

TEST_F(GridTest, OutOfRangeIndexesAreFailures) {
    Fill(3, 3);
    EXPECT_THROW(grid.TextMatrix(3, 0), base::Failure);
    EXPECT_THROW(grid.SetTextMatrix(0, -1, "x"), base::Failure);
    EXPECT_THROW(grid.RemoveRows(2, 2), base::Failure);
    EXPECT_THROW(grid.SetCellBackColor({0, 0, 5, 0}, 0), base::Failure);
    EXPECT_THROW(grid.SetFixedRows(4), base::Failure);
}

// Merged blocks as the binding queries them, one table row per case.
TEST_F(GridTest, MergedRangesFollowEqualNeighbours) {
    // Head rows:     项目 | 项目 | 金额 | 金额
    //                项目 | 项目 | 单价 | 合价
    // Body (col 0):  A    | x    | 1    | 1
    //                A    | y    | 1    | 2
    //                B    | y    |      |
    grid.SetRows(5);
    grid.SetCols(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    const char* cells[5][4] = {{"项目", "项目", "金额", "金额"},
                               {"项目", "项目", "单价", "合价"},
                               {"A", "x", "1", "1"},
                               {"A", "y", "1", "2"},
                               {"B", "y", "", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, cells[r][c]);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);

    struct Case {
        ui::MergeMode mode;
        int row, col;
        ui::CellRange want;
    };
    const Case cases[] = {
        {ui::MergeMode::Free, 0, 0, {0, 0, 1, 1}},   // a 2 x 2 head block
        {ui::MergeMode::Free, 1, 1, {0, 0, 1, 1}},   // every cell of it gives the block
        {ui::MergeMode::Free, 0, 3, {0, 2, 0, 3}},   // 金额 over two columns
        {ui::MergeMode::Free, 1, 2, {1, 2, 1, 2}},
        {ui::MergeMode::Free, 2, 0, {2, 0, 3, 0}},   // A down column 0
        {ui::MergeMode::Free, 3, 1, {3, 1, 4, 1}},   // y down column 1, across A/B
        {ui::MergeMode::Free, 2, 2, {2, 2, 2, 2}},   // column 2 does not merge down; row 2 does not merge across
        {ui::MergeMode::Free, 4, 2, {4, 2, 4, 2}},   // empty cells never merge
        {ui::MergeMode::RestrictColumns, 3, 1, {3, 1, 3, 1}},  // y/y split because A/B differ on its left
        {ui::MergeMode::RestrictColumns, 2, 0, {2, 0, 3, 0}},
        {ui::MergeMode::FixedOnly, 2, 0, {2, 0, 2, 0}},
        {ui::MergeMode::FixedOnly, 0, 2, {0, 2, 0, 3}},
        {ui::MergeMode::Never, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " cell " + std::to_string(c.row) + "," +
                     std::to_string(c.col));
        grid.SetMergeCells(c.mode);
        EXPECT_EQ(grid.MergedRange(c.row, c.col), c.want);
    }
}

// Restricted row merging: a marked row merges a pair of cells only where the marked rows above it
// merge the same pair; a row above that is not marked (the head, a chapter line) restricts nothing.
TEST_F(GridTest, RestrictedRowsMergeBelowUnmarkedRows) {
    grid.SetRows(6);
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const char* cells[6][4] = {{"序号", "章  次", "科  目  名  称", "金  额（元）"},
                               {"1", "100", "总则", "10"},
                               {"2", "合计", "合计", "10"},
                               {"3", "暂定金额", "暂定金额", ""},
                               {"4", "甲", "乙", ""},
                               {"5", "投标价", "投标价", "10"}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, cells[r][c]);
    for (int r = 2; r < 6; ++r) grid.SetMergeRow(r, true);
    grid.SetMergeCells(ui::MergeMode::RestrictRows);
    struct Case {
        int row, col;
        ui::CellRange want;
    };
    const Case cases[] = {
        {2, 1, {2, 1, 2, 2}},  // the first marked row, below an unmarked chapter line
        {3, 2, {3, 1, 3, 2}},  // below a marked row that merges the same pair
        {4, 1, {4, 1, 4, 1}},  // unequal texts
        {5, 1, {5, 1, 5, 1}},  // the marked row above splits the pair
        {1, 1, {1, 1, 1, 1}},  // not marked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(grid.MergedRange(c.row, c.col), c.want);
    }
    grid.SetMergeCells(ui::MergeMode::Free);
    EXPECT_EQ(grid.MergedRange(5, 1), (ui::CellRange{5, 1, 5, 2}));
}

TEST_F(GridTest, MergedCellRectCoversTheWholeBlock) {
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetFixedCols(0);
    grid.SetColWidth(-1, 1000);
    grid.SetRowHeight(-1, 300);
    grid.SetTextMatrix(0, 0, "头");
    grid.SetTextMatrix(0, 1, "头");
    grid.SetMergeCells(ui::MergeMode::Free);
    grid.SetMergeRow(0, true);
    EXPECT_EQ(grid.CellRect(0, 1), (ui::Rect{0, 0, 2000, 300}));
    EXPECT_EQ(grid.CellRect(1, 2), (ui::Rect{2000, 300, 1000, 300}));
}

TEST_F(GridTest, SortMovesWholeRowsAndKeepsEqualRowsInOrder) {
    grid.SetCols(3);
    grid.SetRows(1);
    grid.AddItem("\t10\ta");
    grid.AddItem("\t9\tb");
    grid.AddItem("\t10\tc");
    grid.AddItem("\tx\td");
    grid.SetCellBackColor({2, 2}, ui::colour::Green);  // row "9 b"
    grid.Select(1, 1, 4, 1);
    grid.Sort(ui::SortOrder::GenericAscending);
    // Numbers compare as numbers, text after them as text; equal keys keep their order.
    EXPECT_EQ(grid.ClipOf({1, 2, 4, 2}), "b\ra\rc\rd");
    EXPECT_EQ(grid.CellBackColor(1, 2), ui::colour::Green);
    grid.Sort(ui::SortOrder::StringDescending);
    EXPECT_EQ(grid.ClipOf({1, 1, 4, 1}), "x\r9\r10\r10");
}

TEST_F(GridTest, ClipCopiesAndPastesTheSelectedBlock) {
    Fill(4, 4);
    grid.Select(1, 1, 2, 2);
    EXPECT_EQ(grid.Clip(), "1,1\t1,2\r2,1\t2,2");
    grid.SetClip("a\tb\tc\r\nd\te\r\nf\r\n");
    EXPECT_EQ(grid.ClipOf({1, 1, 3, 3}), "a\tb\t1,3\rd\te\t2,3\r3,1\t3,2\t3,3");
}

TEST_F(GridTest, OutlineCollapseHidesTheNodesRows) {
    grid.SetRows(7);
    // row: 1 node L1, 2 data, 3 node L2, 4 data, 5 node L1, 6 data
    for (int r : {1, 3, 5}) grid.SetIsSubtotal(r, true);
    grid.SetRowOutlineLevel(1, 1);
    grid.SetRowOutlineLevel(3, 2);
    grid.SetRowOutlineLevel(5, 1);
    grid.SetIsCollapsed(3, true);
    EXPECT_FALSE(grid.RowIsVisible(4));
    EXPECT_TRUE(grid.RowIsVisible(2));
    grid.SetIsCollapsed(1, true);
    for (int r : {2, 3, 4}) EXPECT_FALSE(grid.RowIsVisible(r)) << r;
    EXPECT_TRUE(grid.RowIsVisible(5));
    grid.SetIsCollapsed(1, false);  // row 4 stays under its own collapsed node
    EXPECT_TRUE(grid.RowIsVisible(3));
    EXPECT_FALSE(grid.RowIsVisible(4));
}

TEST_F(GridTest, ProjectSheetSizeStaysFast) {
    // 20,000 rows x 26 columns filled, 100 rows inserted in the middle one by one, a format on
    // every tenth row: well under a second on the CI machine; the bound is generous.
    constexpr int kRows = 20000, kCols = 26;
    auto start = std::chrono::steady_clock::now();
    {
        ui::GridBatch batch(grid);
        grid.SetCols(kCols);
        grid.SetRows(kRows + 1);
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(r, c, std::to_string(r * 100 + c));
            if (r % 10 == 0) grid.SetCellBackColor({r, 3}, ui::colour::Yellow);
        }
        for (int i = 0; i < 100; ++i) grid.InsertRows(kRows / 2, 1);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(grid.Rows(), kRows + 101);
    EXPECT_EQ(grid.TextMatrix(kRows / 2 + 100, 0), std::to_string(kRows / 2 * 100));
    EXPECT_EQ(grid.CellBackColor(kRows / 2 + 100, 3), ui::colour::Yellow);
}

}  // namespace
