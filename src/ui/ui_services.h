// ui/ui_services.h — everything subsystem code asks of the desktop: message boxes, the input
// prompt, file, folder, colour, font and printer dialogs, the clipboard, showing forms, pop-up
// menus, opening documents and addresses, keystrokes, the clock and the wait cursor. Subsystem code
// talks to the user only through this interface; platform/qt implements it for the desktop and
// tests/support's ScriptedUi for tests.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace ui {

class Form;
class MenuItem;

// Message box icons, buttons and answers with the legacy numbers.
enum class MsgIcon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
inline constexpr MsgIcon Warning = MsgIcon::Exclamation;  // the "warning" icon is the exclamation mark
// YesNoDefaultNo is YesNo with the second button the default (the legacy 4 + 256): Enter answers No,
// for the questions whose Yes destroys something.
enum class MsgButtons : int {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    YesNoDefaultNo = 260,
};
enum class MsgAnswer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The titles the system's message boxes use.
inline constexpr std::string_view kTitleInformation = "信息提示";
inline constexpr std::string_view kTitleProblem = "问题提示";
inline constexpr std::string_view kTitleError = "出错提示";

// The question before a save replaces an existing file, in every program.
inline constexpr std::string_view kOverwriteQuestion = "该文件已经存在，覆盖它？";

// Options of the open and save dialogs. The filter is in the legacy form, pairs of description and
// patterns separated by "|": "造价文件(*.ggy)|*.ggy|清单文件(*.gqf)|*.gqf|所有文件(*.*)|*.*";
// several patterns of one entry are separated by ";".
struct FileDialogOptions {
    std::string title;
    std::string filter;
    int filterIndex = 1;  // 1-based entry of the filter chosen at first
    std::filesystem::path initialFolder;
    std::string fileName;          // proposed name (may hold a folder)
    // save: the extension of the files the dialog saves ("ggy"), which a chosen name that does not
    // end in it gets (base::WithExtension)
    std::string defaultExtension;
    bool overwritePrompt = true;   // save: ask kOverwriteQuestion before replacing a file
    bool fileMustExist = true;     // open: only existing files
};

// One entry of a parsed filter: its description and its patterns.
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;  // "*.ggy"
};
// Splits a legacy filter text into its entries (a trailing lone description is dropped).
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

struct FontChoice {
    Font font;
    Colour colour = colour::Black;
};

// The printer dialog's choice.
struct PrintSettings {
    std::string printer;  // name; empty: the default printer
    int copies = 1;
    int fromPage = 0;     // 0: all pages
    int toPage = 0;
    bool landscape = false;
    std::string outputFile;  // the dialog's print to file: a PDF of that name; empty: the printer
    std::string title;       // the job's name in the print queue and the document's title
};

// Date and time of the clock, as the legacy Now() gives them.
struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};
// The system's short date text: year, month and day joined by "-" without leading zeros
// ("2025-3-7"); and its time text "HH:MM:SS" ("09:05:00"). The footers of the printed and exported
// reports write the clock with these.
std::string ShortDateText(const DateTime& when);
std::string TimeText(const DateTime& when);

// The size a text takes on the screen, in twips.
struct TextExtent {
    Twips width = 0;
    Twips height = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

// The size of a text estimated from the font size alone, as MeasureText gives it without a screen.
TextExtent EstimateTextExtent(const Font& font, std::string_view text);

class PageDocument;

class UiServices {
public:
    virtual ~UiServices() = default;

