// tests/support/qt/print_setup_answer.h — the system's print dialog met as a printer set-up: what it
// showed when it came up (its title, its buttons, the printer it opened on), then the user's
// choice by clicks (a printer from its list, or print to file into a file typed) and its 确定.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>

namespace qftest {

struct SetupSeen {
    bool shown = false;
    QString title;
    QStringList buttons;  // the captions of the dialog's own buttons
    QString printer;      // the printer it opened on
    QString paper;        // the paper it opened on ("A4") and whether turned
    bool landscape = false;
};

// Answers the next print dialog from the event loop: seen filled in, then queue chosen from the
// printers' list (print to file into file when file is given, typed key by key: plain letters
// only), then, when landscapeOnA3, the printer's properties opened by their button and A3 and
// landscape chosen there with their OK, then the dialog's OK button clicked.
void AnswerSetup(SetupSeen& seen, const QString& queue, const std::filesystem::path& file = {},
                 const char* screenshot = nullptr, bool landscapeOnA3 = false);

// Whether a print dialog is the active modal window (it is answered and closed once this is false).
bool PrintDialogUp();

// The dialog read as a set-up: titled 打印设置, a 确定 button and no button that says 打印.
void ExpectASetUp(const SetupSeen& seen);

}  // namespace qftest
