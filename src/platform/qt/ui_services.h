// platform/qt/ui_services.h — UiServices on the desktop through Qt: message boxes with the system's
// Chinese button texts, the input prompt, file, folder, colour, font and printer dialogs, the
// clipboard, modal and modeless forms, pop-up menus, documents and addresses, keystrokes, the
// clock, the wait cursor and the printers.
#pragma once

#include <QPointer>

#include <memory>
#include <unordered_map>

#include "platform/qt/print_setup_dialog.h"
#include "ui/ui_services.h"

class QWidget;

namespace qtui {

class FormWindow;
class PdfPages;

class QtUiServices final : public ui::UiServices {
public:
    QtUiServices();
    ~QtUiServices() override;
    QtUiServices(const QtUiServices&) = delete;
    QtUiServices& operator=(const QtUiServices&) = delete;

    // The window of a form, made on first use; nullptr from FindWindow when it has none.
    FormWindow& WindowFor(ui::Form& form);
    FormWindow* FindWindow(const ui::Form& form) const;
    // The window tells when its form is gone.
    void Forget(const ui::Form& form);
    // The program's main window: the owner of modeless tool windows and of dialogs shown while no
    // other window of the program is active. Without one, the first form shown.
    void SetMainForm(ui::Form* form) { main_ = form; }

    ui::MsgAnswer MsgBox(std::string_view text, ui::MsgIcon icon, ui::MsgButtons buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    std::optional<std::filesystem::path> OpenFileDialog(const ui::FileDialogOptions& options) override;
    std::optional<std::filesystem::path> ShowSaveDialog(const ui::FileDialogOptions& options) override;
    std::optional<std::filesystem::path> PickFolder(std::string_view title,
                                                    const std::filesystem::path& initialFolder) override;
    std::optional<ui::Colour> PickColour(ui::Colour initial) override;
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice& initial) override;
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings& initial) override;
    std::optional<ui::PrintSettings> PrintSetupDialog(const ui::PrintSettings& initial) override;

    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;

    // The interface's defaults, for callers that hold the Qt services themselves.
    void ShowModal(ui::Form& form, ui::Form* owner = nullptr) override;
    void Show(ui::Form& form, bool topmost = false, ui::Form* owner = nullptr) override;
    void PopupMenu(ui::MenuItem& menu) override;

    void OpenDocument(const std::filesystem::path& path, std::function<void()> notOpened) override;
    void OpenUrl(std::string_view url) override;
    void OpenMailForm(std::string_view address) override;
    void SendKeys(std::string_view keys) override;
    void Beep() override;
    ui::Twips ScreenWidth() override;
    ui::Twips ScreenHeight() override;
    ui::TextExtent MeasureText(const ui::Font& font, std::string_view text) override;
    bool LoadPicture(const std::filesystem::path& path) override;

    ui::DateTime Now() override;
    void DoEvents() override;
    void SetWaitCursor(bool on) override;
    void RepaintWhileWorking() override;

    std::string PrintDocument(const ui::PageDocument& document, const ui::PrintSettings& printer) override;
    void BeginPrintRun() override;
    void EndPrintRun() override;
    std::string DefaultPrinterName() override;
    std::vector<std::string> PrinterNames() override;

    void LogFailure(std::string_view message, std::string_view what) override;
    void WritePdf(const ui::PageDocument& document, const std::filesystem::path& path) override;

private:
    std::string currentPrinter_;  // the printer last chosen in a printer dialog
    PrintSetup setup_;            // what the last printer set-up chose
    // The run of prints going on (BeginPrintRun to EndPrintRun) and the file its prints to file fill.
    int printRuns_ = 0;
    std::unique_ptr<PdfPages> runFile_;
    // The window dialogs belong to: the active window of the program, else the main window.
    QWidget* DialogParent() const;
    void SetOwner(FormWindow& window, ui::Form* owner);

    std::unordered_map<const ui::Form*, QPointer<FormWindow>> windows_;
    ui::Form* main_ = nullptr;
    int waitDepth_ = 0;
};

}  // namespace qtui
