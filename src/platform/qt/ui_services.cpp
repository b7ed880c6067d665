#include "platform/qt/ui_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QFileDialog>
#include <QFontDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QUrl>

#include <cstdio>

#include "base/failure.h"
#include "base/paths.h"
#include "platform/qt/binding.h"
#include "platform/qt/desktop_opener.h"
#include "platform/qt/file_dialog_looks.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/send_keys.h"
#include "platform/spooler/print_queue.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

QString MessageText(std::string_view text) {
    QString result = Q(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Drops what the user does while a handler works on: a click, key or close box taken then would
// start a command inside the work, and one kept for later would start it again after the work. The
// program's timers wait too (a timer's handler would run inside the work); they fire afterwards.
class DropUserInput final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::Timer: return true;
            case QEvent::Close: return event->spontaneous();
            default: return false;
        }
    }
};

// Inside a handler that works on: the window system's events (a closed box's going, the desktop's
// pings) and the posted paints handled, so that the screen is drawn as it now stands and the
// desktop sees the program answer; the user's input meanwhile is dropped.
void AnswerWhileWorking() {
    DropUserInput drop;
    qApp->installEventFilter(&drop);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&drop);
}

// Inside a handler that works on: the windows are painted again at once, so that no part of a
// closed box or menu stays on screen (a repaint alone left the answered box on an X display until
// the work ended: the box's going is the window system's event), and the wait cursor shows the
// work goes on.
void RepaintAndShowWorking() {
    if (!InHandler()) return;
    ShowWorking();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isWindow()) window->repaint();
    AnswerWhileWorking();
}

// A question answered inside a handler that works on.
void AfterAnswer() { RepaintAndShowWorking(); }

// A window shown by a handler before it is loaded loads as it opens, and its load may compute for
// long before the window appears (the report window calculates the project and builds its first
// table): the screen is painted again first, with no closed menu or box left on it, and the wait
// cursor shows meanwhile.
void BeforeLoadingShow(const ui::Form& form) {
    if (!form.Loaded()) RepaintAndShowWorking();
}

QString PathText(const std::filesystem::path& path) { return Q(base::NativePath(path)); }

std::filesystem::path PathOf(const QString& text) { return base::PathFromUtf8(S(text)); }

// The Qt file dialog, with the system's Chinese labels whatever Qt's own translation is.
void Prepare(QFileDialog& dialog, const ui::FileDialogOptions& options, bool save) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(Q(options.title.empty() ? std::string(save ? "另存为" : "打开") : options.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !options.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    QStringList filters;
    for (const std::string& filter : QtFileFilters(options.filter)) filters << Q(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex - 1 : 0;
        dialog.selectNameFilter(filters.at(index));
    }
    if (!options.initialFolder.empty()) dialog.setDirectory(PathText(options.initialFolder));
    if (!options.fileName.empty()) dialog.selectFile(Q(options.fileName));
    // The extension and the question before replacing a file are the services' own
    // (ui::UiServices::SaveFileDialog): Qt's default suffix goes only to a name without a dot, and
    // its question would be asked of the typed name, not of the file written.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
}

}  // namespace

QtUiServices::QtUiServices() = default;

QtUiServices::~QtUiServices() {
    // Windows of forms that outlive the services let go of their forms.
    auto windows = windows_;
    windows_.clear();
    for (auto& [form, window] : windows) {
        (void)form;
        delete window.data();
    }
    if (waitDepth_ > 0) QApplication::restoreOverrideCursor();
}

FormWindow& QtUiServices::WindowFor(ui::Form& form) {
    if (FormWindow* existing = FindWindow(form)) return *existing;
    auto* window = new FormWindow(form, *this);
    windows_[&form] = window;
    return *window;
}

FormWindow* QtUiServices::FindWindow(const ui::Form& form) const {
    auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.data();
}

void QtUiServices::Forget(const ui::Form& form) {
    windows_.erase(&form);
    if (main_ == &form) main_ = nullptr;
}

