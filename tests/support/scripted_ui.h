// tests/support/scripted_ui.h — UiServices for tests: every message box is recorded and answered
// from the test's script, modal forms run the test's script, dialogs return scripted results, and
// the clipboard, clock and desktop calls stay in memory. Anything the script did not foresee (a
// message box nobody expected, a modal form without a script, a dialog without a queued result)
// fails the current test with what was shown; expectations left unused fail it too.
//
//     qftest::ScriptedUi ui;
//     ui.ExpectMessage("本项目已改变，是否保存文件？", ui::MsgAnswer::No);
//     ui.OnModal("frmsrkl", [](ui::Form& f) { auto& form = static_cast<frmsrkl&>(f); ...; f.Hide(); });
//     form.Command1_Click();
//     EXPECT_EQ(ui.Messages().size(), 1u);
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_services.h"

namespace ui {
class Form;
class MenuItem;
}  // namespace ui

namespace qftest {

struct RecordedMessage {
    std::string text;
    ui::MsgIcon icon = ui::MsgIcon::None;
    ui::MsgButtons buttons = ui::MsgButtons::OK;
    std::string title;
    ui::MsgAnswer answer = ui::MsgAnswer::OK;
};

// One print of a page document.
struct RecordedPrint {
    int pages = 0;
    std::string printer;  // the settings' printer name ("" the current printer)
    int copies = 1;
    std::string outputFile;
    std::string title;
};

struct TrappedFailure {
    std::string message;  // what the user saw ("" for a silent trap)
    std::string what;     // the failure's own text
};

class ScriptedUi : public ui::UiServices {
public:
    using FormScript = std::function<void(ui::Form&)>;
    using MenuScript = std::function<void(ui::MenuItem&)>;

    ScriptedUi();
    // Fails the test for every expectation or queued result that was never used.
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // ---- Message boxes ----
    // The next message box must contain fragment in its text (ExpectExactMessage: be exactly
    // text); it is answered with answer. Expectations and queued answers are used in order.
    void ExpectMessage(std::string fragment, ui::MsgAnswer answer = ui::MsgAnswer::OK);
    void ExpectExactMessage(std::string text, ui::MsgAnswer answer = ui::MsgAnswer::OK);
    // The next message box, whatever it says, is answered with answer.
    void QueueAnswer(ui::MsgAnswer answer);
    // Every message box shown, in order.
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    // How many message boxes contained fragment.
    int MessageCount(std::string_view fragment) const;
    const RecordedMessage* LastMessage() const { return messages_.empty() ? nullptr : &messages_.back(); }
    void ClearMessages() { messages_.clear(); }

    // ---- Prompts and dialogs ----
    // Results for the next input box / open / save / folder / colour / font / printer dialog, in
    // order; nullopt stands for Cancel.
    void QueueInput(std::optional<std::string> answer);
    void QueueOpenFile(std::optional<std::filesystem::path> path);
    void QueueSaveFile(std::optional<std::filesystem::path> path);
    void QueueFolder(std::optional<std::filesystem::path> folder);
    // The title of every folder dialog, in order.
    const std::vector<std::string>& FolderTitles() const { return folderTitles_; }
    void QueueColour(std::optional<ui::Colour> colour);
    void QueueFont(std::optional<ui::FontChoice> font);
    void QueuePrinter(std::optional<ui::PrintSettings> settings);
    // Every print, in order; OnPrint runs at each (for example to note the sheet on show); the next
    // print after FailNextPrint fails with a base::Failure (and is not recorded).
    const std::vector<RecordedPrint>& Prints() const { return prints_; }
    std::function<void(const ui::PageDocument&)> OnPrint;
    void FailNextPrint() { failNextPrint_ = true; }
    const std::vector<std::string>& Prompts() const { return prompts_; }
    // The default text of each input box, beside Prompts.
    const std::vector<std::string>& PromptDefaults() const { return promptDefaults_; }
    // The options of every open and save dialog, in order.
    const std::vector<ui::FileDialogOptions>& FileDialogs() const { return fileDialogs_; }

