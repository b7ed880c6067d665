// sheet/fee_class_popup.h — the fee-class popup `zjcd` of a norm row's FeeClassText cell: the chosen
// class's text and its three composite rates written into the current row. The sheet's mouse and
// key handlers open the popup; these are its items.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// Item `fl`(index) for class 0..12, `fl13` and `fl14`: on the current row, when its NormNo reads
// above 1000000, column 7 becomes the class's text (empty for class 0) and columns 12 to 14 its
// rates written as numbers ("0" for a zero rate); ProjectModified is set. Failures show
// "在对定额进行右键取费时出错，请再试试。".
void fl_Click(core::QfroadApp& app, int index);
void fl13_Click(core::QfroadApp& app);
void fl14_Click(core::QfroadApp& app);

}  // namespace sheet