    // ---- Message boxes ----
    // Text lines are joined with "\r\n" as the legacy messages are; implementations show them
    // as line breaks.
    virtual MsgAnswer MsgBox(std::string_view text, MsgIcon icon, MsgButtons buttons, std::string_view title) = 0;
    // The common shapes of the system's messages.
    // Information icon, OK, "信息提示": results and refusals.
    void Inform(std::string_view text) { MsgBox(text, MsgIcon::Information, MsgButtons::OK, kTitleInformation); }
    // Information icon, OK, "问题提示": the fixed failure messages of the handlers.
    void Problem(std::string_view text) { MsgBox(text, MsgIcon::Information, MsgButtons::OK, kTitleProblem); }
    // Warning icon, OK: a missing data file and similar.
    void Warn(std::string_view text, std::string_view title = kTitleInformation) {
        MsgBox(text, MsgIcon::Exclamation, MsgButtons::OK, title);
    }
    // Information icon, OK, "出错提示".
    void Error(std::string_view text) { MsgBox(text, MsgIcon::Information, MsgButtons::OK, kTitleError); }
    // Yes/No question (the warning icon by default, as confirmations of irreversible actions
    // ask); true for Yes.
    bool AskYesNo(std::string_view text, MsgIcon icon = MsgIcon::Exclamation, std::string_view title = kTitleInformation) {
        return MsgBox(text, icon, MsgButtons::YesNo, title) == MsgAnswer::Yes;
    }
    MsgAnswer AskYesNoCancel(std::string_view text, MsgIcon icon = MsgIcon::Exclamation,
                             std::string_view title = kTitleInformation) {
        return MsgBox(text, icon, MsgButtons::YesNoCancel, title);
    }
    // kOverwriteQuestion (information icon, "问题提示", No the default button); true for Yes.
    bool AskToReplaceFile() {
        return MsgBox(kOverwriteQuestion, MsgIcon::Information, MsgButtons::YesNoDefaultNo, kTitleProblem) ==
               MsgAnswer::Yes;
    }

