// platform/qt/print_setup_dialog.h — the printer set-up as a set-up: the system's print dialog with
// its button 确定 and no page range, from which nothing is printed; the printer, the paper and the
// orientation chosen are kept for the next set-up and the prints after it.
#pragma once

#include <QPageLayout>

#include <optional>
#include <string>

#include "ui/ui_services.h"

class QWidget;

namespace qtui {

// What a set-up keeps between its showings: the printer (or the file of a print to file) and the
// paper with its orientation.
struct PrintSetup {
    std::string printer;
    std::string outputFile;
    std::optional<QPageLayout> page;
};

// Shows the set-up dialog over parent, opened on kept (printer, paper, orientation); on 确定 kept
// holds the choice and it is returned (printer, print-to-file file, orientation), nullopt when
// cancelled, kept then as it was.
std::optional<ui::PrintSettings> RunPrintSetupDialog(QWidget* parent, PrintSetup& kept);

}  // namespace qtui
