#include "platform/qt/print_setup_dialog.h"

#include <QPushButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTimer>

#include "platform/qt/qt_convert.h"

namespace qtui {

std::optional<ui::PrintSettings> RunPrintSetupDialog(QWidget* parent, PrintSetup& kept) {
    QPrinter printer;
    if (!kept.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Q(kept.outputFile));
    } else if (!kept.printer.empty()) {
        printer.setPrinterName(Q(kept.printer));
    }
    if (kept.page) printer.setPageLayout(*kept.page);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印设置"));
    // No pages to choose: the set-up prints nothing, the print that follows chooses its pages.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog's own button says 打印; here it only closes the set-up.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("确定"));
    // The dialog shows a printer set to a file on the system's default printer: once it is up, the
    // print to file kept is chosen again in its list (the last entry) with its file.
    if (!kept.outputFile.empty()) {
        const QString file = Q(kept.outputFile);
        QTimer::singleShot(0, &dialog, [&dialog, file] {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            if (printers == nullptr || printers->count() == 0) return;
            printers->setCurrentIndex(printers->count() - 1);
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file);
        });
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ui::PrintSettings chosen;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        chosen.outputFile = S(printer.outputFileName());
    } else {
        chosen.printer = S(printer.printerName());
    }
    chosen.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    kept.printer = chosen.printer;
    kept.outputFile = chosen.outputFile;
    kept.page = printer.pageLayout();
    return chosen;
}

}  // namespace qtui
