/*
 * Saves a workbook as a new file, then hands its path to the desktop with a callback that tells
 * the user where the file lies; a save that throws never reaches the hand-over.
 */
#include "ui/workbook_opening.h"

#include "base/paths.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"
#include "ui/workbook.h"

namespace ui {

std::string NotOpenedMessage(const std::filesystem::path& file) {
    return std::string(kWorkbookWritten) + "\n" + base::NativePathInLines(file) + "\n\n" + std::string(kNoProgramToOpen);
}

std::filesystem::path SaveAndOpenWorkbook(UiServices& ui, WorkbookSaver& saver, const Workbook& book,
                                          std::string_view stem, std::string_view title) {
    std::filesystem::path file;
    {
        // The walk's last step text has gone back to the panel's own: painted at once.
        LongWork work(ui, static_cast<StatusPanel*>(nullptr), {});
        work.Aside([&] { file = saver.SaveNew(book, stem); });
    }
    // The callback can run after this function returns, so it owns copies of file and title; ui is
    // a reference and must outlive it.
    ui.OpenDocument(file, [&ui, file, title = std::string(title)] {
        ui.MsgBox(NotOpenedMessage(file), MsgIcon::Information, MsgButtons::OK, title);
    });
    return file;
}

}  // namespace ui
