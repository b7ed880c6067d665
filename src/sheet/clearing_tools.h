// sheet/clearing_tools.h — the tools of the project menu that rework the whole sheet at once after
// a question:
//
//   清除项目数量        gcslql_Click     quantities and quantity formulas emptied
//   清除计算式          menuqcjss_Click  quantity formulas emptied
//   清除细目费率        qcxmfl_Click     fee classes and the three composite rates emptied
//   清除细目调整        qcxmtz_Click     the adjustment records of adjusted norm rows emptied
//   定额数量＝目、节    jshldyx_Click    norm rows without quantity take their heading's quantity
//
// None recalculates or moves the cursor. Each marks the project changed when it changed a cell,
// so closing asks to save what the user confirmed.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void gcslql_Click(core::QfroadApp& app);
void menuqcjss_Click(core::QfroadApp& app);
void qcxmfl_Click(core::QfroadApp& app);
void qcxmtz_Click(core::QfroadApp& app);
void jshldyx_Click(core::QfroadApp& app);

}  // namespace sheet
