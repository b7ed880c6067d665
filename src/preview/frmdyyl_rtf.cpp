// preview/frmdyyl_rtf.cpp — "导出到RTF": the sheet on show drawn again by its renderer while the page
// document's export file is set, so that the document drawn is written into the chosen RTF file.
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

void frmdyyl::munrtf_Click() {
    ui::UiServices& ui = app_.Ui();
    std::optional<std::filesystem::path> chosen;
    const bool asked = ui::trapSilently(ui, [&] {
        ui::FileDialogOptions options;
        options.filter = "rtf files(*.rtf)|*.rtf|all files(*.*)|*.*";
        options.defaultExtension = "rtf";
        options.fileName =
            base::text::Trim(std::to_string(app_.State().report.CurrentReportTable)) + "表 " + Text1.Text();
        // Replacing a file is asked first: a slip of the name would otherwise destroy another document.
        options.overwritePrompt = true;
        chosen = ui.SaveFileDialog(options);
    });
    if (!asked || !chosen) return;
    ui::trap(ui, "在导出到rtf文件格式时出错，请再试试。", [&] {
        ui::PageDocument& doc = Document();
        // The export target goes on every way out, so that later drawing is not exported.
        struct ClearTarget {
            ui::PageDocument& doc;
            ~ClearTarget() {
                doc.SetExportFile("");
                doc.SetExportFormat(ui::ExportFormat::None);
            }
        } clear{doc};
        doc.SetExportFile(base::NativePath(*chosen));
        doc.SetExportFormat(ui::ExportFormat::Rtf);
        const RendererEntry* entry = renderers_.Find(app_.State().report.CurrentReportTable, TableVariant());
        if (entry == nullptr || !entry->sheet) throw base::Failure("the table has no renderer to export");
        entry->sheet(*this);
        if (!doc.ExportFailure().empty()) throw base::Failure(doc.ExportFailure());
    });
}

}  // namespace preview
