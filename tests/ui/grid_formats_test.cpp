// The cells' own settings against a plain model that keeps every setting of every cell: ranges
// that split, overlap, join and clear the settings the grid keeps per run of neighbouring cells,
// the longer settings kept beside them, and rows and columns that come and go.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/failure.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// What one cell was given, each setting absent until set.
struct ModelCell {
    // An optional tells a setting that was never given from one given with a plain value: colour 0
    // or bold false still counts as set, and ExpectModel compares that presence with CellHasOwn.
    std::optional<ui::Colour> back, fore;
    std::optional<ui::Alignment> alignment;
    // RandomChange never stores an empty picture, data or comboList here, because giving the grid
    // an empty one takes the setting away. An empty fontName is stored, since it stays a setting
    // of the cell.
    std::optional<std::string> fontName, picture, data, comboList;
    std::optional<double> fontSize;
    std::optional<bool> bold, italic;
    std::optional<ui::CellCheck> check;
    std::optional<ui::CellBorderLines> border;
};

// Each test gets its own grid, model and generator. RandomChange alters grid and model alike and
// ExpectModel compares them, so a change made to one side only shows up as a failure at the next
// comparison. The form is declared before the grid because the grid is built on it.
class GridFormats : public ::testing::Test {
protected:
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};
    // Indexed by row, then column. Every inner vector has the grid's full column count, as At does
    // no range check.
    std::vector<std::vector<ModelCell>> model;
    // The fixed seed repeats the same changes on each run with one standard library; another
    // library may draw other values, as the standard leaves the distribution's method open.
    std::mt19937 random{20261216};

    void SetUp() override { Resize(9, 8); }

    // The model starts blank, but rows and columns that the grid already has are not emptied here.
    // A test that has given settings must drop its rows first, or the two sides disagree from the
    // start.
    void Resize(int rows, int cols) {
        grid.SetCols(cols);
        grid.SetRows(rows);
        model.assign(static_cast<std::size_t>(rows), std::vector<ModelCell>(static_cast<std::size_t>(cols)));
    }
    // Both ends can be drawn, and low must not exceed high. Each call moves the generator on, so
    // adding, dropping or reordering a call changes every later step of a test.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    ModelCell& At(int r, int c) { return model[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    template <class F>
    void EachCell(const ui::CellRange& n, F&& f) {
        // The bounds are inclusive and must be in rising order. With row1 above row2 the loop
        // would visit nothing and the model would miss the change, hence the normalized range that
        // callers pass.
        for (int r = n.row1; r <= n.row2; ++r)
            for (int c = n.col1; c <= n.col2; ++c) f(At(r, c), r, c);
    }

    // One random change to the grid and the same change to the model.
    void RandomChange() {
        // Every case leaves the row and column counts as it found them, so a long chain of changes
        // never shrinks the grid to a size where the picks below have no valid range.
        const int rows = grid.Rows(), cols = grid.Cols();
        // The corners come in any order, so r1 = 5 with r2 = 2 is a normal draw. The grid gets
        // them as drawn and has to put them in order itself; the model uses n, here rows 2 to 5.
        int r1 = Pick(0, rows - 1), r2 = Pick(0, rows - 1), c1 = Pick(0, cols - 1), c2 = Pick(0, cols - 1);
        if (Pick(0, 2) == 0) {  // whole rows, as the sheet colours them
            c1 = 0;
            c2 = cols - 1;
        }
        const ui::CellRange range(r1, c1, r2, c2);
        const ui::CellRange n = range.Normalized();
        const int few = Pick(0, 2);  // a small set of values, so that neighbours often agree
        switch (Pick(0, 14)) {
            case 0: {
                // Gives 0x000000, 0x101010 or 0x202020. Black from few = 0 is a colour set like
                // the others, not a cleared one.
                const ui::Colour colour = 0x101010u * static_cast<ui::Colour>(few);
                grid.SetCellBackColor(range, colour);
                EachCell(n, [&](ModelCell& m, int, int) { m.back = colour; });
                break;
            }
            case 1: {
                // Case 14 draws from the same three colours, so a row coloured there can meet
                // neighbours of equal colour from here and join with them.
                const ui::Colour colour = 0x800000u + static_cast<ui::Colour>(few);
                grid.SetCellForeColor(range, colour);
                EachCell(n, [&](ModelCell& m, int, int) { m.fore = colour; });
                break;
            }
            case 2: {
                // Gives the values 0, 3 and 6. The 0 is kept as a setting of the cell too, so
                // CellHasOwn must report it.
                const auto alignment = static_cast<ui::Alignment>(few * 3);
                grid.SetCellAlignment(range, alignment);
                EachCell(n, [&](ModelCell& m, int, int) { m.alignment = alignment; });
                break;
            }
            case 3: {
                const std::string name = few == 0 ? "" : few == 1 ? "宋体" : "黑体";
                grid.SetCellFontName(range, name);
                EachCell(n, [&](ModelCell& m, int, int) { m.fontName = name; });
                break;
            }
            case 4: {
                const double size = 9 + few * 0.3;  // 9.3 and 9.6 are no exact binary fractions
                grid.SetCellFontSize(range, size);
                EachCell(n, [&](ModelCell& m, int, int) { m.fontSize = size; });
                break;
            }
            case 5: {
                // Bold and italic are given opposite values, so one of them is switched off each
                // time. Off is still a setting: few = 0 leaves bold present and false, italic
                // present and true.
                const bool on = few != 0;
                grid.SetCellFontBold(range, on);
                EachCell(n, [&](ModelCell& m, int, int) { m.bold = on; });
                grid.SetCellFontItalic(range, !on);
                EachCell(n, [&](ModelCell& m, int, int) { m.italic = !on; });
                break;
            }
            case 6: {
                const std::string picture = few == 0 ? "" : few == 1 ? ":note" : ":folder";
                grid.SetCellPicture(range, picture);
                // An empty picture removes the setting, so the model goes back to absent instead
                // of holding an empty string.
                EachCell(n, [&](ModelCell& m, int, int) { m.picture = picture.empty() ? std::nullopt : std::optional(picture); });
                break;
            }
            case 7: {
                const auto check = static_cast<ui::CellCheck>(few);
                grid.SetCellChecked(range, check);
                // The check value 0 takes the setting away, unlike a 0 given as colour or
                // alignment.
                EachCell(n, [&](ModelCell& m, int, int) { m.check = few == 0 ? std::nullopt : std::optional(check); });
                break;
            }
            case 8: {
                const std::string data = few == 0 ? "" : "按设计图纸计算" + std::to_string(few);
                grid.SetCellData(range, data);
                EachCell(n, [&](ModelCell& m, int, int) { m.data = data.empty() ? std::nullopt : std::optional(data); });
                break;
            }
            case 9: {
                const std::string list = few == 0 ? "" : "|甲|乙";
                grid.SetCellComboList(range, list);
                EachCell(n, [&](ModelCell& m, int, int) { m.comboList = list.empty() ? std::nullopt : std::optional(list); });
                break;
            }
            case 10: {
                const int outer = few, inner = Pick(0, 1);
                grid.SetCellBorder(range, ui::colour::Black, outer, outer, outer, outer, inner, inner);
                // The outer lines go to the range's rim and the inner ones between its cells. For
                // columns 2 to 4 with outer 2 and inner 1, column 2 has left 2 and right 1, column
                // 3 has 1 and 1, column 4 has left 1 and right 2. A single cell gets outer on all
                // four sides.
                EachCell(n, [&](ModelCell& m, int r, int c) {
                    ui::CellBorderLines lines;
                    lines.left = c == n.col1 ? outer : inner;
                    lines.right = c == n.col2 ? outer : inner;
                    lines.top = r == n.row1 ? outer : inner;
                    lines.bottom = r == n.row2 ? outer : inner;
                    // A cell left with no line has no border of its own, even if it had one
                    // before. That happens to the middle of a 3 by 3 range with outer 2 and inner
                    // 0, while the cells around it keep a border.
                    const bool none = lines.left == 0 && lines.right == 0 && lines.top == 0 && lines.bottom == 0;
                    m.border = none ? std::nullopt : std::optional(lines);
                });
                break;
            }
            case 11: {
                // A drawn value that matches none of the three branches below leaves the model as
                // it was, so the grid must then keep all settings of the range.
                const auto what = static_cast<ui::ClearWhat>(Pick(0, 3));
                grid.ClearRange(range, what);
                EachCell(n, [&](ModelCell& m, int, int) {
                    if (what == ui::ClearWhat::Everything) m = ModelCell{};
                    if (what == ui::ClearWhat::Formatting) {
                        // Clearing the formatting keeps the data value, so it is carried over the
                        // reset of the whole cell.
                        std::optional<std::string> data = m.data;
                        m = ModelCell{};
                        m.data = data;
                    }
                    if (what == ui::ClearWhat::Data) m.data.reset();
                });
                break;
            }
            case 12: {  // columns dropped and given back empty
                // At least one column stays and at least one goes, which needs two columns or
                // more. With 8 columns and keep = 3, columns 3 to 7 come back blank while the
                // model rows keep their width of 8.
                const int keep = Pick(1, cols - 1);
                grid.SetCols(keep);
                grid.SetCols(cols);
                for (auto& row : model)
                    for (int c = keep; c < cols; ++c) row[static_cast<std::size_t>(c)] = ModelCell{};
                break;
            }
            case 13: {  // rows inserted and removed elsewhere: formats move with their rows
                // A value equal to rows appends after the last row. Row 0 is never moved or
                // removed, as both picks start at 1.
                const int at = Pick(1, rows);
                const int count = Pick(1, 3);
                grid.InsertRows(at, count);
                model.insert(model.begin() + at, static_cast<std::size_t>(count), std::vector<ModelCell>(static_cast<std::size_t>(cols)));
                // The row count is read again after the insertion. From 9 rows and count = 2 there
                // are 11, so from is at most 9 and the removal ends with row 10 at the latest. The
                // grid is back at 9 rows, with the rows between the two places shifted.
                const int from = Pick(1, grid.Rows() - count);
                grid.RemoveRows(from, count);
                model.erase(model.begin() + from, model.begin() + from + count);
                break;
            }
            case 14: {  // a row's colour and one cell's alignment in one step, the cell at times outside
                const ui::Colour colour = 0x800000u + static_cast<ui::Colour>(few);
                const auto alignment = static_cast<ui::Alignment>(Pick(0, 2) * 3);
                // Drawn from all columns, not just the coloured ones, so the aligned cell may lie
                // outside the stretch from c1 to c2.
                const int cell = Pick(0, cols - 1);
                grid.SetRowForeColorAndAlignment(r1, c1, c2, colour, cell, alignment);
                // Only row r1 is coloured. The setter gets c1 and c2 as drawn, perhaps turned,
                // while the model needs the ordered columns of n.
                EachCell(ui::CellRange(r1, n.col1, r1, n.col2), [&](ModelCell& m, int, int) { m.fore = colour; });
                // The alignment is given even where the cell is outside the coloured columns; its
                // colour then stays what it was.
                At(r1, cell).alignment = alignment;
                break;
            }
        }
    }

    // Stops at the first cell whose set of settings differs, but goes on after a wrong value. A
    // failed ASSERT returns from this function alone, so a caller that loops has to ask
    // HasFatalFailure.
    void ExpectModel() {
        ASSERT_EQ(grid.Rows(), static_cast<int>(model.size()));
        using P = ui::CellProperty;
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
                const ModelCell& m = At(r, c);
                // Presence is compared apart from the value, because a cell without a colour could
                // still read the expected one from the grid's defaults. The value is compared only
                // where one was given, as the model knows no defaults.
                ASSERT_EQ(grid.CellHasOwn(P::BackColor, r, c), m.back.has_value());
                if (m.back) {
                    EXPECT_EQ(grid.CellBackColor(r, c), *m.back);
                }
                ASSERT_EQ(grid.CellHasOwn(P::ForeColor, r, c), m.fore.has_value());
                if (m.fore) {
                    EXPECT_EQ(grid.CellForeColor(r, c), *m.fore);
                }
                ASSERT_EQ(grid.CellHasOwn(P::Alignment, r, c), m.alignment.has_value());
                if (m.alignment) {
                    EXPECT_EQ(grid.CellAlignment(r, c), *m.alignment);
                }
                ASSERT_EQ(grid.CellHasOwn(P::FontName, r, c), m.fontName.has_value());
                if (m.fontName) {
                    EXPECT_EQ(grid.CellFontName(r, c), *m.fontName);
                }
                ASSERT_EQ(grid.CellHasOwn(P::FontSize, r, c), m.fontSize.has_value());
                if (m.fontSize) {
                    EXPECT_EQ(grid.CellFontSize(r, c), *m.fontSize);  // exactly the size given
                }
                ASSERT_EQ(grid.CellHasOwn(P::FontBold, r, c), m.bold.has_value());
                if (m.bold) {
                    EXPECT_EQ(grid.CellFontBold(r, c), *m.bold);
                }
                ASSERT_EQ(grid.CellHasOwn(P::FontItalic, r, c), m.italic.has_value());
                if (m.italic) {
                    EXPECT_EQ(grid.CellFontItalic(r, c), *m.italic);
                }
                ASSERT_EQ(grid.CellHasOwn(P::Picture, r, c), m.picture.has_value());
                // Read for every cell, not only where a picture is set: a cell without one must
                // read as empty, which catches a value left behind after its removal.
                EXPECT_EQ(grid.CellPicture(r, c), m.picture.value_or(""));
                ASSERT_EQ(grid.CellHasOwn(P::Checked, r, c), m.check.has_value());
                EXPECT_EQ(grid.CellChecked(r, c), m.check.value_or(ui::CellCheck::None));
                ASSERT_EQ(grid.CellHasOwn(P::Data, r, c), m.data.has_value());
                EXPECT_EQ(grid.CellData(r, c), m.data.value_or(""));
                ASSERT_EQ(grid.CellHasOwn(P::ComboList, r, c), m.comboList.has_value());
                EXPECT_EQ(grid.CellComboList(r, c), m.comboList.value_or(""));
                ASSERT_EQ(grid.CellHasOwn(P::Border, r, c), m.border.has_value());
                EXPECT_EQ(grid.CellBorder(r, c), m.border.value_or(ui::CellBorderLines{}));
                // These tests ask whether each optional holds something, not what it holds, so
                // bold switched off counts as a format. Data is left out on purpose: a cell with
                // nothing but data has no format.
                const bool looks = m.back || m.fore || m.alignment || m.fontName || m.fontSize || m.bold || m.italic ||
                                   m.picture || m.check || m.comboList || m.border;
                EXPECT_EQ(grid.CellHasFormat(r, c), looks);
            }
        }
    }
};

