// sheet/row_checks.h — the two checks of the fee menu that list faulty rows of the sheet in a plain
// report and change nothing:
//
//   检查空行和错误行    cdhsrcwjc_Click   empty rows, headings out of order, norm numbers of the
//                                         wrong size, fee rows with rows under them, and (bills)
//                                         headings with a quantity above sub-headings
//   检查细目数量取费    cdxmslqfjc_Click  norm rows without quantity or without fee class
//
// The report goes to the side pane's information box and to the data-information window, which
// reads it from CalcLog while it loads; CalcLog then gets the calculation's statistics back.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// The reports as the commands show them (lines joined by CR LF, no final line break).
std::string EmptyAndWrongRowsReport(core::QfroadApp& app);
std::string QuantityAndFeeClassReport(core::QfroadApp& app);

// Both fail with their own texts: the first "在对行输入错误检查时出错，请再试试。", the second silently.
void cdhsrcwjc_Click(core::QfroadApp& app);
void cdxmslqfjc_Click(core::QfroadApp& app);

}  // namespace sheet
