// The commit of the fee-rate window ("确定"): the rate grid into the rate model, the project sheet's
// rate columns and the captions of the main window's fee-class menu.
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "fees/fee_columns.h"
#include "fees/frmfljs.h"
#include "fees/rate_model.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace fees {

namespace {

// "第 5、9 行" of the rows the commit left alone.
std::string OutOfRangeMessage(const std::vector<int>& rows) {
    std::string list;
    for (int row : rows) {
        if (!list.empty()) list += "、";
        list += std::to_string(row);
    }
    return std::string(kClassesOutOfRangeLead) + "第 " + list + " 行。";
}

// A user-named class 13 or 14 from its label: the trimmed label, with "13] " in front unless it
// already reads as its number.
void NameUserClass(core::FeeRates& rates, ui::MenuItem& item, const std::string& label, int feeClass) {
    if (label.empty()) return;
    std::string name = base::text::Trim(label);
    if (base::LenientNumber(name) != feeClass) name = std::to_string(feeClass) + "] " + name;
    rates.FeeClassNames(feeClass) = name;
    item.SetCaption(name);
    item.SetVisible(true);
}

// Fee classes 1 to 12 from their labels ("3.汽车运土", or a name without number).
void NameStandardClass(core::FeeRates& rates, ui::MenuItem& item, const std::string& label, int feeClass) {
    const std::string separator = feeClass < 10 ? "  " : " ";
    const std::string number = std::to_string(feeClass);
    if (base::LenientNumber(label) > 0) {
        const int dot = base::text::InStr(label, ".");
        if (dot > 0) item.SetCaption(number + separator + base::text::Trim(base::text::Mid(label, dot + 1)));
    } else {
        item.SetCaption(number + separator + base::text::Trim(label));
    }
    rates.FeeClassNames(feeClass) = item.Caption();
}

}  // namespace

void frmfljs::Command1_Click() {
    // An edit still open in the grid is stored first, so that a typed rate is never dropped.
    if (VSFlexGrid1.Editing()) VSFlexGrid1.EndEdit();
    ui::trapSilently(app_.Ui(), [&] { Commit(); });
}

void frmfljs::Commit() {
    core::ModPubVar& state = app_.State();
    core::FeeRates& rates = state.rates;
    ui::Grid& grid = VSFlexGrid1;
    core::frmzhuct& main = app_.Main();

    rates.EquipmentRate = base::LenientNumber(Text2.Text());
    rates.PlannedProfitRate = base::LenientNumber(Text3.Text());
    rates.CompositeTaxRate = base::LenientNumber(Text4.Text());
    rates.OtherWorksRate = base::LenientNumber(Text7.Text());

    rates.ChargeUnclassedNorms = Check1.Value() == ui::CheckBox::Checked ? 1 : 0;

    SumCompositeColumns(grid);

    for (int c = 1; c <= kFeeClassCount; ++c)
        for (int which = 1; which <= 3; ++which)
            CompositeRateOf(rates, c, which) = CellRate(grid, c, CompositeColumn(which));

    for (int c = 1; c <= kFeeClassCount; ++c)
        for (int f = 1; f <= kFeeColumnCount; ++f) RateOf(rates, c, f) = CellRate(grid, c, f);

    rates.RatesSet = 1;

    const std::vector<int> skipped = WriteSheetRates(main.VSFlexGrid1, rates);
    if (!skipped.empty()) app_.Ui().Problem(OutOfRangeMessage(skipped));

    NameUserClass(rates, main.Menu("fl13", 0), grid.Text(13, 0), 13);
    NameUserClass(rates, main.Menu("fl14", 1), grid.Text(14, 0), 14);

    for (int h = 1; h <= kStandardClassCount; ++h) NameStandardClass(rates, main.Menu("fl", h), grid.Text(h, 0), h);

    rates.RateSchemeName = base::text::Trim(Combo2.Text());
    state.identity.ProjectModified = 1;
    UnloadForm();
}

}  // namespace fees
