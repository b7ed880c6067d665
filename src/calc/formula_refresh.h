// calc/formula_refresh.h — the formula refresh Subsxjss: every quantity formula that names other
// cells ([RowId,column]) is evaluated again and its quantity rewritten. Engine routine over the
// project sheet of the main window; no dialogs of its own beyond its failure message.
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

// The note the refresh puts on a quantity cell whose formula names a row that no longer exists.
inline constexpr const char* kInvalidReferenceNote = "无效的单元格引用";

// Rows 1 to the last, in order: a QuantityFormula holding a "[" is resolved, evaluated and rounded
// by its decimals text into Quantity; a quantity that reads 0 becomes empty. A formula naming a
// missing row leaves kInvalidReferenceNote with the note mark on the quantity cell; a refresh that
// finds all rows again removes that note (and only that one: a note of the user stays).
// A failure stops at its row (earlier rows stay refreshed) and shows "在刷新计算式时出错，请再试试。".
void Subsxjss(core::QfroadApp& app);

// menu 刷新计算式 (F7).
void menusxjss_Click(core::QfroadApp& app);

}  // namespace calc
