/*
 * Answers in the user's place when the program shows message boxes, prompts, dialogs, modal forms
 * or pop-up menus, and keeps records for the test to check. Boxes, prompts and dialogs take the
 * front of their queues, while forms and menus find their scripts by name. A box, dialog or modal
 * form that nothing was prepared for adds a test failure and is answered as if declined, and
 * VerifyAndClear reports what was left unused. Once answering in turn is on, an empty queue is no
 * failure: boxes and prompts are answered from the shared counter turn_, and the other dialogs are
 * cancelled.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/form.h"
#include "ui/menu.h"
#include "base/failure.h"
#include "ui/page_document.h"

namespace qftest {

namespace {

const char* IconName(ui::MsgIcon icon) {
    switch (icon) {
        case ui::MsgIcon::None: return "no icon";
        case ui::MsgIcon::Critical: return "critical";
        case ui::MsgIcon::Question: return "question";
        case ui::MsgIcon::Exclamation: return "warning";
        case ui::MsgIcon::Information: return "information";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

std::string Describe(std::string_view text, ui::MsgIcon icon, std::string_view title) {
    return "\"" + std::string(text) + "\" (" + IconName(icon) + ", title \"" + std::string(title) + "\")";
}

// What a user who did not read the box would least harm: Cancel or No where offered.
ui::MsgAnswer SafeAnswer(ui::MsgButtons buttons) {
    // MsgBox falls back on this whenever the script gives no matching answer. AbortRetryIgnore
    // offers neither Cancel nor No, so Abort is taken.
    switch (buttons) {
        case ui::MsgButtons::OK: return ui::MsgAnswer::OK;
        case ui::MsgButtons::OKCancel:
        case ui::MsgButtons::YesNoCancel:
        case ui::MsgButtons::RetryCancel: return ui::MsgAnswer::Cancel;
        case ui::MsgButtons::AbortRetryIgnore: return ui::MsgAnswer::Abort;
        case ui::MsgButtons::YesNo:
        case ui::MsgButtons::YesNoDefaultNo: return ui::MsgAnswer::No;
    }
    return ui::MsgAnswer::OK;
}

// A queued nullopt is a cancel the test asked for and passes quietly. An empty queue also returns
// nullopt, but with a failure that does not stop the test, so the program goes on as if the user
// had cancelled.
template <class T>
std::optional<T> Next(std::deque<std::optional<T>>& queue, const char* what, const std::string& detail) {
    if (queue.empty()) {
        ADD_FAILURE() << what << " without a queued result: " << detail;
        return std::nullopt;
    }
    std::optional<T> result = std::move(queue.front());
    queue.pop_front();
    return result;
}

}  // namespace

ScriptedUi::ScriptedUi() = default;

// Leftovers are reported even if the test never calls VerifyAndClear. After an earlier call the
// queues are empty, so nothing is reported twice.
ScriptedUi::~ScriptedUi() { VerifyAndClear(); }

// Only what was prepared is checked and emptied; the records of what was shown stay, so a test can
// still look at them afterwards.
void ScriptedUi::VerifyAndClear() {
    for (const auto& e : expectations_) {
        if (e.kind == Expectation::Kind::Any)
            ADD_FAILURE() << "a queued message box answer was never used";
        else
            ADD_FAILURE() << "expected message box never shown: \"" << e.text << "\"";
    }
    expectations_.clear();
    // Scripts from OnEveryModal may go unused; those from OnModal must have run.
    for (const auto& m : modalScripts_)
        if (!m.every) ADD_FAILURE() << "the script for modal form " << m.formName << " never ran";
    modalScripts_.clear();
    auto unused = [](std::size_t count, const char* what) {
        if (count != 0) ADD_FAILURE() << count << " queued " << what << " never used";
    };
    unused(inputs_.size(), "input box answer(s)");
    unused(openFiles_.size(), "open dialog result(s)");
    unused(saveFiles_.size(), "save dialog result(s)");
    unused(folders_.size(), "folder dialog result(s)");
    unused(colours_.size(), "colour dialog result(s)");
    unused(fonts_.size(), "font dialog result(s)");
    unused(printerChoices_.size(), "printer dialog result(s)");
    unused(popupScripts_.size(), "pop-up menu script(s)");
    inputs_.clear();
    openFiles_.clear();
    saveFiles_.clear();
    folders_.clear();
    colours_.clear();
    fonts_.clear();
    printerChoices_.clear();
    popupScripts_.clear();
}

// ---- Message boxes ----

void ScriptedUi::ExpectMessage(std::string fragment, ui::MsgAnswer answer) {
    // All three kinds of expectation share one queue, so boxes must appear in the order they were
    // announced, whatever the kind.
    expectations_.push_back({Expectation::Kind::Fragment, std::move(fragment), answer});
}

void ScriptedUi::ExpectExactMessage(std::string text, ui::MsgAnswer answer) {
    expectations_.push_back({Expectation::Kind::Exact, std::move(text), answer});
}

// Matches any box; the text is left empty because MsgBox does not look at it for this kind.
void ScriptedUi::QueueAnswer(ui::MsgAnswer answer) { expectations_.push_back({Expectation::Kind::Any, {}, answer}); }

// Boxes answered in turn are not recorded, so they do not count here.
int ScriptedUi::MessageCount(std::string_view fragment) const {
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(), [&](const RecordedMessage& m) {
        return m.text.find(fragment) != std::string::npos;
    }));
}

ui::MsgAnswer ScriptedUi::MsgBox(std::string_view text, ui::MsgIcon icon, ui::MsgButtons buttons, std::string_view title) {
    // Even in turn, queued expectations are used up first. A box answered here leaves no record.
    if (inTurn_ && expectations_.empty()) return AnswerInTurn(buttons);
    // The record starts with the harmless answer, which stands unless an expectation matches.
    RecordedMessage record{std::string(text), icon, buttons, std::string(title), SafeAnswer(buttons)};
    if (expectations_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << Describe(text, icon, title);
    } else {
        Expectation e = expectations_.front();
        // Taken off the queue even when it does not match, so one wrong box costs one expectation
        // and the next box is held against the next one.
        expectations_.pop_front();
        bool matches = e.kind == Expectation::Kind::Any ||
                       (e.kind == Expectation::Kind::Exact && text == e.text) ||
                       (e.kind == Expectation::Kind::Fragment && text.find(e.text) != std::string_view::npos);
        if (matches)
            record.answer = e.answer;
        else
            ADD_FAILURE() << "message box " << Describe(text, icon, title) << " where the script expected \"" << e.text
                          << "\"";
    }
    messages_.push_back(record);
    return record.answer;
}

// ---- Prompts and dialogs ----

void ScriptedUi::QueueInput(std::optional<std::string> answer) { inputs_.push_back(std::move(answer)); }
void ScriptedUi::QueueOpenFile(std::optional<std::filesystem::path> path) { openFiles_.push_back(std::move(path)); }
void ScriptedUi::QueueSaveFile(std::optional<std::filesystem::path> path) { saveFiles_.push_back(std::move(path)); }
void ScriptedUi::QueueFolder(std::optional<std::filesystem::path> folder) { folders_.push_back(std::move(folder)); }
void ScriptedUi::QueueColour(std::optional<ui::Colour> colour) { colours_.push_back(colour); }
void ScriptedUi::QueueFont(std::optional<ui::FontChoice> font) { fonts_.push_back(std::move(font)); }
void ScriptedUi::QueuePrinter(std::optional<ui::PrintSettings> settings) { printerChoices_.push_back(std::move(settings)); }

std::optional<std::string> ScriptedUi::InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    // An answer queued by the test goes before the one in turn; as with boxes, a prompt answered
    // in turn is not recorded.
    if (inTurn_ && inputs_.empty()) return InputInTurn();
    prompts_.emplace_back(prompt);
    promptDefaults_.emplace_back(defaultText);
    return Next(inputs_, "input box", "\"" + std::string(prompt) + "\" (title \"" + std::string(title) + "\")");
}

std::optional<std::filesystem::path> ScriptedUi::OpenFileDialog(const ui::FileDialogOptions& options) {
    // In turn, a file dialog without a queued result is cancelled before it is recorded. This does
    // not advance turn_, so the answers given to boxes and prompts stay in step.
    if (inTurn_ && openFiles_.empty()) return std::nullopt;
    fileDialogs_.push_back(options);
    return Next(openFiles_, "open dialog", "\"" + options.title + "\" filter \"" + options.filter + "\"");
}

std::optional<std::filesystem::path> ScriptedUi::ShowSaveDialog(const ui::FileDialogOptions& options) {
    if (inTurn_ && saveFiles_.empty()) return std::nullopt;
    fileDialogs_.push_back(options);
    return Next(saveFiles_, "save dialog", "\"" + options.title + "\" filter \"" + options.filter + "\"");
}

std::optional<std::filesystem::path> ScriptedUi::PickFolder(std::string_view title, const std::filesystem::path& initialFolder) {
    (void)initialFolder;
    if (inTurn_ && folders_.empty()) return std::nullopt;
    folderTitles_.emplace_back(title);
    return Next(folders_, "folder dialog", "\"" + std::string(title) + "\"");
}

std::optional<ui::Colour> ScriptedUi::PickColour(ui::Colour initial) {
    (void)initial;
    if (inTurn_ && colours_.empty()) return std::nullopt;
    return Next(colours_, "colour dialog", "");
}

std::optional<ui::FontChoice> ScriptedUi::PickFont(const ui::FontChoice& initial) {
    (void)initial;
    if (inTurn_ && fonts_.empty()) return std::nullopt;
    return Next(fonts_, "font dialog", "");
}

std::string ScriptedUi::PrintDocument(const ui::PageDocument& document, const ui::PrintSettings& printer) {
    // The flag is cleared before the throw, so only one print fails. The failed print reaches
    // neither OnPrint nor prints_.
    if (failNextPrint_) {
        failNextPrint_ = false;
        throw base::Failure("the printer failed");
    }
    // The hook gets the document itself, while prints_ keeps just its page count and the settings
    // used.
    if (OnPrint) OnPrint(document);
    prints_.push_back({document.PageCount(), printer.printer, printer.copies, printer.outputFile, printer.title});
    // Printing to a file returns no printer name; otherwise the name is the one asked for, or the
    // default printer when none was given.
    if (!printer.outputFile.empty()) return {};
    return printer.printer.empty() ? defaultPrinter_ : printer.printer;
}

std::optional<ui::PrintSettings> ScriptedUi::PrinterDialog(const ui::PrintSettings& initial) {
    (void)initial;
    if (inTurn_ && printerChoices_.empty()) return std::nullopt;
    return Next(printerChoices_, "printer dialog", "");
}

// ---- Forms ----

void ScriptedUi::OnModal(std::string formName, FormScript script) {
    // The false marks a script for a single showing: ShowModal removes it when it runs, and
    // VerifyAndClear fails if it is still there.
    modalScripts_.push_back({std::move(formName), std::move(script), false});
}

void ScriptedUi::OnEveryModal(std::string formName, FormScript script) {
    modalScripts_.push_back({std::move(formName), std::move(script), true});
}

void ScriptedUi::ShowModal(ui::Form& form, ui::Form* owner) {
    if (!inTurn_) {
        modalForms_.push_back(form.Name());
        modalOwners_.push_back(owner != nullptr ? owner->Name() : "");
    }
    // Each return below is paired with an EndModal, and a new way out needs one too.
    form.BeginModal();
    form.Show();
    if (!form.Visible()) {  // its Load closed it again
        form.EndModal();
        return;
    }
    form.UserActivated();
    // The first script with the form's name wins. One from OnEveryModal is never removed by a
    // showing, so it hides any script queued after it for the same form.
    auto found = std::find_if(modalScripts_.begin(), modalScripts_.end(),
                              [&](const ModalScript& m) { return m.formName == form.Name(); });
    if (found == modalScripts_.end() && inTurn_) {  // the user closes it unread
        form.Hide();
        form.EndModal();
        return;
    }
    if (found == modalScripts_.end()) {
        ADD_FAILURE() << "modal form " << form.Name() << " (\"" << form.Caption() << "\") shown without a script";
        form.Hide();
        form.EndModal();
        return;
    }
    // Copied first, because erasing destroys the stored one, and because the script may queue
    // others or open a further modal form, which changes modalScripts_ while it runs.
    FormScript script = found->script;
    if (!found->every) modalScripts_.erase(found);
    script(form);
    // A real modal form would hold the program until it closed, so a script has to close its form.
    // It is hidden here so that the test can go on.
    if (form.Visible()) {
        ADD_FAILURE() << "modal form " << form.Name() << " is still shown after its script: the program would wait here";
        form.Hide();
    }
    form.EndModal();
}

void ScriptedUi::Show(ui::Form& form, bool topmost, ui::Form* owner) {
    (void)owner;
    // Set even in turn, when the name lists are not. It is a bare pointer, good only while the
    // form exists.
    lastShown_ = &form;
    if (!inTurn_) {
        shownForms_.push_back(form.Name());
        if (topmost) topmostForms_.push_back(form.Name());
    }
    form.Show();
    // Showing can end with the form hidden again, and then it is not activated.
    if (form.Visible()) form.UserActivated();
}

void ScriptedUi::OnPopup(std::string menuName, MenuScript script) {
    popupScripts_.push_back({std::move(menuName), std::move(script)});
}

void ScriptedUi::WritePdf(const ui::PageDocument& document, const std::filesystem::path& path) {
    // No file is written; the path and page count are only noted.
    pdfs_.push_back({path, document.PageCount()});
}

void ScriptedUi::PopupMenu(ui::MenuItem& menu) {
    popups_.push_back(menu.Name());
    auto found = std::find_if(popupScripts_.begin(), popupScripts_.end(),
                              [&](const PopupScript& p) { return p.menuName == menu.Name(); });
    // A menu without a script counts as dismissed and is no failure, unlike a modal form.
    if (found == popupScripts_.end()) return;
    // Copied and removed before it runs, so that a script which opens the same menu again does not
    // find itself.
    MenuScript script = found->script;
    popupScripts_.erase(found);
    script(menu);
}

// ---- Answering in turn ----

void ScriptedUi::AnswerEverythingInTurn(std::string password) {
    // Queues and scripts already filled are kept and used before the answers in turn.
    inTurn_ = true;
    turnPassword_ = std::move(password);
}

void ScriptedUi::StartAgainInTurn(std::string password) {
    // Everything is dropped without a report, unlike in VerifyAndClear, so unused answers from the
    // run before cause no failures.
    expectations_.clear();
    folderTitles_.clear();
    messages_.clear();
    inputs_.clear();
    openFiles_.clear();
    saveFiles_.clear();
    folders_.clear();
    colours_.clear();
    fonts_.clear();
    printerChoices_.clear();
    prints_.clear();
    OnPrint = nullptr;
    failNextPrint_ = false;
    promptDefaults_.clear();
    prompts_.clear();
    fileDialogs_.clear();
    modalScripts_.clear();
    modalOwners_.clear();
    modalForms_.clear();
    shownForms_.clear();
    lastShown_ = nullptr;
    topmostForms_.clear();
    popupScripts_.clear();
    popups_.clear();
    clipboard_.clear();
    documents_.clear();
    desktopOpens_ = true;
    urls_.clear();
    mails_.clear();
    keys_.clear();
    beeps_ = 0;
    // Clock, printers and screen size go back to fixed values too, so that each run starts from
    // the same state.
    now_ = kStartingNow;
    doEvents_ = 0;
    waitCursor_ = false;
    SetPrinters("PDF", {"PDF"});
    SetScreenSize(1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel);
    failures_.clear();
    pdfs_.clear();
    // From 0 again, the same program steps meet the same answers: the first Yes/No box gets Yes,
    // the second No.
    turn_ = 0;
    AnswerEverythingInTurn(std::move(password));
}

ui::MsgAnswer ScriptedUi::AnswerInTurn(ui::MsgButtons buttons) {
    using ui::MsgAnswer;
    // The counter moves on for every box, even where the answer is fixed, so each box shifts the
    // answers after it. At turn 4 a YesNoCancel box gets No (4 % 3 = 1), and an OKCancel box after
    // it, at turn 5, gets Cancel.
    const unsigned turn = turn_++;
    switch (buttons) {
        case ui::MsgButtons::OK: return MsgAnswer::OK;
        case ui::MsgButtons::OKCancel: return turn % 2 == 0 ? MsgAnswer::OK : MsgAnswer::Cancel;
        case ui::MsgButtons::YesNo:
        case ui::MsgButtons::YesNoDefaultNo: return turn % 2 == 0 ? MsgAnswer::Yes : MsgAnswer::No;
        case ui::MsgButtons::YesNoCancel: {
            constexpr MsgAnswer answers[] = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
            return answers[turn % 3];
        }
        case ui::MsgButtons::RetryCancel: return MsgAnswer::Cancel;  // Retry in turn would never end
        case ui::MsgButtons::AbortRetryIgnore: return turn % 2 == 0 ? MsgAnswer::Abort : MsgAnswer::Ignore;
    }
    return MsgAnswer::OK;
}

std::optional<std::string> ScriptedUi::InputInTurn() {
    // Shares the counter with the boxes. By turn the prompt gets the password, an empty text
    // accepted, or a cancel: turn 6 gives the password, turn 7 the empty text and turn 8 the
    // cancel.
    switch (turn_++ % 3) {
        case 0: return turnPassword_;
        case 1: return std::string();
        default: return std::nullopt;
    }
}

// ---- In memory ----

void ScriptedUi::SetPrinters(std::string defaultPrinter, std::vector<std::string> printers) {
    defaultPrinter_ = std::move(defaultPrinter);
    printers_ = std::move(printers);
}

void ScriptedUi::SetScreenSize(ui::Twips width, ui::Twips height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void ScriptedUi::LogFailure(std::string_view message, std::string_view what) {
    // Failures met while answering in turn are not kept, so failures_ holds only those logged
    // before that mode was on.
    if (inTurn_) return;
    failures_.push_back({std::string(message), std::string(what)});
}

}  // namespace qftest
