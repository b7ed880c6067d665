// sheet/auto_fee_classes.h — 自动取费: every norm row of the sheet gets the fee class its norm book
// and norm number call for, and its three composite-rate columns from that class.
//
// The rules are one table per book (预算, 概算, 分指) of number ranges; every step of a book is
// tried and the last one that holds decides, as the rules were written to overlap. Classes 0, 9,
// 10, 13 and 14 are never given here; the fee-class popup sets them by hand.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

// The class the book's rules give norm number n, or -1 when the book has no rules or no step holds.
// The book is column 11 as it stands (untrimmed).
int AutomaticFeeClass(std::string_view normLibrary, double n);

// Asks "对没有设置项取费(Y)…", then classes the norm rows (Yes: those without a class; No: all) of
// the examined range and writes their rates; sets ProjectModified after the run. Cancel changes
// nothing. A failure (a class outside 0 to 15) stops at that row with "在对细目（定额）进行自动取费时
// 出错，请再试试。" and, when rows were already rewritten, still marks the project changed, so that
// closing asks to save them. The wizard calls it as it is.
void Subzdqf(core::QfroadApp& app);

// The menu item 自动取费 (and the project toolbar's button menu).
void zdfxqf_Click(core::QfroadApp& app);

}  // namespace sheet
