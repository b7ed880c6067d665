// support/qt/control_reach.h — three more looks at a shown window, each as the user meets it: the
// text a drop-down or a one-line box shows (from its start; where it does not fit, whole in the
// box's tool tip), the click area of every control that takes clicks (no label or frame lies over
// any point of it), and the title band of every frame (its drawn border line and its caption cross
// no control in the frame). Each offence is one line naming the window, the controls and where.
#pragma once

#include <set>
#include <string>

namespace qtui {
class FormWindow;
}

namespace qftest {

// The offences of the three looks below, for the window as it is drawn now; where names the tab
// it is on ("" for the first).
void LookAtReach(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences);

// A combo box's or one-line text box's text cut at its start (scrolled), or cut at its end
// without the whole text in the box's tool tip. Password boxes are left alone.
void LookAtShownTexts(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences);

// A label or frame topmost at a point of the click area of a button, box, option, list, grid,
// tree, spinner or tab row (greyed or not: a greyed control is enabled where it stands); and a
// label whose text another control lies on, as labels lie beneath the other controls.
void LookAtClickAreas(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences);

// A frame whose drawn top border runs through or above a control in it, or whose caption's ink
// lies on one.
void LookAtFrameTitles(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences);

}  // namespace qftest
