/*
 * Reads a bill-of-quantities list from a text file into the sheet, in one of two formats.
 * menuqdgs1_Click inserts rows with Chrh below the current row or below a chapter the list names.
 * menuqdgs2_Click empties the sheet, writes rows from the top, adds the summary rows and lets
 * FinishFormat2Rows complete them. Both choose the file and settle the project in a silent trap,
 * then import in a second trap that reports failures. Lines are cut through the shared split
 * buffers, and the project is marked modified as soon as a row is in.
 */
#include "sheet/boq_text_import.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/row_costing.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/level_look.h"
#include "sheet/outside_text.h"
#include "sheet/row_insert_delete.h"
#include "sheet/undo_ring.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kImportFailed = "在导入工程量清单时出错，请检查文件格式";
constexpr std::string_view kImportIntoOpenBill = "请问在当前的工程项目中导入清单吗？";
constexpr std::string_view kImportIntoFreeTable = "请问确实需导入工程量清单吗？";
constexpr std::string_view kStartImport = "请问现在开始导入工程量清单，确定吗？";
constexpr std::string_view kBoqFileFilter = "清单文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*.*)|*.*";

constexpr std::string_view kAllRiskInsurance = "按合同条款规定提供建筑工程一切险";
constexpr std::string_view kThirdPartyInsurance = "按合同条款规定提供第三方责任险";

// A bill's sheet holds its head row, 7 chapter rows and 9 summary rows.
constexpr int kBillSheetRows = 16;
// Norms from this code on are supplementary and have no entry in the budget catalogue.
constexpr double kFirstSupplementaryNorm = 9020000;

// One fixed row at the foot of a bill. The identifiers 8 to 16 are reserved for these rows; the
// clipboard paste refuses to start on them.
struct SummaryRow {
    std::string_view level2No;
    std::string_view name;
    std::int16_t rowId;
};
constexpr std::array<SummaryRow, 9> kSummaryRows = {{
    {"", "第100章至700章清单合计", 8},
    {"", "已包含在清单合计中的专项暂定金额小计", 9},
    {"", "清单合计减去专项暂定金额", 10},
    {"", "计日工合计", 11},
    {"1.", "计日工劳务", 12},
    {"2.", "计日工材料", 13},
    {"3.", "计日工机械", 14},
    {"", "不可预见费（暂定金额）", 15},
    {"", "投标价", 16},
}};

// Fields 1 to 4 of a line as SplitNormLine cuts it (fields 5 to 7 are not used by either format).
struct LineFields {
    std::array<std::string, 5> f;  // f[1] .. f[4]
};

// The line passes through buffers that other code shares, so the fields are copied out before the
// next split overwrites them.
LineFields Cut(ModPubVar& state, const std::string& line) {
    state.split.SplitText[1] = line;
    SplitNormLine(state.split);
    LineFields fields;
    for (int i = 1; i <= 4; ++i) fields.f[i] = state.split.SplitFields[i];
    return fields;
}

// A field that holds just a comma, half or full width, counts as empty; callers then write no name
// or unit from it.
bool IsSeparatorOnly(const std::string& text) {
    const std::string t = base::text::Trim(text);
    return t == "," || t == "，";
}

// The whole name has to match. Any other text gives an empty mark, which callers take as nothing
// to write.
std::string InsuranceMark(const std::string& name) {
    if (name == kAllRiskInsurance) return "8001";
    if (name == kThirdPartyInsurance) return "8002";
    return {};
}

// Text from the list or the catalogue goes through OutsideCellText on its way into a cell; text
// the program makes itself is set directly.
void SetCell(ui::Grid& grid, int row, int col, const std::string& text) { grid.SetText(row, col, OutsideCellText(text)); }

// Zero or unreadable text empties the cell, so no row shows a quantity of 0.
void SetQuantity(ui::Grid& grid, int row, const std::string& field) {
    const double q = base::LenientNumber(field);
    grid.SetText(row, Quantity, q != 0 ? base::ZeroPointNumber(q) : std::string());
}

std::optional<std::filesystem::path> ChooseFile(QfroadApp& app) {
    ui::FileDialogOptions options;
    options.filter = std::string(kBoqFileFilter);
    options.fileMustExist = true;
    return app.Ui().OpenFileDialog(options);
}

bool IsFreeTable(const ModPubVar& state) { return state.identity.SheetStyle == FreeTableStyle; }