    // ---- Forms ----
    // The next modal show of the form named formName runs script (after Load and Activate); the
    // script must hide or unload the form, as the user closing it would. OnEveryModal: every show.
    void OnModal(std::string formName, FormScript script);
    void OnEveryModal(std::string formName, FormScript script);
    // Names of the forms shown modally / modeless, in order.
    const std::vector<std::string>& ModalForms() const { return modalForms_; }
    // The owner of each of them by name ("" when none was given).
    const std::vector<std::string>& ModalOwners() const { return modalOwners_; }
    const std::vector<std::string>& ShownForms() const { return shownForms_; }
    const std::vector<std::string>& TopmostForms() const { return topmostForms_; }
    // The form shown modeless last (nullptr before any), for tests of a window a command opens.
    ui::Form* LastShownForm() const { return lastShown_; }

    // ---- Pop-up menus ----
    // The next pop-up of the menu named menuName runs script (for example clicks an item). A
    // pop-up without a script is dismissed, as a user may do.
    void OnPopup(std::string menuName, MenuScript script);
    const std::vector<std::string>& PopupMenus() const { return popups_; }

    // ---- In memory ----
    const std::string& Clipboard() const { return clipboard_; }
    void SetClipboard(std::string text) { clipboard_ = std::move(text); }
    const std::vector<std::filesystem::path>& OpenedDocuments() const { return documents_; }
    // Whether the desktop takes the files OpenDocument hands it (true unless set).
    void SetDesktopOpens(bool opens) { desktopOpens_ = opens; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    const std::vector<std::string>& MailForms() const { return mails_; }
    const std::vector<std::string>& SentKeys() const { return keys_; }
    int Beeps() const { return beeps_; }
    void SetNow(ui::DateTime now) { now_ = now; }
    int DoEventsCalls() const { return doEvents_; }
    bool WaitCursorOn() const { return waitCursor_ > 0; }
    void SetPrinters(std::string defaultPrinter, std::vector<std::string> printers);
    void SetScreenSize(ui::Twips width, ui::Twips height);
    const std::vector<TrappedFailure>& Failures() const { return failures_; }
    // The PDF files asked for, with the page count of the document at that moment.
    struct PdfWritten {
        std::filesystem::path path;
        int pages = 0;
    };
    const std::vector<PdfWritten>& PdfFiles() const { return pdfs_; }

    // Fails the test for what is left unused now, and forgets it.
    void VerifyAndClear();

    // ---- Answering in turn (the fuzz targets) ----
    // From now on nothing unforeseen fails the test: a message box without an expectation takes the
    // next of its buttons in turn (Yes, No, Cancel ...), an input box without a queued answer the
    // next of password, "" and Cancel, a file or folder dialog without a queued result is
    // cancelled, and a modal form without a script is closed at once. Nothing is recorded, so a
    // long run keeps no history.
    void AnswerEverythingInTurn(std::string password);
    // Forgets everything queued, scripted and seen, and answers in turn from the first answer again,
    // as a new ScriptedUi would after AnswerEverythingInTurn(password): a fuzz target that keeps one
    // program for many inputs gives each input the same user.
    void StartAgainInTurn(std::string password);

    // ---- UiServices ----
    ui::MsgAnswer MsgBox(std::string_view text, ui::MsgIcon icon, ui::MsgButtons buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText = {}) override;
    std::optional<std::filesystem::path> OpenFileDialog(const ui::FileDialogOptions& options) override;
    std::optional<std::filesystem::path> ShowSaveDialog(const ui::FileDialogOptions& options) override;
    std::optional<std::filesystem::path> PickFolder(std::string_view title,
                                                    const std::filesystem::path& initialFolder = {}) override;
    std::optional<ui::Colour> PickColour(ui::Colour initial) override;
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice& initial) override;
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings& initial) override;
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
    void ShowModal(ui::Form& form, ui::Form* owner = nullptr) override;
    void Show(ui::Form& form, bool topmost = false, ui::Form* owner = nullptr) override;
    void PopupMenu(ui::MenuItem& menu) override;
    // A desktop that does not take the file says so at once.
    void OpenDocument(const std::filesystem::path& path, std::function<void()> notOpened) override {
        documents_.push_back(path);
        if (!desktopOpens_ && notOpened) notOpened();
    }
    void OpenUrl(std::string_view url) override { urls_.emplace_back(url); }
    void OpenMailForm(std::string_view address) override { mails_.emplace_back(address); }
    void SendKeys(std::string_view keys) override { keys_.emplace_back(keys); }
    void Beep() override { ++beeps_; }
    ui::Twips ScreenWidth() override { return screenWidth_; }
    ui::Twips ScreenHeight() override { return screenHeight_; }
    ui::DateTime Now() override { return now_; }
    void DoEvents() override { ++doEvents_; }
    // On and off in pairs, as the desktop counts them.
    void SetWaitCursor(bool on) override { waitCursor_ += on ? 1 : (waitCursor_ > 0 ? -1 : 0); }
    // The queue that took the job: the settings' printer, else the default printer; "" for a file.
    std::string PrintDocument(const ui::PageDocument& document, const ui::PrintSettings& printer) override;
    std::string DefaultPrinterName() override { return defaultPrinter_; }
    std::vector<std::string> PrinterNames() override { return printers_; }
    void LogFailure(std::string_view message, std::string_view what) override;
    void WritePdf(const ui::PageDocument& document, const std::filesystem::path& path) override;

private:
    bool inTurn_ = false;
    unsigned turn_ = 0;
    std::string turnPassword_;
    ui::MsgAnswer AnswerInTurn(ui::MsgButtons buttons);
    std::optional<std::string> InputInTurn();

