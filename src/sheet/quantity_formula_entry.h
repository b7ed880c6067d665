// sheet/quantity_formula_entry.h — what typing into the Quantity column of the project sheet does:
// a text starting with "=" is a take-off formula, evaluated and rounded into the cell and kept in
// QuantityFormula ("expression: 2位"); a plain number drops the formula. The step of the sheet's
// after-edit handler for that column, usable on its own by the formula box and the tests.
#pragma once

#include <cstdint>
#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// The formula box's state that the quantity step reads and fills: the decimals text of the formula
// being edited ("3位", "任意"; empty for a new formula) and 8 while the box edits a formula, else 0.
struct FormulaEditState {
    std::string decimalsText;
    std::int16_t editMode = 0;
};

// The rounded quantity of an evaluated formula by its decimals text: "任意" is unrounded, else n位
// rounds to n decimals (5 at most). Number text with a leading zero (0.33).
std::string RoundedQuantityText(double value, const std::string& decimalsText);

// A typed formula as the evaluator reads it: the full-width operators "（）＋－×÷" made ASCII, "|"
// made a blank, the text trimmed (the formula box shows its text so rewritten).
std::string AsciiFormulaText(const std::string& typed);

// The expression kept for a typed formula: AsciiFormulaText with its leading "=" or "＝" dropped.
std::string FormulaExpression(const std::string& typed);

// The Quantity step of cell entry on row `row`: `typed` is the text the user finished in the cell
// (the cell still holds the quantity before the edit). A formula is evaluated with its cell
// references resolved; a result of 0 replaces the row's formula and leaves the quantity empty; a
// formula the evaluator rejects shows the evaluator's message and changes nothing. A plain
// quantity drops the formula and the cell's note. Then "|" is taken out, the formula refresh runs
// (unless paused), the quantity is normalised (a number on norm rows, empty when it reads 0) and
// the project is marked changed. False when the evaluator rejected the formula (nothing changed).
bool EnterQuantity(core::QfroadApp& app, int row, const std::string& typed, FormulaEditState& edit);
bool EnterQuantity(core::QfroadApp& app, int row, const std::string& typed);

}  // namespace sheet