// NewProjectKind 3 and Xjzjxm; true when a new bill replaced the open project. Xjzjxm leaves a
// changed project changed only when its save question was cancelled (or the save failed); every
// new project starts unchanged.
bool MakeNewBill(QfroadApp& app) {
    ProjectIdentity& identity = app.State().identity;
    // Set before Xjzjxm runs, as it tells which kind of project to create.
    identity.NewProjectKind = BillOfQuantities;
    const bool wasModified = identity.ProjectModified == 1;
    Xjzjxm(app);
    // The flag is compared with its value from before the call: 1 before and 1 after means the old
    // project is still open and gives false; 1 then 0, or 0 before, gives true.
    return !(wasModified && identity.ProjectModified == 1);
}

// Opening step 2 of both formats.
bool NeedsNewBill(const ModPubVar& state) {
    // A free table needs replacing even when its project kind is a bill.
    return state.identity.ProjectKind != BillOfQuantities || IsFreeTable(state);
}

bool AnyRowName(const ui::Grid& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (!base::text::Trim(grid.Text(row, RowName)).empty()) return true;
    return false;
}

// The questions of format 1; false when the user ended the command.
bool AskFormat1Questions(QfroadApp& app) {
    const ModPubVar& state = app.State();
    if (state.identity.ProjectKind != BillOfQuantities) return true;
    const ui::Grid& grid = app.Main().VSFlexGrid1;
    if (!IsFreeTable(state)) {
        if (grid.Rows() <= kBillSheetRows) return true;
        // Yes imports into the open bill, No starts a new bill first, and Cancel or a closed box
        // ends the command.
        switch (app.Ui().MsgBox(kImportIntoOpenBill, ui::MsgIcon::Information, ui::MsgButtons::YesNoCancel,
                                ui::kTitleProblem)) {
            case ui::MsgAnswer::Yes: return true;
            case ui::MsgAnswer::No: MakeNewBill(app); return true;
            default: return false;
        }
    }
    // A free table without a single row name has nothing to lose, so no question is asked.
    if (!AnyRowName(grid)) return true;
    if (app.Ui().MsgBox(kImportIntoFreeTable, ui::MsgIcon::Information, ui::MsgButtons::YesNo, ui::kTitleProblem) !=
        ui::MsgAnswer::Yes)
        return false;
    MakeNewBill(app);
    return true;
}

// Held by pointer so that a list opened in the first trap can still be read in the second.
std::unique_ptr<base::TextReader> OpenList(const std::filesystem::path& file) {
    return std::make_unique<base::TextReader>(file);
}

// Mid counts characters from 1, so 章 must be the fifth: "第100章" passes, while "第1章" does not.
bool IsChapterLine(const std::string& field1) {
    return !field1.empty() && base::text::Left(field1, 1) == "第" && base::text::Mid(field1, 5, 1) == "章";
}

// Row 0 is the head row, so 0 is free to mean that no chapter matched. The cell must equal the
// number exactly.
int FindChapterRow(const ui::Grid& grid, const std::string& number) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.Text(row, Level1No) == number) return row;
    return 0;
}

// The cells and the look of a format-1 item row.
void WriteFormat1Item(QfroadApp& app, int row, const LineFields& line) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    const DisplayOptions& display = app.State().display;
    const std::string number = base::text::Trim(line.f[1]);
    // "203-1" reads 203 and becomes a Level2No item; "-a" reads below 100 and becomes a Level3No
    // mark.
    SetCell(grid, row, base::LenientNumber(line.f[1]) >= 100 ? Level2No : Level3No, number);
    SetCell(grid, row, RowName, line.f[2]);
    SetCell(grid, row, RowUnit, IsSeparatorOnly(line.f[3]) ? std::string() : line.f[3]);
    SetQuantity(grid, row, line.f[4]);
    const std::string mark = InsuranceMark(line.f[2]);
    if (!mark.empty()) grid.SetText(row, AdjustState, mark);
    const ui::CellRange wholeRow(row, 0, row, grid.Cols() - 1);
    if (base::LenientNumber(grid.Text(row, Level2No)) != 0)
        grid.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level2Color));
    // Coming second, the level 3 colour wins when both level cells are filled.
    if (!grid.Text(row, Level3No).empty())
        grid.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level3Color));
    grid.SetCellAlignment(ui::CellRange(row, RowName), ui::AlignLeftCenter);
}

