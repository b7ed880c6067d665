/*
 * Sets up, fills and reads a grid of bracket rows whose working name lives in the head cell of
 * column 2, not in a variable. Set-up comes first, since it fixes the row count that the other
 * loops run to and puts the name into that cell. A chosen or typed name is written there, the
 * presets are then looked up from it, and reading the grid takes it from there again.
 */
#include "fees/bracket_grid.h"

#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "fees/other_cost_record.h"
#include "ui/grid.h"
#include "ui/types.h"

namespace fees {

using base::text::Trim;

// The preset lookup goes by position in this list, so reordering the names changes which rows each
// one gets. The default name of the header is not among them and therefore has no presets.
const char* const kBracketNames[6] = {"定额建安费国内",   "定额建安费国际",      "建筑安装工程费",
                                      "第一二三部分合计", "交公路发[2005]230号", "四川交函[2005]180号"};

namespace {

using Rows = std::vector<std::array<const char*, 3>>;

// Each row is lower bound, upper bound and rate, as text ready for the cells. A row's upper bound
// is the next row's lower one, so the brackets leave no gap.
const Rows kRowsA = {{"0", "500", "1.67"},           {"500", "1000", "1.31"},      {"1000", "5000", "0.95"},
                     {"5000", "10000", "0.80"},      {"10000", "30000", "0.66"},   {"30000", "50000", "0.55"},
                     {"50000", "100000", "0.41"},    {"100000", "150000", "0.33"}, {"150000", "200000", "0.26"},
                     {"200000", "99999999", "0.14"}};
const Rows kRowsB = {{"0", "10000", "0.55"},       {"10000", "30000", "0.55"},   {"30000", "50000", "0.41"},
                     {"50000", "100000", "0.33"},  {"100000", "150000", "0.26"}, {"150000", "200000", "0.14"},
                     {"200000", "99999999", "0.06"}};
const Rows kRowsC = {{"0", "1000", "1.50"},        {"1000", "5000", "1.20"},     {"5000", "10000", "1.00"},
                     {"10000", "50000", "0.80"},   {"50000", "100000", "0.50"},  {"100000", "200000", "0.20"},
                     {"200000", "99999999", "0.10"}};
// The longest preset: its 11 rows leave only row 12 of the grid blank.
const Rows kRowsD = {{"0", "500", "3.48"},           {"500", "1000", "2.73"},      {"1000", "5000", "2.18"},
                     {"5000", "10000", "1.84"},      {"10000", "30000", "1.52"},   {"30000", "50000", "1.27"},
                     {"50000", "100000", "0.94"},    {"100000", "150000", "0.76"}, {"150000", "200000", "0.59"},
                     {"200000", "300000", "0.43"},   {"300000", "99999999", "0.32"}};

// Read across the row, the mark puts a value equal to a bound into the bracket that starts there:
// with rows A, 500 belongs to 500 ≤ name < 1000, rate 1.31.
std::string RowMark(std::string_view name) { return "≤" + std::string(name) + "<"; }

}  // namespace

// The match is exact, so the caller trims the name first. An unknown name gives no rows.
Rows PresetBracketRows(std::string_view name) {
    if (name == kBracketNames[0] || name == kBracketNames[2]) return kRowsA;
    if (name == kBracketNames[1]) return kRowsB;
    if (name == kBracketNames[3] || name == kBracketNames[5]) return kRowsC;
    if (name == kBracketNames[4]) return kRowsD;
    return {};
}

void SetUpBracketGrid(ui::Grid& grid, core::OtherCostSettings& table) {
    grid.SetRows(kBracketGridRows);
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRowHeightMin(280);
    // Changes the caller's settings, not just the display, and has to precede the loop below,
    // which copies the name into the head.
    if (Trim(table.BracketName).empty()) table.BracketName = std::string(kDefaultBracketName);
    const char* heads[5] = {"序号", "小值(万元)", "", "大值(万元)", "费率(%)"};
    const ui::Twips widths[5] = {450, 1000, 2000, 1000, 700};
    const ui::Alignment aligns[5] = {ui::AlignCenterCenter, ui::AlignLeftCenter, ui::AlignCenterCenter,
                                     ui::AlignLeftCenter, ui::AlignCenterCenter};
    for (int c = 0; c < 5; ++c) {
        grid.SetText(0, c, c == 2 ? Trim(table.BracketName) : heads[c]);
        grid.SetColWidth(c, widths[c]);
        grid.SetColAlignment(c, aligns[c]);
        grid.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    for (int r = 1; r < grid.Rows(); ++r) grid.SetText(r, 0, std::to_string(r));
}

// Grid row i shows slot i. A first bracket from 0 to 500 leaves column 1 of row 1 as it was,
// because the 0 is skipped. The head is not touched here, so it keeps what the set-up wrote.
void ShowBracketTable(ui::Grid& grid, const core::OtherCostSettings& table) {
    const std::string mark = RowMark(Trim(table.BracketName));
    for (int i = 1; i < grid.Rows(); ++i) {
        if (table.BracketLower(i) != 0) grid.SetText(i, 1, base::ShortNumber(table.BracketLower(i)));
        grid.SetText(i, 2, mark);
        if (table.BracketUpper(i) != 0) grid.SetText(i, 3, base::ShortNumber(table.BracketUpper(i)));
        if (table.BracketRate(i) != 0) grid.SetText(i, 4, base::FormatMask(table.BracketRate(i), "##0.00"));
    }
}

void MarkBracketName(ui::Grid& grid, std::string_view name) {
    const std::string trimmed = Trim(name);
    grid.SetText(0, 2, trimmed);
    for (int i = 1; i < grid.Rows(); ++i) grid.SetText(i, 2, RowMark(trimmed));
}

// Empties all the rows first, so that a shorter preset leaves nothing of a longer one behind. Off
// the management-fee row the cells stay empty.
void FillPresetRows(ui::Grid& grid, bool managementFeeRow) {
    for (int i = 1; i < grid.Rows(); ++i)
        for (int c : {1, 3, 4}) grid.SetText(i, c, "");
    if (!managementFeeRow) return;
    // Takes the name from the head, so a new name must have been written there before this call.
    const Rows rows = PresetBracketRows(Trim(grid.Text(0, 2)));
    for (std::size_t k = 0; k < rows.size() && static_cast<int>(k) + 1 < grid.Rows(); ++k) {
        const int i = static_cast<int>(k) + 1;
        grid.SetText(i, 1, rows[k][0]);
        grid.SetText(i, 3, rows[k][1]);
        grid.SetText(i, 4, rows[k][2]);
    }
}

// An empty name keeps the old head, yet the rows are still emptied and refilled from that old
// name.
void ChooseBracketName(ui::Grid& grid, std::string_view name, bool managementFeeRow) {
    if (!Trim(name).empty()) MarkBracketName(grid, name);
    FillPresetRows(grid, managementFeeRow);
}

void ToolBracketAfterEdit(ui::Grid& grid, std::string_view remembered, int editedCol, bool managementFeeRow) {
    // An unedited cell holds a mark such as "≤建筑安装工程费<", not a bare name. Comparing it with the
    // remembered text keeps that mark from being taken as a name and wrapped a second time.
    const std::string typed = Trim(grid.Text(1, 2));
    if (typed != remembered) MarkBracketName(grid, typed);
    if (editedCol == 2) FillPresetRows(grid, managementFeeRow);
}

bool BracketCellEditable(CostWindow window, bool userBrackets, int row, int col) {
    if (window == CostWindow::Tree) return col == 1 || col == 3 || col == 4;
    if (!userBrackets) return false;
    return col != 2 || row == 1;
}

// Keeps blank rows and the cell texts as they stand, without trimming or parsing, so entry i - 1
// belongs to grid row i.
void ReadBracketGrid(const ui::Grid& grid, BracketGridRows& rows) {
    rows.name = grid.Text(0, 2);
    rows.rows.clear();
    for (int i = 1; i < grid.Rows(); ++i) rows.rows.push_back({grid.Text(i, 1), grid.Text(i, 3), grid.Text(i, 4)});
}

}  // namespace fees