    // ---- Prompts and dialogs ----
    // The one-line input prompt; nullopt when cancelled (OK with an empty line gives "").
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText = {}) = 0;
    // nullopt when cancelled.
    virtual std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) = 0;
    // The save dialog of every program: the file chosen in ShowSaveDialog, made to end in the
    // options' defaultExtension (base::WithExtension), and, when overwritePrompt is set and that file
    // exists, AskToReplaceFile; nullopt when the dialog was cancelled or the replacing refused.
    std::optional<std::filesystem::path> SaveFileDialog(const FileDialogOptions& options);
    // The dialog itself, the name as the user chose it; it asks no question of its own.
    virtual std::optional<std::filesystem::path> ShowSaveDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> PickFolder(std::string_view title,
                                                            const std::filesystem::path& initialFolder = {}) = 0;
    virtual std::optional<Colour> PickColour(Colour initial) = 0;
    virtual std::optional<FontChoice> PickFont(const FontChoice& initial) = 0;
    virtual std::optional<PrintSettings> PrinterDialog(const PrintSettings& initial) = 0;
    // The printer set-up: the system's print dialog as a set-up (its button 确定, no pages to
    // choose), from which nothing is printed. The printer chosen (initial.printer, else the one the
    // last set-up chose) is the program's current printer from now on; the printer, paper and
    // orientation chosen are what the next set-up opens on. nullopt when cancelled. The default
    // asks PrinterDialog.
    virtual std::optional<PrintSettings> PrintSetupDialog(const PrintSettings& initial) { return PrinterDialog(initial); }

    // ---- Clipboard (plain text) ----
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // ---- Forms ----
    // Shows the form modally (loading it first; Load, the first Resize, Activate) and returns when
    // it is hidden or unloaded. owner: the window it belongs to (nullptr: the active window).
    virtual void ShowModal(Form& form, Form* owner = nullptr) = 0;
    // Shows the form modeless and returns at once; topmost keeps it above the other windows of the
    // program (the tool windows beside the sheet).
    virtual void Show(Form& form, bool topmost = false, Form* owner = nullptr) = 0;
    // Shows the children of a menu item as a pop-up menu at the pointer; returns after the chosen
    // item's Click ran (or the menu was dismissed).
    virtual void PopupMenu(MenuItem& menu) = 0;

    // ---- The desktop ----
    // Hands a file to the desktop's program for it (help file, workbook, document) and returns at
    // once: the desktop's tools are not waited for. notOpened (may be empty) runs later, from the
    // window's loop, when the desktop does not take the file.
    virtual void OpenDocument(const std::filesystem::path& path, std::function<void()> notOpened) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Opens the mail program with a new message to address.
    virtual void OpenMailForm(std::string_view address) = 0;
    // Sends keystrokes to the control with the focus, in the legacy notation ("^ " is Ctrl+Space,
    // "{ENTER}", "+{TAB}").
    virtual void SendKeys(std::string_view keys) = 0;
    virtual void Beep() = 0;
    // Screen size in twips.
    virtual Twips ScreenWidth() = 0;
    virtual Twips ScreenHeight() = 0;
    // The size of text in font as an auto-sized label without border takes it: its widest line by
    // the height of its lines (broken at "\n"). Without a screen it is estimated from the font
    // size: a full-width character one em wide, any other half an em, a line 1.25 em high.
    virtual TextExtent MeasureText(const Font& font, std::string_view text);

    // ---- Pictures ----
    // Loads a picture file (.jpg, .bmp and the other kinds the desktop reads) as a preview box or
    // a grid's wallpaper would; false when the file is missing or holds no picture. Without a
    // desktop the file's signature decides (JPEG, BMP, PNG or GIF).
    virtual bool LoadPicture(const std::filesystem::path& path);

    // ---- Time and waiting ----
    virtual DateTime Now() = 0;
    // Lets the screen repaint and handles pending user input during a long loop.
    virtual void DoEvents() = 0;
    // The wait cursor, on and off in pairs: it shows from an on until every on has had its off, so
    // that a long work inside another leaves it to the outer one.
    virtual void SetWaitCursor(bool on) = 0;
    // Lets the screen repaint during a handler's long work (ui::LongWork) and the desktop see that
    // the program answers, while the user's clicks, keys and close boxes meanwhile are dropped, so
    // that no command starts inside the work. The default lets DoEvents do it.
    virtual void RepaintWhileWorking() { DoEvents(); }

    // ---- Pages ----
    // Writes the pages of the document into a PDF file, laid out with the desktop's text metrics.
    // Without a desktop there is nothing to write with: a Failure.
    virtual void WritePdf(const PageDocument& document, const std::filesystem::path& path);

    // ---- Printers ----
    // Prints the laid-out pages of the document, each in its paper and orientation, once (copies are
    // the caller's): to printer.outputFile when it names one, else on printer.printer, else on the
    // program's current printer (the one last chosen in a printer dialog, before any choice the
    // system default). Returns the name of the printer's queue that took the job, or "" for a print
    // to a file. A failure is a base::Failure.
    virtual std::string PrintDocument(const PageDocument& document, const PrintSettings& printer) = 0;
    // A run of prints that makes one output: from BeginPrintRun to EndPrintRun the prints to one file
    // add their pages to that one PDF (a print to a printer stays a job of its own). EndPrintRun
    // finishes the file; a Failure when it cannot. The defaults do nothing.
    virtual void BeginPrintRun() {}
    virtual void EndPrintRun() {}
    virtual std::string DefaultPrinterName() = 0;  // "" when there is none
    virtual std::vector<std::string> PrinterNames() = 0;

    // ---- Failures ----
    // A failure a trap caught: where (the message the user saw, or "" for a silent trap) and the
    // failure's own text. For logs and tests; shows nothing. The default does nothing.
    virtual void LogFailure(std::string_view message, std::string_view what) { (void)message; (void)what; }
};

// A run of prints for a scope: BeginPrintRun at its start; End finishes it (a Failure when the
// output cannot be finished), and a run left by a failure is finished quietly.
class PrintRun {
public:
    explicit PrintRun(UiServices& ui) : ui_(ui) { ui_.BeginPrintRun(); }
    ~PrintRun() {
        if (open_) {
            try {
                ui_.EndPrintRun();
            } catch (...) {
                // The failure that left the run is the one the user is told of.
            }
        }
    }
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
    void End() {
        open_ = false;
        ui_.EndPrintRun();
    }

private:
    UiServices& ui_;
    bool open_ = true;
};

// The wait cursor for a scope.
class WaitCursor {
public:
    explicit WaitCursor(UiServices& ui) : ui_(ui) { ui_.SetWaitCursor(true); }
    ~WaitCursor() { ui_.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UiServices& ui_;
};

}  // namespace ui