// The variable current is the row below which the next line goes. It starts at the selected row
// and follows each inserted row, so the list keeps its order.
void ImportFormat1(QfroadApp& app, base::TextReader& reader) {
    ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    int current = grid.Row();
    std::string text;
    while (reader.ReadLine(text)) {
        if (base::text::Trim(text).empty()) continue;
        LineFields line = Cut(state, text);
        if (IsChapterLine(line.f[1])) {
            // A chapter already in the sheet is not written again; it only moves the insertion
            // point. With "第200章" in row 12, the items after it become rows 13, 14 and so on. A
            // chapter the sheet lacks is inserted like an item.
            if (const int chapter = FindChapterRow(grid, line.f[1]); chapter > 0) {
                current = chapter;
                // The line after a chapter is its first item, whatever it holds.
                if (!reader.ReadLine(text)) throw base::Failure("a chapter line ends the bill-of-quantities list");
                line = Cut(state, text);
            }
        }
        // Chrh takes its place from the grid's current row, so that is set first; after the
        // insertion current + 1 is the new row.
        grid.SetRow(current);
        if (!Chrh(app)) throw base::Failure("no row can be inserted below row " + std::to_string(current));
        ++current;
        WriteFormat1Item(app, current, line);
        grid.SetRow(current);
        // Set per row and not after the loop, so that a failure halfway still leaves the project
        // marked as changed.
        state.identity.ProjectModified = 1;
    }
}

// Row `row` of a format-2 sheet from its line.
void WriteFormat2Row(QfroadApp& app, int row, const LineFields& line) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    const std::string number = base::text::Trim(line.f[1]);
    const double v = base::LenientNumber(line.f[1]);
    // A number this large is a norm code. Such a line has its quantity in field 2; name and unit
    // are filled in later by CompleteNormRow.
    if (v >= kSmallestNormCode) {
        grid.SetText(row, NormNo, base::ZeroPointNumber(v));
        SetQuantity(grid, row, line.f[2]);
        return;
    }
    // 第 takes several bytes, hence the comparison over the literal's size and not over one char.
    // Chapters go to Level1No, other numbers to Level2No from 100 up and to Level3No below.
    if (number.compare(0, std::string_view("第").size(), "第") == 0) SetCell(grid, row, Level1No, number);
    else SetCell(grid, row, v >= 100 ? Level2No : Level3No, number);
    const std::string name = base::text::Trim(line.f[2]);
    if (!IsSeparatorOnly(name)) SetCell(grid, row, RowName, name);
    const std::string unit = base::text::Trim(line.f[3]);
    if (!IsSeparatorOnly(unit)) SetCell(grid, row, RowUnit, unit);
    SetQuantity(grid, row, line.f[4]);
    const std::string mark = InsuranceMark(line.f[2]);
    if (!mark.empty()) grid.SetText(row, AdjustState, mark);
}

// The budget catalogue's entry of a norm: name, unit size and unit, taken only from the first line
// whose leading number is the code and only when it has both a unit size and a unit.
void CompleteNormRow(QfroadApp& app, int row, double code) {
    ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    // Opened anew for each norm row, so every search starts at the first line, whatever the order
    // of the codes.
    base::TextReader catalogue(app.ProgramFolder() / "sjwjb" / "dhsjz" / "debhmc.dpp");
    std::string text;
    while (catalogue.ReadLine(text)) {
        if (base::LenientNumber(text) != code) continue;
        state.split.SplitText[1] = text;
        SplitNormLine(state.split);
        const std::string size = state.split.SplitFields[3];
        const std::string unit = state.split.SplitFields[4];
        if (!base::text::Trim(size).empty() && !base::text::Trim(unit).empty()) {
            // The indent is put before the trimmed name, so blanks in the catalogue do not shift
            // it.
            SetCell(grid, row, RowName, state.identity.NormNameIndent + base::text::Trim(state.split.SplitFields[2]));
            SetCell(grid, row, RowUnit, unit);
            grid.SetText(row, NormLibrary, "预算");
            SetCell(grid, row, NormUnitSize, size);
            state.totals.ResourcesCollected = 0;
        }
        return;
    }
}

// The finishing pass: looks by level, norm rows completed from the catalogue, serial numbers and
// heights.
void FinishFormat2Rows(QfroadApp& app) {
    ModPubVar& state = app.State();
    const DisplayOptions& display = state.display;
    ui::Grid& grid = app.Main().VSFlexGrid1;
    for (int row = 1; row < grid.Rows(); ++row) {
        const ui::CellRange wholeRow(row, 0, row, grid.Cols() - 1);
        const double code = base::LenientNumber(grid.Text(row, NormNo));
        // An empty NormNo reads as 0, so items, chapters, summary rows and blank rows take this
        // branch.
        if (code < kSmallestNormCode) {
            ApplyLevelLook(grid, row, display);
        } else {
            // Supplementary norms skip the lookup and keep an empty name, but still get the level
            // 4 look.
            if (code < kFirstSupplementaryNorm) CompleteNormRow(app, row, code);
            grid.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level4Color));
            grid.SetCellAlignment(ui::CellRange(row, RowName), static_cast<ui::Alignment>(display.Level4Align));
        }
        // Serial numbers are simply row numbers, which is why this pass runs after the summary
        // rows are in place.
        grid.SetText(row, SerialNo, std::to_string(row));
        grid.SetRowHeight(row, state.identity.DataRowHeight);
    }
}

