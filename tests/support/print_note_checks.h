// support/print_note_checks.h — one print route as the user meets it, through a ScriptedUi: a print
// the queue refuses shows its message once and leaves no note in the status bar (not even of the
// print before it); a print the queue takes notes "已送打印机：<queue>" across the bar until the
// note's time is up, and the bar is as it was after it.
#pragma once

#include <functional>
#include <string_view>

namespace ui {
class StatusBar;
class StatusNote;
}  // namespace ui

namespace qftest {

class ScriptedUi;

struct PrintRouteLooks {
    std::string_view message;  // the route's message of a refused print
    std::string_view title;    // its title (the icon is the information icon)
    std::string_view queue;    // the queue ScriptedUi prints on
};

// Presses the route four times: refused, taken, refused, taken; then lets the note's time pass.
// Each taken press prints once more.
void ExpectRefusedToldAndTakenNoted(ScriptedUi& ui, const std::function<void()>& press, const PrintRouteLooks& looks,
                                    ui::StatusBar& bar, ui::StatusNote& note);

}  // namespace qftest
