// calc/heading_rollups.h — the amounts of the heading rows once every norm row and unit-price row
// is costed: headings marked "DJ" are priced by their own quantity and unit price and the rows under
// them lose their amounts; every other heading gets the total of its rows, level 3 first, then the
// two insurance items of a bill of quantities, then levels 2 and 1, so that the upper totals include
// the insurance and never count a lower subtotal twice. Amounts are written in the general number
// form; the display step formats them later.
//
//   第100章 总则          level 1  := its norm, unit-price and insurance rows
//     101-1 保险费        level 2  := the same, without level-3 subtotals
//       101-1-a           level 3  := every row without a level number below it
//         1010001 ...     norm row
#pragma once

namespace core {
class QfroadApp;
}

namespace calc {

// Each step has two forms: the first reads the rows' norm numbers, adjustment states, level cells
// and amounts from the sheet, the second from the calculation's tables of them (calc/row_facts.h,
// calc/sheet_amounts.h), writing its amounts through the amount table.
class SheetAmounts;
class SheetRowFacts;

// Levels 3, 2 and 1 in turn: each "DJ" heading := Quantity x NormLibrary, its unit price the
// NormLibrary text, and the ConstructionCost, UnitPrice and EstimateAmount of its span emptied.
void ApplyUnitPriceHeadings(core::QfroadApp& app);
void ApplyUnitPriceHeadings(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);

// Every level-3 heading that is no unit-price row (nor, in a bill, an insurance row) := the sum of
// the rows without a level number of its span.
void RollUpLevel3(core::QfroadApp& app);
void RollUpLevel3(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);

// Bills of quantities: the 8001 row := item sum x rate / 1000, the 8002 row := insured amount x
// rate / 1000 from its "amount×rate" quantity; the item sum counts the norm and unit-price rows.
void ApplyInsuranceItems(core::QfroadApp& app);
void ApplyInsuranceItems(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);

// Every level-2 heading that is no unit-price row := the sum of the norm, unit-price and insurance
// rows of its span that carry neither a level-1 nor a level-2 number.
void RollUpLevel2(core::QfroadApp& app);
void RollUpLevel2(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);

// The roll-ups in their order: level 3, the insurance items, level 2, level 1.
void RollUpLevels(core::QfroadApp& app);
void RollUpLevels(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts);

}  // namespace calc