// Settings pile up over the steps and are never reset between them, so later changes meet runs
// already split and joined in many ways.
TEST_F(GridFormats, EveryChangeLeavesEachCellWithExactlyWhatItWasGiven) {
    for (int step = 1; step <= 1500; ++step) {
        RandomChange();
        SCOPED_TRACE("after change " + std::to_string(step));
        ExpectModel();
        // Without this the loop would go on after a mismatch and report the same broken state
        // again at every later step.
        if (HasFatalFailure()) return;
    }
}

TEST_F(GridFormats, ARowColouredWholeSplitsAroundOneCellAndJoinsAgain) {
    // As the project-file reader does it: the whole row, then one cell of it.
    grid.SetCellForeColor({2, 0, 2, 7}, 0x808000);
    // The alignment at column 3 and the colour at column 5 cut the row at two places for two
    // different settings; column 4 between them keeps just the row's colour.
    grid.SetCellAlignment({2, 3}, ui::AlignLeftCenter);
    grid.SetCellForeColor({2, 5}, 0x0000FF);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.CellForeColor(2, c), c == 5 ? 0x0000FFu : 0x808000u);
        EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::Alignment, 2, c), c == 3);
    }
    // Taking the one cell's own settings away leaves it with none; its neighbours keep theirs.
    grid.ClearRange({2, 3, 2, 5}, ui::ClearWhat::Formatting);
    // Column 4 had nothing but the row's colour and loses it as well, since the clear covers all
    // of columns 3 to 5.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.CellHasFormat(2, c), c < 3 || c > 5) << c;
    grid.SetCellForeColor({2, 3, 2, 5}, 0x808000);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.CellForeColor(2, c), 0x808000u) << c;
    // A column count that shrinks cuts the row's settings; columns added again have none.
    grid.SetCols(4);
    grid.SetCols(8);
    // The colour ran over columns 0 to 7. Only the part in columns 0 to 3 outlives the cut, and
    // widening the grid must not bring the rest back.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.CellHasFormat(2, c), c < 4) << c;
}

