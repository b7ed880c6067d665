// support/qt/whole_window_reading.h — what a user reads of a shown window beyond its controls'
// places: every grid head and every tab caption drawn whole (a head's text cut at its cell's edge,
// a tab's caption shortened with "…"), no body cell's text in half lines, no tab caption or
// status panel made smaller than the least size that reads, every grid opening on its first
// columns, and every dialog standing where its user looks, over the middle of the window it came
// from. Each offence is one line naming the window, the control and what it shows.
#pragma once

#include <set>
#include <string>

namespace qtui {
class FormWindow;
}

namespace qftest {

// The offences of the window as it is drawn now; title names it (with the tab it is on).
void LookAtWhatTheUserReads(qtui::FormWindow& window, const std::string& title, std::set<std::string>& offences);

}  // namespace qftest
