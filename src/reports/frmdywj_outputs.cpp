// reports/frmdywj_outputs.cpp — the report window's outputs: "预览" through the preview opener,
// "到剪切板", the report grid as backslash-separated text under its title line, and "到Excel"
// through the table's exporter.
#include <string>

#include "base/failure.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/preview_opener.h"
#include "reports/report_table_registry.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace reports {

void frmdywj::Command3_Click() {
    ui::trap(app_.Ui(), "在打印预览时发生错误，请重新试试。", [&] {
        const PreviewOpener* opener = registry_.Opener();
        if (opener == nullptr) throw base::Failure("the print preview is not bound");
        opener->ShowPreview(*this);
    });
}

void frmdywj::Command2_Click() {
    ui::trap(app_.Ui(), "在打印报表时出错，请再试试。", [&] {
        const PreviewOpener* opener = registry_.Opener();
        if (opener == nullptr) throw base::Failure("the print preview is not bound");
        opener->PrintAll(*this);
    });
}

void frmdywj::Command5_Click() {
    ui::trap(app_.Ui(), "在打印报表时出错，请再试试。", [&] {
        const PreviewOpener* opener = registry_.Opener();
        if (opener == nullptr) throw base::Failure("the print preview is not bound");
        opener->PrintCurrentSheet(*this);
    });
}

void frmdywj::Command4_Click() {
    ui::trap(app_.Ui(), "在复制数据到剪切板时出错", [&] {
        const ReportTableRow* row = CurrentRow();
        const int leftOut = row != nullptr ? row->clipboardColumnsLeftOut : 0;
        const ui::Grid& grid = VSFlexGrid1;
        const int lastCol = grid.Cols() - 1 - leftOut;
        std::string text = Label2.Caption() + "\r\n";
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c <= lastCol; ++c) {
                text += grid.TextMatrix(r, c);
                // The backslash after the line's last cell is not written.
                if (c < lastCol) text += '\\';
            }
            text += "\r\n";
        }
        app_.Ui().SetClipboardText("");
        app_.Ui().SetClipboardText(text);
        app_.Ui().MsgBox("表格中数据已复制到剪切板，您可粘贴到其他程序中。", ui::MsgIcon::Information, ui::MsgButtons::OK,
                         ui::kTitleProblem);
    });
}

// The exporter of the table on show by its code and variant; 附16 in a variant outside 0 to 7 has none.
void frmdywj::Command6_Click() {
    ui::trap(app_.Ui(), "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。", [&] {
        const std::int16_t code = State().report.CurrentReportTable;
        const int variant = TableVariant();
        if (code == 43 && RoutineFor(ReportTableRowOf(code)->exporters, variant).empty()) return;
        const ReportTableRegistry::WindowRoutine* exporter = registry_.Routine(ExporterOf(code, variant));
        if (exporter == nullptr) {
            app_.Ui().MsgBox("报表“" + base::text::Trim(Combo11.Text()) + "”的电子表格输出尚未提供。",
                             ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
            return;
        }
        (*exporter)(*this);
    });
}

}  // namespace reports