// The reader's one step on a row without settings leaves what the two setters leave: the row's
// colour joins into one entry again once the cell's alignment goes, and a second colour over the
// cell's neighbours splits only there.
TEST_F(GridFormats, ARowsColourAndOneAlignmentAtOnceActAsSetOneAfterTheOther) {
    grid.SetRowForeColorAndAlignment(2, 0, 7, 0x808000, 3, ui::AlignRightCenter);
    grid.SetRowForeColorAndAlignment(4, 0, 7, 0x808000, 0, ui::AlignLeftCenter);  // at the row's ends
    grid.SetRowForeColorAndAlignment(5, 0, 7, 0x808000, 7, ui::AlignLeftCenter);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.CellForeColor(2, c), 0x808000u);
        // A cell without an alignment of its own reads its column's, so the seven neighbours must
        // be unaffected by the one cell.
        EXPECT_EQ(grid.CellAlignment(2, c), c == 3 ? ui::AlignRightCenter : grid.ColAlignment(c));
        EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::Alignment, 4, c), c == 0);
        EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::Alignment, 5, c), c == 7);
    }
    std::vector<ui::CellOwnSettings> cells;
    grid.CellsWithSettings(2, cells);
    // Columns 0 to 2, column 3 and columns 4 to 7: the aligned cell differs from both sides though
    // the colour is the same throughout.
    EXPECT_EQ(cells.size(), 3u);
    grid.ClearCellOwn({2, 3}, ui::CellProperty::Alignment);
    // The same vector is passed again and then expected to hold one entry, so the call has to
    // replace the old contents, not add to them.
    grid.CellsWithSettings(2, cells);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].col, 0);
    EXPECT_EQ(cells[0].lastCol, 7);
    for (int row : {4, 5}) {
        // Clears over the whole row although one cell in each has an alignment; the cells without
        // one must be left unchanged so that the row becomes a single entry.
        grid.ClearCellOwn({row, 0, row, 7}, ui::CellProperty::Alignment);
        grid.CellsWithSettings(row, cells);
        EXPECT_EQ(cells.size(), 1u) << row;
    }
    // A row that has settings already keeps them beside the new ones.
    grid.SetCellFontBold({6, 1}, true);
    grid.SetRowForeColorAndAlignment(6, 0, 3, 0x0000FF, 1, ui::AlignCenterCenter);
    EXPECT_TRUE(grid.CellFontBold(6, 1));
    EXPECT_EQ(grid.CellAlignment(6, 1), ui::AlignCenterCenter);
    EXPECT_EQ(grid.CellForeColor(6, 3), 0x0000FFu);
    // The colour was given for columns 0 to 3, so column 4 is the first that must not have it.
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::ForeColor, 6, 4));
}

