/*
 * Borrows a status bar's simple text and style for a timed note: Show saves them and starts the
 * clock, the clock's Tick calls End, and End puts both back.
 */
#include "ui/status_note.h"

#include <utility>

namespace ui {

StatusNote::StatusNote(Form& form, StatusBar& bar, std::string timerName) : bar_(bar), clock_(form, std::move(timerName)) {
    clock_.SetEnabled(false);
    clock_.SetInterval(kStatusNoteMilliseconds);
    clock_.Tick = [this] { End(); };
}

void StatusNote::Show(std::string text) {
    // Saved only when no note stands: a second Show would otherwise save the first note's text,
    // and End would bring that back.
    if (!showing_) {
        style_ = bar_.Style();
        simpleText_ = bar_.SimpleText();
        showing_ = true;
    }
    bar_.SetSimpleText(std::move(text));
    bar_.SetStyle(StatusBarStyle::Simple);
    // Enabled again, the timer counts its time from now.
    clock_.SetEnabled(false);
    clock_.SetEnabled(true);
}

void StatusNote::ShowPrintTaken(std::string_view queue) {
    if (queue.empty()) return;
    Show(std::string(kSentToPrinter) + std::string(queue));
}

void StatusNote::NotePrint(const std::function<std::string()>& print) {
    End();
    ShowPrintTaken(print());
}

void StatusNote::End() {
    clock_.SetEnabled(false);
    if (!showing_) return;
    showing_ = false;
    bar_.SetSimpleText(std::move(simpleText_));
    bar_.SetStyle(style_);
}

}  // namespace ui
