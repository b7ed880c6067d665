// core/formula_references.h — the references of quantity and fee formulas: [RowId,column] names a
// sheet value, [01]..[12] and [20] name project totals. The resolvers turn a formula into a plain
// expression for the evaluator; the markers paint the referenced cells while a formula is edited.
// Plain C++ on the sheet grid and the shared state; no evaluation here.
//
// A reference is the text from a "[" to the first "]" after it, brackets included; nothing inside
// is looked at, so "[12,[52,6]" is one reference. A "[" standing last starts nothing, a "[" without
// any "]" after it ends the search. Only the first 30 references of a formula are resolved or
// marked; later ones stay in the text as they are.
//
// The resolvers write every value as a literal the evaluator reads: digits with a "0" before a
// leading point (0.25), never an exponent (0.00001, 1000000000000000), and a negative value in
// brackets ((-0.25)), because the evaluator takes no sign straight after an operator ("2*-3").
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/types.h"

namespace ui {
class Grid;
class UiServices;
}  // namespace ui

namespace core {

class ModPubVar;

// How many references of one formula are resolved or marked.
inline constexpr int kResolvedReferenceLimit = 30;
// The mark colour of a referenced cell.
inline constexpr ui::Colour kReferenceMarkColour = ui::Rgb(224, 243, 248);

// The rows of the sheet by their RowId (column 9), for a sweep that resolves the formulas of many
// rows: a lookup without it scans the sheet from the top. A snapshot of column 9 taken at
// construction: a lookup checks the row it returns and scans when the sheet changed under it, but an
// identifier newly written above its first holder is not noticed, so build it anew after column 9
// or the order of the rows changed. The sheet must outlive it.
class SheetRowIndex {
public:
    explicit SheetRowIndex(const ui::Grid& sheet);

    // The first row from the top (1 ..) whose column 9 reads as rowId; 0 when none does.
    int Find(std::int16_t rowId) const;

private:
    const ui::Grid* sheet_;
    int rows_;               // Rows() at construction
    std::vector<int> first_;  // by rowId + 32768; 0 = no row
};

// Replaces the first 30 cell references of the formula in state.split.SplitText[1] by the values
// they name and puts the result back there; the references found go to SplitFields 1 onwards (1..35
// emptied first). ReferenceMissing becomes 1 when a reference names no row (the reference is then
// removed from the formula), else 0. A failure (a number beyond 16 bits, a column outside the sheet,
// more than 200 references) ends the routine silently with SplitText[1] unchanged.
void ResolveCellReferences(const ui::Grid& sheet, ModPubVar& state);
void ResolveCellReferences(const ui::Grid& sheet, ModPubVar& state, const SheetRowIndex& rows);

// The same for a fee formula, which also names project totals: a four-character reference is a code
// ([01] .. [12] the totals rounded to InstallDecimals, [09] the labour days, [20] the route length as
// it is; any other code, and [09] while the labour price is 0, gives 0), five characters or more a
// cell reference (removed when it names no row), fewer than four ([1], []) is removed.
// ReferenceMissing is not touched. A failure shows "在分解  [<name of row FormulaRow>]  编码时出错，
// 请检查公式后再试试。" (information icon, OK, "信息提示") with SplitText[1] unchanged.
void ResolveFormulaCodes(const ui::Grid& sheet, ModPubVar& state, ui::UiServices& ui);
void ResolveFormulaCodes(const ui::Grid& sheet, ModPubVar& state, ui::UiServices& ui, const SheetRowIndex& rows);

// Marks the cells that the first 30 references of state.buffers.CalcFormulaText name with the mark
// colour, a display mark over their own looks that no save writes; a reference that names no row
// changes nothing.
void MarkReferencedCells(ui::Grid& sheet, const ModPubVar& state);
// Takes the mark from each such cell, which shows its own colour again (also one the user gave it
// meanwhile). Both end silently on a failure, the cells done before it staying so.
void UnmarkReferencedCells(ui::Grid& sheet, const ModPubVar& state);

}  // namespace core