void ImportFormat2(QfroadApp& app, base::TextReader& reader) {
    ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    int i = 0;
    std::string text;
    while (reader.ReadLine(text)) {
        if (base::text::Trim(text).empty()) continue;
        // Blank lines are not counted, so i is both the number of lines used and the row being
        // written.
        ++i;
        // The first line gets kFirstUserRowId itself. The conversion fails once an identifier no
        // longer fits 16 bits, before that row is written.
        const std::int16_t rowId = base::ToInt16(kFirstUserRowId - 1 + static_cast<double>(i));
        WriteFormat2Row(app, i, Cut(state, text));
        grid.SetText(i, RowId, std::to_string(rowId));
        // One empty row always follows the last filled one.
        grid.SetRows(i + 2);
        state.identity.ProjectModified = 1;
    }
    const int first = grid.Rows() - 1;
    // The empty last row takes the first summary row and 8 new rows take the rest. After 20 lines
    // the grid has 22 rows, first is 21, and growing to 30 rows gives the summary rows 21 to 29.
    grid.SetRows(grid.Rows() + 8);
    for (std::size_t k = 0; k < kSummaryRows.size(); ++k) {
        const int row = first + static_cast<int>(k);
        grid.SetText(row, Level2No, kSummaryRows[k].level2No);
        grid.SetText(row, RowName, kSummaryRows[k].name);
        grid.SetText(row, RowId, std::to_string(kSummaryRows[k].rowId));
    }
    FinishFormat2Rows(app);
}

}  // namespace

// The file is chosen before any question about the project, so cancelling the file dialog changes
// nothing.
void menuqdgs1_Click(QfroadApp& app) {
    std::unique_ptr<base::TextReader> reader;
    const bool opened = ui::trapSilently(app.Ui(), [&] {
        const std::optional<std::filesystem::path> file = ChooseFile(app);
        if (!file) return;
        if (NeedsNewBill(app.State())) MakeNewBill(app);
        if (!AskFormat1Questions(app)) return;
        reader = OpenList(*file);
    });
    // The reader stays null when the user ended the command at the dialog or a question; that is
    // no failure and needs no message.
    if (!opened || !reader) return;
    ui::trap(app.Ui(), kImportFailed, [&] { ImportFormat1(app, *reader); });
}

void menuqdgs2_Click(QfroadApp& app) {
    std::unique_ptr<base::TextReader> reader;
    const bool opened = ui::trapSilently(app.Ui(), [&] {
        const std::optional<std::filesystem::path> file = ChooseFile(app);
        if (!file) return;
        const ModPubVar& state = app.State();
        bool madeOrKept = true;
        // False here means the open project was kept, and the command ends below without emptying
        // it.
        if (NeedsNewBill(state)) madeOrKept = MakeNewBill(app);
        if (madeOrKept && state.identity.ProjectKind == BillOfQuantities && !IsFreeTable(state) &&
            app.Main().VSFlexGrid1.Rows() > kBillSheetRows) {
            if (app.Ui().MsgBox(kStartImport, ui::MsgIcon::Information, ui::MsgButtons::OKCancel, ui::kTitleProblem) !=
                ui::MsgAnswer::OK)
                return;
            // Agreeing to the import can still end in a cancelled save question, so the result is
            // checked again.
            madeOrKept = MakeNewBill(app);
        }
        if (!madeOrKept) return;
        // Opened before the sheet is emptied: a list that cannot be read leaves the project as it was.
        reader = OpenList(*file);
    });
    if (!opened || !reader) return;
    ui::trap(app.Ui(), kImportFailed, [&] {
        ui::Grid& grid = app.Main().VSFlexGrid1;
        // Cutting the grid down to its head row drops the contents of the old rows; growing it
        // again gives ten empty ones to write into.
        grid.SetRows(1);
        grid.SetRows(11);
        // The rows the rings recorded are gone, and the imported ones are numbered afresh.
        ForgetUndoRings(app);
        ImportFormat2(app, *reader);
    });
}

void BindBoqTextImports(QfroadApp& app) {
    app.Commands().Bind(Command::menuqdgs1_Click, [&app] { menuqdgs1_Click(app); });
    app.Commands().Bind(Command::menuqdgs2_Click, [&app] { menuqdgs2_Click(app); });
}

}  // namespace sheet
