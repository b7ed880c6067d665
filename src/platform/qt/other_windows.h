// platform/qt/other_windows.h — closing every window of a program but its main one, as the main
// window's unload asks for when the program ends (qfroad and qffee).
#pragma once

namespace ui {
class Form;
}

namespace qtui {

// Every loaded window of the program but main, unloaded with its own unload handling.
void UnloadOtherWindows(const ui::Form& main);

}  // namespace qtui
