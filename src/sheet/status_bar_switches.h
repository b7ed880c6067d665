// sheet/status_bar_switches.h — the single click on the main window's status bar: every panel makes
// the sheet's current row the row of the next dialog; panel 3 "xinxi" explains the row in a box,
// panel 6 "stazt6" switches between "相关" (a norm row the user adds takes the quantity of the item
// above it) and "不相关".
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class StatusPanel;
}

namespace sheet {

inline constexpr std::string_view kQuantityLinked = "相关";
inline constexpr std::string_view kQuantityUnlinked = "不相关";
// The picture of ImageList2 that panel 6 shows while it reads "相关".
inline constexpr std::string_view kQuantityLinkedImage = "9";

// The text of the information box of sheet row r (lines joined by CR LF).
std::string RowInformationText(core::QfroadApp& app, int r);

// The click handler; a failure ends it silently.
void StatusBar1_PanelClick(core::QfroadApp& app, ui::StatusPanel& panel);

// Connects the status bar's panel click.
void BindStatusBarSwitches(core::QfroadApp& app);

}  // namespace sheet
