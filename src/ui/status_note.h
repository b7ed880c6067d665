// ui/status_note.h — a short note across a window's status bar (the bar's simple style) for a few
// seconds, then the bar as it was: the sign that a command did its work where nothing else shows
// it (a print the spooler took). The note's timer is a component of the bar's form. No Qt.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/toolbar.h"

namespace ui {

class Form;

// How long a note stays.
inline constexpr int kStatusNoteMilliseconds = 5000;

// The note of a print the printer's queue took.
inline constexpr std::string_view kSentToPrinter = "已送打印机：";

class StatusNote {
public:
    // bar must be a control of form; the note's timer is named timerName on form.
    StatusNote(Form& form, StatusBar& bar, std::string timerName = "StatusNoteTimer");
    StatusNote(const StatusNote&) = delete;
    StatusNote& operator=(const StatusNote&) = delete;

    // Shows text across the bar for kStatusNoteMilliseconds; a second note replaces the first and
    // stays its own time.
    void Show(std::string text);
    // "已送打印机：<queue>" for a job the queue took; a print to a file (no queue) notes nothing.
    void ShowPrintTaken(std::string_view queue);
    // Runs print, which returns the queue that took its job ("" for a file), and notes that queue.
    // An earlier note ends first: a print that fails (its failure goes on to the caller) leaves no
    // note of an earlier one beside its message.
    void NotePrint(const std::function<std::string()>& print);
    // Ends the note now: the bar's own style and text back.
    void End();
    bool Showing() const { return showing_; }
    // The timer that ends the note (a test lets its time pass with UserElapsed).
    Timer& Clock() { return clock_; }

private:
    StatusBar& bar_;
    Timer clock_;
    bool showing_ = false;
    StatusBarStyle style_ = StatusBarStyle::Normal;
    std::string simpleText_;
};

}  // namespace ui