QWidget* QtUiServices::DialogParent() const {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    // A window that is no longer shown (a closed dialog, the hidden pop-up of a drop-down list) may
    // still be the active one for a moment, and may be deleted while the dialog it would own runs.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible()) return active;
    if (main_ != nullptr) {
        FormWindow* window = FindWindow(*main_);
        if (window != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

void QtUiServices::SetOwner(FormWindow& window, ui::Form* owner) {
    FormWindow* ownerWindow = owner != nullptr ? FindWindow(*owner) : nullptr;
    if (ownerWindow == nullptr) ownerWindow = FormWindowOf(QApplication::activeWindow());
    if (ownerWindow == nullptr && main_ != nullptr) ownerWindow = FindWindow(*main_);
    if (ownerWindow != &window) window.SetOwnerWindow(ownerWindow);
}

// ---- Message boxes and prompts ----

namespace {

// A message box as wide as its caption needs: the window manager shortens a caption wider than the
// box around it ("关… 用" for 关于青枫公路费用 over a two-line text), beside the window's picture and
// its frame buttons, in a title font that may be bold.
void KeepCaptionWhole(QMessageBox& box) {
    constexpr int kFrameRoom = 140;  // the window's picture and three frame buttons, with their margins
    QFont caption = box.font();
    caption.setBold(true);
    const int width = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) * 6 / 5 + kFrameRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

ui::MsgAnswer QtUiServices::MsgBox(std::string_view text, ui::MsgIcon icon, ui::MsgButtons buttons,
                                   std::string_view title) {
    QMessageBox box(DialogParent());
    box.setWindowTitle(Q(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageText(text));
    switch (icon) {
        case ui::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case ui::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case ui::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case ui::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case ui::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        const char* text;
        ui::MsgAnswer answer;
    };
    static constexpr Choice kOk{QMessageBox::Ok, "确定", ui::MsgAnswer::OK};
    static constexpr Choice kCancel{QMessageBox::Cancel, "取消", ui::MsgAnswer::Cancel};
    static constexpr Choice kYes{QMessageBox::Yes, "是", ui::MsgAnswer::Yes};
    static constexpr Choice kNo{QMessageBox::No, "否", ui::MsgAnswer::No};
    static constexpr Choice kAbort{QMessageBox::Abort, "中止", ui::MsgAnswer::Abort};
    static constexpr Choice kRetry{QMessageBox::Retry, "重试", ui::MsgAnswer::Retry};
    static constexpr Choice kIgnore{QMessageBox::Ignore, "忽略", ui::MsgAnswer::Ignore};
    std::vector<Choice> choices;
    switch (buttons) {
        case ui::MsgButtons::OK: choices = {kOk}; break;
        case ui::MsgButtons::OKCancel: choices = {kOk, kCancel}; break;
        case ui::MsgButtons::AbortRetryIgnore: choices = {kAbort, kRetry, kIgnore}; break;
        case ui::MsgButtons::YesNoCancel: choices = {kYes, kNo, kCancel}; break;
        case ui::MsgButtons::YesNo:
        case ui::MsgButtons::YesNoDefaultNo: choices = {kYes, kNo}; break;
        case ui::MsgButtons::RetryCancel: choices = {kRetry, kCancel}; break;
    }
    QMessageBox::StandardButtons standard;
    for (const Choice& choice : choices) standard |= choice.button;
    box.setStandardButtons(standard);
    for (const Choice& choice : choices) box.button(choice.button)->setText(QString::fromUtf8(choice.text));
    // The first button is the default, as in the legacy boxes, unless the box names the second.
    box.setDefaultButton(buttons == ui::MsgButtons::YesNoDefaultNo ? kNo.button : choices.front().button);
    if (buttons == ui::MsgButtons::OK) box.setEscapeButton(QMessageBox::Ok);
    KeepCaptionWhole(box);
    {
        const ModalLoopScope modal;
        box.exec();
        box.hide();
    }
    AfterAnswer();
    const QAbstractButton* clicked = box.clickedButton();
    for (const Choice& choice : choices) {
        if (clicked == box.button(choice.button)) return choice.answer;
    }
    // Closed without a button: the answer Esc gives.
    for (const Choice& choice : choices) {
        if (choice.answer == ui::MsgAnswer::Cancel) return choice.answer;
    }
    return choices.size() == 1 ? choices.front().answer : ui::MsgAnswer::No;
}

std::optional<std::string> QtUiServices::InputBox(std::string_view prompt, std::string_view title,
                                                  std::string_view defaultText) {
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(MessageText(prompt));
    dialog.setTextValue(Q(defaultText));
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return S(dialog.textValue());
}

std::optional<std::filesystem::path> QtUiServices::OpenFileDialog(const ui::FileDialogOptions& options) {
    const FileDialogLooks looks;
    QFileDialog dialog(DialogParent());
    Prepare(dialog, options, false);
    looks.ApplyTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathOf(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> QtUiServices::ShowSaveDialog(const ui::FileDialogOptions& options) {
    const FileDialogLooks looks;
    QFileDialog dialog(DialogParent());
    Prepare(dialog, options, true);
    looks.ApplyTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathOf(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> QtUiServices::PickFolder(std::string_view title,
                                                              const std::filesystem::path& initialFolder) {
    const FileDialogLooks looks;
    QFileDialog dialog(DialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowTitle(Q(title.empty() ? std::string_view("浏览文件夹") : title));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件夹:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("确定"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    if (!initialFolder.empty()) dialog.setDirectory(PathText(initialFolder));
    looks.ApplyTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathOf(dialog.selectedFiles().constFirst());
}

std::optional<ui::Colour> QtUiServices::PickColour(ui::Colour initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), DialogParent(), QStringLiteral("颜色"));
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

std::optional<ui::FontChoice> QtUiServices::PickFont(const ui::FontChoice& initial) {
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, ToQFont(initial.font), DialogParent(), QStringLiteral("字体"));
    if (!accepted) return std::nullopt;
    ui::FontChoice result = initial;
    result.font = FromQFont(chosen);
    // The face drawn for a legacy family keeps the family's own name in the model.
    if (chosen.family() == InstalledFontFamily(initial.font.name)) result.font.name = initial.font.name;
    return result;
}

std::optional<ui::PrintSettings> QtUiServices::PrinterDialog(const ui::PrintSettings& initial) {
    QPrinter printer;
    // The dialog opens on the printer named, else on the program's current printer.
    const std::string name = !initial.printer.empty() ? initial.printer : currentPrinter_;
    if (!name.empty()) printer.setPrinterName(Q(name));
    printer.setCopyCount(initial.copies);
    if (initial.fromPage > 0) printer.setFromTo(initial.fromPage, initial.toPage);
    printer.setPageOrientation(initial.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (initial.fromPage > 0) dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ui::PrintSettings result;
    result.printer = S(printer.printerName());
    currentPrinter_ = result.printer;  // the program's current printer from now on
    if (printer.outputFormat() == QPrinter::PdfFormat) result.outputFile = S(printer.outputFileName());
    result.copies = printer.copyCount();
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        result.fromPage = printer.fromPage();
        result.toPage = printer.toPage();
    }
    result.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return result;
}

std::optional<ui::PrintSettings> QtUiServices::PrintSetupDialog(const ui::PrintSettings& initial) {
    if (!initial.printer.empty()) {
        setup_.printer = initial.printer;
        setup_.outputFile.clear();
    } else if (setup_.printer.empty() && setup_.outputFile.empty()) {
        setup_.printer = currentPrinter_;
    }
    std::optional<ui::PrintSettings> chosen = RunPrintSetupDialog(DialogParent(), setup_);
    if (chosen && !chosen->printer.empty()) currentPrinter_ = chosen->printer;
    return chosen;
}

std::string QtUiServices::PrintDocument(const ui::PageDocument& document, const ui::PrintSettings& settings) {
    if (!settings.outputFile.empty()) {
        const std::filesystem::path file(settings.outputFile);
        try {
            if (printRuns_ == 0) {
                WritePagesToPdf(document, file, settings.title);
                return {};
            }
            // A run adds to its one file; a print to another file starts that file.
            if (runFile_ && runFile_->Path() != file) {
                std::unique_ptr<PdfPages> done = std::move(runFile_);
                done->Finish();
            }
            if (!runFile_) runFile_ = std::make_unique<PdfPages>(file, settings.title);
            runFile_->Add(document);
        } catch (const base::Failure& failure) {
            // A folder that may not be written, a full disk: the user's to mend.
            throw base::FailureWithCause(failure.what(), "无法写入文件 " + base::NativePath(file) + "。");
        }
        return {};
    }
    // The printer gets the same PDF a print to file writes, as one job the spooler names and
    // answers for: a queue that refuses it is a failure the user is told of.
    const std::string printer = !settings.printer.empty() ? settings.printer : currentPrinter_;
    QTemporaryDir folder;
    if (!folder.isValid()) throw base::Failure("cannot make a temporary folder for the print job");
    const std::filesystem::path pdf = std::filesystem::path(folder.path().toStdString()) / "job.pdf";
    WritePagesToPdf(document, pdf, settings.title);
    return spooler::SubmitPdf(printer, pdf, settings.title, document.Paper() == ui::PaperSize::A3 ? "A3" : "A4").queue;
}

void QtUiServices::BeginPrintRun() { ++printRuns_; }

void QtUiServices::EndPrintRun() {
    if (printRuns_ == 0 || --printRuns_ > 0) return;
    if (!runFile_) return;
    std::unique_ptr<PdfPages> done = std::move(runFile_);
    done->Finish();
}

// ---- Clipboard ----

std::string QtUiServices::ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

void QtUiServices::SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(Q(text)); }

// ---- Forms ----

void QtUiServices::ShowModal(ui::Form& form, ui::Form* owner) {
    QPointer<FormWindow> window = &WindowFor(form);
    SetOwner(*window, owner);
    const bool wasVisible = form.Visible();
    if (wasVisible) window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    bool done = false;
    window->SetOnHidden([&] {
        done = true;
        loop.quit();
    });
    struct ModalScope {
        ui::Form& form;
        QPointer<FormWindow>& window;
        ~ModalScope() {
            form.EndModal();
            if (window) {
                window->SetOnHidden(nullptr);
                const bool visible = window->isVisible();
                if (visible) window->hide();
                window->setWindowModality(Qt::NonModal);
                if (visible) window->show();
            }
        }
    } scope{form, window};
    form.BeginModal();
    // A window that loads as it opens does so inside the handler that opens it: its load's work
    // is that handler's, shown as it goes (the status and progress painted, the screen painted
    // again after a question); only the user's actions in the window's loop are handlers of their
    // own.
    if (wasVisible) {
        window->show();
    } else {
        BeforeLoadingShow(form);
        form.Show();
    }
    const ModalLoopScope modal;
    if (!done && form.Visible() && window) loop.exec();
}

void QtUiServices::Show(ui::Form& form, bool topmost, ui::Form* owner) {
    FormWindow& window = WindowFor(form);
    if (main_ == nullptr && !topmost && owner == nullptr) main_ = &form;
    if (topmost || owner != nullptr) {
        SetOwner(window, owner);
        window.SetTopmost(topmost);
    }
    BeforeLoadingShow(form);
    form.Show();
}

void QtUiServices::PopupMenu(ui::MenuItem& menu) {
    if (FormWindow* window = FindWindow(menu.OwnerForm())) {
        window->Menus().Popup(menu, window);
    } else {
        PopupWithoutWindow(menu);
    }
}

// ---- The desktop ----

void QtUiServices::OpenDocument(const std::filesystem::path& path, std::function<void()> notOpened) {
    OpenWithDesktop(PathText(path), std::move(notOpened));
}

void QtUiServices::OpenUrl(std::string_view url) { QDesktopServices::openUrl(QUrl::fromUserInput(Q(url))); }

void QtUiServices::OpenMailForm(std::string_view address) {
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(Q(address));
    QDesktopServices::openUrl(mail);
}

void QtUiServices::SendKeys(std::string_view keys) {
    const std::vector<KeyStroke> strokes = ParseSendKeys(keys);
    for (const KeyStroke& stroke : strokes) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = QApplication::activeWindow();
        if (target == nullptr) return;
        const int key = QtKeyOf(stroke.keyCode);
        const Qt::KeyboardModifiers modifiers = QtModifiers(stroke.shift);
        const QString text = Q(stroke.text);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
}

void QtUiServices::Beep() { QApplication::beep(); }

ui::Twips QtUiServices::ScreenWidth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? TwipsX(screen->geometry().width()) : TwipsX(1024);
}

ui::Twips QtUiServices::ScreenHeight() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? TwipsY(screen->geometry().height()) : TwipsY(768);
}

ui::TextExtent QtUiServices::MeasureText(const ui::Font& font, std::string_view text) {
    // As the label binding sizes an auto-sized label: the text on its lines, no frame.
    const QSize size = QFontMetrics(ToQFont(font)).size(0, Q(text));
    return {TwipsX(size.width()), TwipsY(size.height())};
}

bool QtUiServices::LoadPicture(const std::filesystem::path& path) {
    QImageReader reader(Q(base::NativePath(path)));
    return reader.canRead() && !reader.read().isNull();
}

// ---- Time and waiting ----

void QtUiServices::WritePdf(const ui::PageDocument& document, const std::filesystem::path& path) {
    WritePagesToPdf(document, path);
}

ui::DateTime QtUiServices::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void QtUiServices::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtUiServices::RepaintWhileWorking() { AnswerWhileWorking(); }

void QtUiServices::SetWaitCursor(bool on) {
    // Counted: a long work inside another (a long text given to a box while a walk runs) turns the
    // cursor off at its end only for itself, and the outer work keeps it until it ends too.
    if (on) {
        if (waitDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitDepth_ > 0 && --waitDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

// ---- Printers ----

std::string QtUiServices::DefaultPrinterName() { return S(QPrinterInfo::defaultPrinterName()); }

std::vector<std::string> QtUiServices::PrinterNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(S(name));
    return names;
}

void QtUiServices::LogFailure(std::string_view message, std::string_view what) {
    std::fprintf(stderr, "%s: %.*s: %.*s\n", qPrintable(QCoreApplication::applicationName()),
                 static_cast<int>(message.size()), message.data(), static_cast<int>(what.size()), what.data());
}

}  // namespace qtui
