// "格式设置", the report grid's pop-up menu: the current column (from row 1 down) or the current
// cell aligned left, centred or right, each centred vertically, and the cell's bold, italic and
// underline switched. The formats are the grid's own; its readers take them as they find them.
#include <functional>

#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "ui/trap.h"

namespace reports {

namespace {

void Run(core::QfroadApp& app, const char* failure, const std::function<void()>& body) {
    ui::trap(app.Ui(), failure, ui::MsgIcon::Information, ui::kTitleInformation, body);
}

}  // namespace

// Row 0 keeps its alignment; head rows below it are aligned with the body.
void frmdywj::AlignColumn(ui::Alignment alignment) {
    ui::Grid& grid = VSFlexGrid1;
    if (grid.Rows() < 2) return;
    grid.SetCellAlignment(ui::CellRange(1, grid.Col(), grid.Rows() - 1, grid.Col()), alignment);
}

void frmdywj::AlignCell(ui::Alignment alignment) {
    VSFlexGrid1.SetCellAlignment(ui::CellRange(VSFlexGrid1.Row(), VSFlexGrid1.Col()), alignment);
}

void frmdywj::menulzdq_Click() { Run(app_, "在设置列左对齐时出错，请再试试。", [&] { AlignColumn(ui::AlignLeftCenter); }); }
void frmdywj::menuljz_Click() { Run(app_, "在设置列居中时出错，请再试试。", [&] { AlignColumn(ui::AlignCenterCenter); }); }
void frmdywj::menulydq_Click() { Run(app_, "在设置列右对齐时出错，请再试试。", [&] { AlignColumn(ui::AlignRightCenter); }); }
void frmdywj::menugzdq_Click() { Run(app_, "在设置格左对齐时出错，请再试试。", [&] { AlignCell(ui::AlignLeftCenter); }); }
void frmdywj::menugjz_Click() { Run(app_, "在设置格居中时出错，请再试试。", [&] { AlignCell(ui::AlignCenterCenter); }); }
void frmdywj::menugydq_Click() { Run(app_, "在设置格右对齐时出错，请再试试。", [&] { AlignCell(ui::AlignRightCenter); }); }

void frmdywj::menugjc_Click() {
    Run(app_, "在设置格加粗时出错，请再试试。", [&] {
        const int row = VSFlexGrid1.Row(), col = VSFlexGrid1.Col();
        VSFlexGrid1.SetCellFontBold(ui::CellRange(row, col), !VSFlexGrid1.CellFontBold(row, col));
    });
}

void frmdywj::menugqx_Click() {
    Run(app_, "在设置格倾斜时出错，请再试试。", [&] {
        const int row = VSFlexGrid1.Row(), col = VSFlexGrid1.Col();
        VSFlexGrid1.SetCellFontItalic(ui::CellRange(row, col), !VSFlexGrid1.CellFontItalic(row, col));
    });
}

void frmdywj::menugxhx_Click() {
    Run(app_, "在设置格下划线时出错，请再试试。", [&] {
        const int row = VSFlexGrid1.Row(), col = VSFlexGrid1.Col();
        VSFlexGrid1.SetCellFontUnderline(ui::CellRange(row, col), !VSFlexGrid1.CellFontUnderline(row, col));
    });
}

}  // namespace reports