// Rows given their alignments column by column in one step: a row without settings gets one run
// per stretch of equal alignments, a row with settings keeps them beside the alignments, columns
// before the first given keep what they had, and alignments among the other changes leave each
// cell with what it was given.
TEST_F(GridFormats, RowsAlignedColumnByColumnActAsEachColumnAlignedInTurn) {
    constexpr ui::Alignment C = ui::AlignCenterCenter, L = ui::AlignLeftCenter, R = ui::AlignRightCenter;
    // Reaches from column 2 to the end, so it starts in the middle of the two equal alignments
    // that row 3 gets in columns 1 and 2.
    grid.SetCellBackColor({3, 2, 3, 7}, 0x00FF00);
    grid.SetCellAlignment({4, 0}, R);
    // Entry i belongs to column 1 + i, because the call below starts at column 1; the seven
    // entries reach exactly to column 7.
    const ui::Alignment byColumn[] = {C, C, L, R, R, R, R};
    grid.SetRowsCellAlignments(2, 4, 1, byColumn);
    struct Case {
        int row;
        std::vector<ui::Alignment> alignments;  // columns 0 to 7; General: none of its own
        std::vector<std::pair<int, int>> runs;   // the row's entries of CellsWithSettings
    };
    // AlignGeneral can stand for "no alignment" in the table only because no cell here is given it
    // as a value.
    const ui::Alignment none = ui::AlignGeneral;
    // Row 3 splits columns 1 and 2 despite their equal alignment, as the back colour begins at
    // column 2. In row 4 column 0 stays apart because its R differs from the C beside it. Row 5
    // lies below the rows given and must have no entries.
    for (const Case& c : {Case{2, {none, C, C, L, R, R, R, R}, {{1, 2}, {3, 3}, {4, 7}}},
                          Case{3, {none, C, C, L, R, R, R, R}, {{1, 1}, {2, 2}, {3, 3}, {4, 7}}},
                          Case{4, {R, C, C, L, R, R, R, R}, {{0, 0}, {1, 2}, {3, 3}, {4, 7}}},
                          Case{5, {none, none, none, none, none, none, none, none}, {}}}) {
        SCOPED_TRACE(c.row);
        for (int col = 0; col < 8; ++col) {
            SCOPED_TRACE(col);
            const ui::Alignment want = c.alignments[static_cast<std::size_t>(col)];
            EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::Alignment, c.row, col), want != none);
            if (want != none) {
                EXPECT_EQ(grid.CellAlignment(c.row, col), want);
            }
            EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::BackColor, c.row, col), c.row == 3 && col >= 2);
        }
        std::vector<ui::CellOwnSettings> cells;
        grid.CellsWithSettings(c.row, cells);
        std::vector<std::pair<int, int>> runs;
        for (const ui::CellOwnSettings& cell : cells) runs.emplace_back(cell.col, cell.lastCol);
        EXPECT_EQ(runs, c.runs);
    }
    // Three alignments from column 6 would need columns 6, 7 and 8, one past the last.
    const ui::Alignment tooMany[] = {C, C, C};
    EXPECT_THROW(grid.SetRowsCellAlignments(1, 1, 6, tooMany), base::Failure);
    const ui::Alignment unknown[] = {static_cast<ui::Alignment>(99)};
    EXPECT_THROW(grid.SetRowsCellAlignments(1, 1, 0, unknown), base::Failure);
    // Columns 6 and 7 exist, so a setter that wrote before checking the whole length would have
    // left an alignment here.
    EXPECT_FALSE(grid.CellHasFormat(1, 6));

    // Drops the rows with the settings given above; Resize alone would keep them in the grid
    // beside a blank model.
    grid.SetRows(0);
    Resize(9, 8);
    for (int step = 1; step <= 600; ++step) {
        RandomChange();
        const int r1 = Pick(0, grid.Rows() - 1), r2 = Pick(r1, grid.Rows() - 1);
        const int col1 = Pick(0, grid.Cols() - 1);
        // The count is limited to the columns from col1 to the end: with col1 = 6 of 8 it is 1 or
        // 2. An empty list is never given.
        std::vector<ui::Alignment> alignments(static_cast<std::size_t>(Pick(1, grid.Cols() - col1)));
        for (ui::Alignment& alignment : alignments) alignment = static_cast<ui::Alignment>(Pick(0, 2) * 3);
        grid.SetRowsCellAlignments(r1, r2, col1, alignments);
        for (int r = r1; r <= r2; ++r)
            for (std::size_t i = 0; i < alignments.size(); ++i) At(r, col1 + static_cast<int>(i)).alignment = alignments[i];
        SCOPED_TRACE("after change " + std::to_string(step));
        // Compares once after both changes, so a mismatch may come from the random change or from
        // the alignments that followed it.
        ExpectModel();
        if (HasFatalFailure()) return;
    }
}

