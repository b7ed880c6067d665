// sheet/row_data_panel.h — the row-data panel VSFlexGrid2 on the side pane's page "数据窗": nine
// values of the sheet's current row under fixed labels (number, name, norm number, unit, quantity,
// fee class, construction cost, unit price, amount). The number, name, unit, quantity and fee class
// can be typed there; what is typed goes into the sheet row at once and marks the project modified.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// The panel's rows.
enum RowDataPanelRow : int {
    PanelNumber = 0,
    PanelName,
    PanelNormNo,
    PanelUnit,
    PanelQuantity,
    PanelFeeClass,
    PanelConstructionCost,
    PanelUnitPrice,
    PanelAmount,
    PanelRowCount
};

// The unit list of the panel's unit row (open to typing).
inline constexpr std::string_view kPanelUnitList =
    "|km|公里|公路公里|m|米|延米|延长米|m/座|m/道|m3|立方米|m3/m|m3/处|m2|平方米|m2/m|kg|t|吨|mm|cm|dm|根|棵|个|株|套|座|"
    "孔|组|处|只|项|部|道|总额|元|百分比|%";

// A norm row's number in the chapter-section-item form followed by its library's first character in
// brackets: 2001012 of 预算 gives 2-1-12[预].
std::string DashedNormNumber(double normNo, std::string_view library);
// The fee-class list: class 0's name, then the names 1 to 14 that are not empty, each after "|".
std::string FeeClassList(const core::QfroadApp& app);

// Writes column 1 of the panel from the sheet's current row.
void FillRowDataPanel(core::QfroadApp& app);

void VSFlexGrid2_Click(core::QfroadApp& app);
void VSFlexGrid2_StartEdit(core::QfroadApp& app, int row, int col, bool& cancel);
void VSFlexGrid2_AfterEdit(core::QfroadApp& app, int row, int col);

void BindRowDataPanel(core::QfroadApp& app);

}  // namespace sheet
