// support/qt/whole_window.h — what a user sees of a shown window under a window manager, looked at control by control: every
// visible control wholly inside its window's client area and inside its container (frame, tab page,
// picture box), no two visible controls of one container on each other, every caption and every
// drop-down entry whole, the window's caption and its status bar on the screen. Each offence is
// one line naming the window, the control and both rectangles. The looks of control_reach.h come with it.
#pragma once

#include <set>
#include <string>

namespace qtui {
class FormWindow;
}

namespace qftest {

// Two controls of a window that lie on each other by design (one shows in the other's place).
struct StackedByDesign {
    const char* form;
    const char* first;
    const char* second;
};

// The offences of the window as it is drawn now; where names the tab it is on ("" for the first).
void LookAtWholeWindow(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences);

}  // namespace qftest
