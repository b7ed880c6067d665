// core/command_windows.h — how a command's handler shows the modal window it opens, so that a
// window run from the wizard is owned by the wizard and can be filled in by it before it shows.
#pragma once

namespace ui {
class Form;
}

namespace core {

class QfroadApp;

// Shows the window modally: over the window the command was run from (CommandTable::RunFrom),
// after that caller has filled it in between its load and its show; otherwise over the main
// window.
void ShowCommandWindow(QfroadApp& app, ui::Form& window);

}  // namespace core