TEST_F(GridFormats, SettingsKeptByNameStayValidWhileOthersAreAdded) {
    grid.SetCellFontName({1, 1}, "宋体");
    grid.SetCellPicture({1, 2}, ":note");
    // Held as references, not copies, so the checks below read the grid's own strings after more
    // names have come in.
    const std::string& name = grid.CellFontName(1, 1);
    const std::string& picture = grid.CellPicture(1, 2);
    // All 200 names go to one cell, each taking the place of the last. Storage that moved its
    // strings while growing would leave the two references dangling.
    for (int i = 0; i < 200; ++i) grid.SetCellFontName({2, 0}, "字体" + std::to_string(i));
    EXPECT_EQ(name, "宋体");
    EXPECT_EQ(picture, ":note");
    // The same value may be given again in another range, and a name may be a picture's too.
    grid.SetCellPicture({3, 0, 3, 7}, "宋体");
    EXPECT_EQ(grid.CellPicture(3, 7), "宋体");
    EXPECT_EQ(grid.CellFontName(1, 1), "宋体");
}

// A row's colour and alignment in one step outside the grid fail as the range setter fails on the
// same cells, and leave the row without settings; the columns in either order colour the same cells.
TEST_F(GridFormats, ARowsColourAndOneAlignmentAtOnceFailOutsideTheGridAsTheRangeSetter) {
    struct Case {
        const char* what;
        int row, col1, col2;
    };
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    // Each case puts just the row or one column outside the grid. The turned ones give the higher
    // column first, so the failure has to name the same cells whichever order the columns come in.
    for (const Case& c : {Case{"row before", -1, 0, 3}, Case{"row after", lastRow + 1, 0, 3},
                          Case{"first column before", 2, -1, 3}, Case{"last column after", 2, 0, lastCol + 1},
                          Case{"columns turned, one after", 2, lastCol + 1, 0}, Case{"columns turned, one before", 2, 3, -1}}) {
        SCOPED_TRACE(c.what);
        std::string want;
        try {
            // The range setter runs first, and its message is the one the combined setter has to
            // repeat. If it did not throw, want would stay empty and the ASSERT below would end
            // the test.
            grid.SetCellForeColor({c.row, c.col1, c.row, c.col2}, 0x808000);
        } catch (const base::Failure& failure) {
            want = failure.what();
        }
        ASSERT_FALSE(want.empty());
        try {
            // Column 1 exists in the grid, so the aligned cell's column is never the cause of the
            // failure.
            grid.SetRowForeColorAndAlignment(c.row, c.col1, c.col2, 0x808000, 1, ui::AlignRightCenter);
            ADD_FAILURE() << "no failure";
        } catch (const base::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), want);
        }
        // Only a row inside the grid can be asked about. Column 1 is the cell to be aligned and
        // would show an alignment given before the columns were checked.
        if (c.row >= 0 && c.row <= lastRow) {
            EXPECT_FALSE(grid.CellHasFormat(c.row, 1));
        }
    }
    // Columns 5 to 2 mean 2 to 5, and the aligned cell 3 lies inside them.
    grid.SetRowForeColorAndAlignment(3, 5, 2, 0x0000FF, 3, ui::AlignRightCenter);
    for (int c = 0; c <= lastCol; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::ForeColor, 3, c), c >= 2 && c <= 5);
        EXPECT_EQ(grid.CellHasOwn(ui::CellProperty::Alignment, 3, c), c == 3);
    }
}

}  // namespace
