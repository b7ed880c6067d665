// The report grid as the user works in it: the current sheet follows the current cell, the first
// click makes the grid editable, a double click freezes or unfreezes the head, a resting pointer
// shows a cell's note, a right release opens "格式设置", and every release shows the selection sum.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/bill_edits.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_sheet_rules.h"
#include "sheet/frmFlexNote.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kMenuFailed = "在显示右键菜单时出错，请再试试。";

// The value a selected cell adds to the sum. A text that is wholly a number with thousands
// separators ("1,234.00", "-12,000", as "格式化数据" writes amounts) adds that number; any other
// text adds its leading number, 0 when it has none.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, one to three digits, one or more groups of a comma and three digits, and a point with
// any digits after it: the whole text.
bool IsGroupedNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t lead = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == lead || at - lead > 3) return false;
    int groups = 0;
    while (at < text.size() && text[at] == ',') {
        if (text.size() - at < 4) return false;
        if (!IsDigit(text[at + 1]) || !IsDigit(text[at + 2]) || !IsDigit(text[at + 3])) return false;
        at += 4;
        ++groups;
        if (at < text.size() && IsDigit(text[at])) return false;
    }
    if (groups == 0) return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at;
    }
    return at == text.size();
}

double SummandOf(const std::string& text) {
    const std::string trimmed = base::text::Trim(text);
    if (IsGroupedNumber(trimmed)) return base::LenientNumber(base::text::Replace(trimmed, ",", ""));
    return base::LenientNumber(text);
}

const char* ToolTipOf(std::int16_t code) {
    switch (code) {
        case 22: case 51: case 59: return "可以编辑本表格";
        case 35: return "按住第一列可拖动行";
        default: return "不可以编辑本表格";
    }
}

}  // namespace

// The current sheet of the current cell by the table's rule; tables without a rule keep theirs.
void frmdywj::ApplySheetRule() {
    core::ReportState& report = State().report;
    const std::optional<int> sheet =
        ReportSheetOfCell(report.CurrentReportTable, VSFlexGrid1, VSFlexGrid1.Row(), VSFlexGrid1.Col());
    if (!sheet) return;
    report.CurrentSheet = base::ToInt16(*sheet);
    SetSheetCaption(*this, report.CurrentSheet, report.SheetCount);
}

void frmdywj::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ApplySheetRule();
        VSFlexGrid1.SetEditable(ui::GridEditable::Keyboard);
        VSFlexGrid1.SetToolTipText(ToolTipOf(State().report.CurrentReportTable));
    });
}

void frmdywj::VSFlexGrid1_RowColChange() {
    ui::trapSilently(app_.Ui(), [&] { ApplySheetRule(); });
}

// A double click on the head makes it a frozen head whose cells can be selected and edited; on a
// body cell it lets the head scroll away with the body.
void frmdywj::VSFlexGrid1_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int row = grid.MouseRow();
        const int col = grid.MouseCol();
        const bool onHead = (row >= 0 && row < grid.FixedRows()) || (col >= 0 && col < grid.FixedCols());
        if (onHead) {
            grid.SetFrozenRows(grid.FixedRows());
            grid.SetFrozenCols(grid.FixedCols());
            grid.SetFixedRows(0);
            grid.SetFixedCols(0);
        } else {
            grid.SetFrozenRows(0);
            grid.SetFrozenCols(0);
        }
    });
}

void frmdywj::VSFlexGrid1_MouseMove(int button, int shift, double x, double y) {
    (void)shift;
    (void)x;
    (void)y;
    if (button != 0) return;
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        mouseRow_ = grid.MouseRow();
        mouseCol_ = grid.MouseCol();
        // The popup stands right of its cell: moving onto that neighbour keeps the note.
        if (mouseRow_ == noteRow_ && (mouseCol_ == noteCol_ || mouseCol_ == noteCol_ + 1)) return;
        if (noteRow_ >= 0 && noteCol_ >= 0) {
            // The popup saves its text and closes when the grid takes the focus back.
            noteRow_ = -1;
            noteCol_ = -1;
            grid.SetFocus();
        }
        if (mouseRow_ <= 0 || mouseCol_ <= 0) return;
        if (!grid.CellHasData(mouseRow_, mouseCol_)) return;
        if (!note_) note_ = std::make_unique<sheet::frmFlexNote>(app_);
        note_->txtNote.SetText(grid.CellData(mouseRow_, mouseCol_));
        note_->ShowNote(grid, mouseRow_, mouseCol_);
        noteRow_ = mouseRow_;
        noteCol_ = mouseCol_;
    });
}

void frmdywj::VSFlexGrid1_MouseUp(int button, int shift, double x, double y) {
    (void)shift;
    (void)x;
    (void)y;
    const bool shown = ui::trap(app_.Ui(), kMenuFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (button != ui::RightButton) return;
        ui::Grid& grid = VSFlexGrid1;
        const int row = grid.MouseRow();
        const int col = grid.MouseCol();
        grid.SetRow(row);
        grid.SetCol(col);
        app_.Ui().PopupMenu(menugssz);
    });
    if (!shown) return;
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    GetSelection2(top, left, bottom, right);
}

// The grid moves the row by itself; the window adds nothing.
void frmdywj::VSFlexGrid1_BeforeMoveRow(int row, int& position) {
    (void)row;
    (void)position;
}

// The edited cell does not matter: the recompute goes over the whole table.
void frmdywj::VSFlexGrid1_AfterEdit(int row, int col) {
    (void)row;
    (void)col;
    B1ydbh(*this);
}

void frmdywj::GetSelection2(std::int32_t& top, std::int32_t& left, std::int32_t& bottom, std::int32_t& right) {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::CellRange selection = VSFlexGrid1.Selection().Normalized();
        top = selection.row1;
        left = selection.col1;
        bottom = selection.row2;
        right = selection.col2;
        double sum = 0;
        for (int row = top; row <= bottom; ++row)
            for (int col = left; col <= right; ++col) sum += SummandOf(VSFlexGrid1.TextMatrix(row, col));
        Label11.SetCaption("求和=" + base::text::Replace(base::ShortNumber(sum), " ", ""));
    });
}

}  // namespace reports
