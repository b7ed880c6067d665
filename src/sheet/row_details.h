// sheet/row_details.h — the information box Text1 under the row-data panel: what the status bar
// says of the current row, its adjustment note, quantity formula, position, remark, fee switches and
// the cell's formula reference; on the norm-number cell of a computed norm row the row's costs per
// unit of quantity; on the name cell of a budget norm the work content of its section. While the
// data-information window is open, the current norm's resources and mixes are listed in its grid.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

inline constexpr const char* kLineBreak = "\r\n";

// The fee-switch lines of a norm row ("其他费√ 现场经费√ 间接费√" ...), empty for other rows.
std::string FeeSwitchText(core::QfroadApp& app, int row);

// Rewrites the information box for the sheet's current cell from the texts of status panels 2 to
// 4; on the norm-number cell of a norm row adds the unit-cost analysis.
void ComposeInformationBox(core::QfroadApp& app);
// On the name cell of a budget norm, appends its section's work content from the budget norms'
// section notes; a missing notes file is a Failure.
void AppendWorkContent(core::QfroadApp& app);
// Lists the resources and mixes of the current norm row's record in the resource grid of the
// data-information window (head row 0, six columns).
void ListRowResources(core::QfroadApp& app, ui::Grid& grid);

}  // namespace sheet
