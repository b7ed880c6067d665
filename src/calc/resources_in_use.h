// calc/resources_in_use.h — Ysdjsx, the resources in use: before prices are shown or the project is
// computed it marks every resource code the project uses (ResourceUsed), refreshes the composite
// rates of the norm rows, copies missing norm records into the sheet, loads the vehicle tax per
// machine shift, prices every machine in use from its shift composition and gives the resources
// counted in yuan the price 1. Also the missing-price question that the whole-project calculation
// asks right after it.
#pragma once

#include <string>

namespace core {
class ModPubVar;
class QfroadApp;
}  // namespace core

namespace calc {

class NormRecordIndex;

// Runs the collection on the open project. Reports its own failures with a message box and
// returns normally; ResourcesCollected is 1 afterwards only when it ended without failure. The
// sheet scan (marking and record copy) runs only while ResourcesCollected is 0, as long work
// (ui/long_work.h) that has ended when the call returns; the vehicle tax, machine prices and
// yuan-counted prices are redone on every call.
// The first form builds its lookups of the norm data files and machine tables for this one run;
// the second serves them from an index the caller keeps (e.g. one per whole-project calculation).
void Ysdjsx(core::QfroadApp& app);
void Ysdjsx(core::QfroadApp& app, NormRecordIndex& index);

// The resources in use whose BudgetPrice is exactly 0: codes below 400 except 394 (labour
// included) count as materials, codes of 400 and above as machines.
struct MissingPriceCounts {
    int materials = 0;
    int machines = 0;
};
MissingPriceCounts CountMissingPrices(const core::ModPubVar& state);

// The question's text for the counts, "" when both are 0.
std::string MissingPriceQuestion(const MissingPriceCounts& counts);

// The question of the whole-project calculation after Ysdjsx: counts the missing prices and, when
// any, asks (Yes/No, warning icon, "问题提示"). NoneMissing when nothing was asked, GoOn for Yes,
// EnterPrices for No (the caller then runs ysdjh_Click and goes on when its window closes).
enum class MissingPriceAnswer { NoneMissing, GoOn, EnterPrices };
MissingPriceAnswer AskMissingPrices(core::QfroadApp& app);

// The price per 工日 of the labour line (code 3) in the shift composition of a machine: the vessels
// 951 to 974 at ShipLabourRate, the diving equipment 985 at DiverLabourRate, every other machine at
// the budget price of code 3. The machine pricing above and the machine-shift tables share it.
double CompositionLabourPrice(const core::ModPubVar& state, int machine);

}  // namespace calc