    std::vector<PdfWritten> pdfs_;
    struct Expectation {
        enum class Kind { Fragment, Exact, Any } kind;
        std::string text;
        ui::MsgAnswer answer;
    };
    struct ModalScript {
        std::string formName;
        FormScript script;
        bool every;
    };
    struct PopupScript {
        std::string menuName;
        MenuScript script;
    };

    std::deque<Expectation> expectations_;
    std::vector<std::string> folderTitles_;
    std::vector<RecordedMessage> messages_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::filesystem::path>> openFiles_;
    std::deque<std::optional<std::filesystem::path>> saveFiles_;
    std::deque<std::optional<std::filesystem::path>> folders_;
    std::deque<std::optional<ui::Colour>> colours_;
    std::deque<std::optional<ui::FontChoice>> fonts_;
    std::deque<std::optional<ui::PrintSettings>> printerChoices_;
    std::vector<RecordedPrint> prints_;
    bool failNextPrint_ = false;
    std::vector<std::string> promptDefaults_;
    std::vector<std::string> prompts_;
    std::vector<ui::FileDialogOptions> fileDialogs_;
    std::vector<ModalScript> modalScripts_;
    std::vector<std::string> modalOwners_;
    std::vector<std::string> modalForms_;
    std::vector<std::string> shownForms_;
    ui::Form* lastShown_ = nullptr;
    std::vector<std::string> topmostForms_;
    std::vector<PopupScript> popupScripts_;
    std::vector<std::string> popups_;
    std::string clipboard_;
    std::vector<std::filesystem::path> documents_;
    bool desktopOpens_ = true;
    std::vector<std::string> urls_;
    std::vector<std::string> mails_;
    std::vector<std::string> keys_;
    int beeps_ = 0;
    static constexpr ui::DateTime kStartingNow{2024, 5, 18, 9, 30, 0};
    ui::DateTime now_ = kStartingNow;
    int doEvents_ = 0;
    int waitCursor_ = 0;
    std::string defaultPrinter_ = "PDF";
    std::vector<std::string> printers_{"PDF"};
    ui::Twips screenWidth_ = 1920 * ui::kTwipsPerPixel;
    ui::Twips screenHeight_ = 1080 * ui::kTwipsPerPixel;
    std::vector<TrappedFailure> failures_;
};

}  // namespace qftest
