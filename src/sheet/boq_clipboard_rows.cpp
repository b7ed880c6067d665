/*
 * Turns the clipboard's text into rows of the project sheet. Subqdhcr cuts the text with
 * BoqClipboardLines, passes the lines through List4, checks project kind, view, start row and the
 * 16-bit limits, and only then inserts; WriteLine cuts each line with BoqLineFields and fills one
 * row. CurrentRow in the shared state is the insertion point and moves down with each line.
 * Identifiers and looks follow after the last insertion. A refusal adds no rows, but Text1 and
 * List4 may already hold the new text.
 */
#include "sheet/boq_clipboard_rows.h"

#include <algorithm>
#include <cstdint>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_looks.h"
#include "sheet/undo_ring.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kNotABill = "本造价文件不是工程量清单，清单行不能插入。";
constexpr std::string_view kPasteInTree = "请转换到表格状态下进行项目节粘贴。";
constexpr std::string_view kPickAnItemRow = "选定的行不能进行项目节的粘贴,请选项目行";
constexpr std::string_view kPickAChapterRow = "选定的行不能进行项目节的粘贴,请选章节行";
constexpr std::string_view kBillRowsFailed = "在进行清单行插入时出错，请再试试。";
constexpr std::string_view kFullWidthComma = "，";

// A field as it goes into a cell: without "|" (the project file's separator) and without line
// breaks, which a spreadsheet cell of several lines brings along, then trimmed.
std::string CellTextOf(const std::string& field) {
    std::string text;
    for (char c : field)
        if (c != '|' && c != '\r' && c != '\n') text += c;
    return base::text::Trim(text);
}

// Writes the fields of a line into the row.
void WriteLine(ui::Grid& sheet, const std::string& line, int row) {
    const std::vector<std::string> fields = BoqLineFields(line);
    // A line of one field writes nothing, not even its number; each further field is optional in
    // turn.
    if (fields.size() >= 2) {
        const std::string number = CellTextOf(fields[0]);
        // "203-1" reads 203 and goes to Level2No; "-a" does not read above 0 and goes to Level3No.
        sheet.SetText(row, base::LenientNumber(number) > 0 ? Level2No : Level3No, number);
        const std::string name = CellTextOf(fields[1]);
        if (!name.empty()) sheet.SetText(row, RowName, name);
    }
    if (fields.size() >= 3) {
        const std::string unit = CellTextOf(fields[2]);
        if (!unit.empty()) sheet.SetText(row, RowUnit, unit);
    }
    if (fields.size() >= 4) {
        const double quantity = base::LenientNumber(CellTextOf(fields[3]));
        // Zero, or text that reads as zero, leaves the quantity cell as it is.
        if (quantity != 0) sheet.SetText(row, Quantity, base::ShortNumber(quantity));
    }
}

}  // namespace

std::vector<std::string> BoqClipboardLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) break;
        std::string line = base::text::Trim(text.substr(start, end - start));
        if (line.empty()) break;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> BoqLineFields(std::string_view line) {
    std::string_view separator = kFullWidthComma;
    // The tab is tested first so that commas inside a spreadsheet cell stay text:
    // "203-1<TAB>挖土方,外运<TAB>m3" gives three fields, not two.
    if (line.find('\t') != std::string_view::npos)
        separator = "\t";
    else if (line.find(',') != std::string_view::npos)
        separator = ",";
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // The full-width comma takes several bytes, so the step is the separator's size and not 1.
        // A separator at the end of the line gives one more, empty field.
        start = end + separator.size();
    }
    return fields;
}

void Subqdhcr(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kBillRowsFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        const int start = state.identity.CurrentRow;
        const std::int16_t kind = state.identity.ProjectKind;
        if (kind > BillOfQuantities) {
            app.Ui().Inform(kNotABill);
            return;
        }
        if (w.TreeView4.Visible()) {
            app.Ui().Inform(kPasteInTree);
            return;
        }
        w.Text1.SetText("");
        const std::string text = app.Ui().ClipboardText();
        w.Text1.SetText(text);
        w.List4.Clear();
        if (base::text::Trim(text).empty()) return;
        const std::vector<std::string> lines = BoqClipboardLines(text);
        const int count = base::ToInt16(static_cast<double>(lines.size()));
        for (const std::string& line : lines) w.List4.AddItem(line);

        const double startId = RowIdOf(sheet, start);
        // In a budget or estimate the rows with identifiers 2 to 32 cannot be the start row.
        if ((kind == Budget || kind == Estimate) && startId >= 2 && startId <= 32) {
            app.Ui().Problem(kPickAnItemRow);
            return;
        }
        // Identifiers 8 to 16 are a bill's summary rows, from the chapter total to 投标价; items
        // pasted there would land among the totals.
        if (kind == BillOfQuantities && startId >= 8 && startId <= 16) {
            app.Ui().Problem(kPickAChapterRow);
            return;
        }
        if (w.List4.ListCount() == 0) return;

        // Row numbers and identifiers are 16-bit: a paste that would pass either limit fails before
        // it adds a row, so that no row is left without an identifier.
        base::ToInt16(static_cast<double>(sheet.Rows() - 1 + count));
        // New identifiers start above 50 even in a sheet whose largest is lower: with 40 as the
        // largest, the first new row gets 51.
        double lastId = 50;
        // Each line adds one row without an identifier, and rows that already lack one are
        // numbered in the same pass below, so both are counted.
        int withoutId = count;
        for (int row = 1; row < sheet.Rows(); ++row) {
            const double id = RowIdOf(sheet, row);
            lastId = std::max(lastId, id);
            if (id == 0) ++withoutId;
        }
        // Called only for its range check; the result is dropped. A largest identifier of 32760
        // with 8 rows to number would need 32768 and fails here.
        base::ToInt16(lastId + withoutId);

        ui::GridBatch batch(sheet);
        std::vector<int> filled;
        for (int i = 0; i < w.List4.ListCount(); ++i) {
            const int current = state.identity.CurrentRow;
            sheet.InsertRows(current + 1, 1);
            // A start row without a name is filled itself. With row 5 empty and two named lines,
            // row 6 is inserted and 5 filled, then row 7 is inserted and 6 filled, which leaves 7
            // empty. With row 5 named, rows 6 and 7 are filled.
            const int target = sheet.Text(current, RowName).empty() ? current : current + 1;
            WriteLine(sheet, w.List4.List(i), target);
            filled.push_back(target);
            state.identity.CurrentRow = current + 1;
        }
        for (int row = 1; row < sheet.Rows(); ++row) sheet.SetRowHeight(row, state.identity.DataRowHeight);
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (RowIdOf(sheet, row) != 0) continue;
            lastId += 1;
            sheet.SetText(row, RowId, base::ShortNumber(lastId));
        }
        // The recorded row numbers still hold, since each later row was inserted below them.
        for (int row : filled) FormatRowByLevel(sheet, row, state);
        // The new rows took identifiers that a deleted row may have had: its undo would bring a
        // second row of the same identifier back.
        ForgetUndoRings(app);
        // The task pane marks the project before it runs the command; a paste that added rows
        // marks it again, whoever ran it.
        state.identity.ProjectModified = 1;
        state.totals.ResourcesCollected = 0;
    });
}

void BindBoqClipboardRows(QfroadApp& app) {
    app.Commands().Bind(Command::Subqdhcr, [&app] { Subqdhcr(app); });
}

}  // namespace sheet
