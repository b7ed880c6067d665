// sheet/sheet_double_click.h — the double-click on the project sheet: it opens the tool that fits
// the row and the column (the calculator for a quantity, the item pickers for headings, the norm
// picker, the adjustment, substitution and combination dialogs of norm rows, the dialogs of
// unit-price, insurance and contingency rows and of the reserved fee rows). It changes no cell
// itself; each tool works on the row it leaves in CurrentRow. Tools of parts not built yet stay
// out of reach through the command table's availability list.
#pragma once

#include <cstdint>
#include <string>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// What a double-click opens.
enum class DblClickTool : int {
    None,
    Calculator,          // frmjsq, modeless, with the editing border on the quantity cell
    SectionPicker,       // frmxmjm, modal
    BillItemPicker,      // frmgclqd, modal
    AddNormCommand,      // cdtjxm_Click: the norm picker in add mode as the menu 添加细目 opens it
    ReplaceNorm,         // frmgcxm in replace mode, modal
    AddNormBelowHeading, // frmgcxm in add mode with the heading's number and name, modal
    Combination,         // frmdezh, modal
    Adjustment,          // frmdetz, modal
    Substitution,        // frmdechh, modal
    UnitPriceRow,        // frmdjcsl, modeless
    Insurance,           // frmbxf, modal
    OtherCosts,          // frmqtfy, modeless
};

// The rules of the double-click for cell (row, col) of the project sheet, in their order; the
// first that applies decides. Reads the cells of the row, ProjectKind and SheetStyle.
DblClickTool DblClickToolFor(core::QfroadApp& app, int row, int col);

// Whether a norm row's SubstitutionRecord is of the new style: the field 9913 among its first 50
// fields, before three empty fields in a row. Cuts the record with SplitFields200.
bool IsNewStyleAdjustment(core::QfroadApp& app, const std::string& substitutionRecord);

// The caption of the norm picker opened for a heading row: "定额编号名称  " with the number of the
// deepest filled level, a blank and RowName; "" when no level is filled (the caption stays).
std::string HeadingPickerCaption(const ui::Grid& sheet, int row);
// The caption of the norm picker replacing a norm row's norm: "定额编号名称  " + the trimmed NormNo
// + two blanks + the trimmed RowName.
std::string ReplacePickerCaption(const ui::Grid& sheet, int row);

// The handler: CurrentRow := the grid's current row, then the tool opens. A run-time failure ends
// it silently.
void VSFlexGrid1_DblClick(core::QfroadApp& app);

void BindSheetDoubleClick(core::QfroadApp& app);

}  // namespace sheet
