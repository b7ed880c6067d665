// A road-fee and vehicle-tax standard (*.qfvt of 车船养路费) shown on the second tab of the
// window "养路费及车船使用税", opened from the unit-price window.
#include <filesystem>

#include "base/paths.h"
#include "core/sheet_columns.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmylccsy.h"
#include "prices/frmysdj.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(vehicle_fees) {
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    prices::frmysdj& prices = prices::BindUnitPrices(session.app);
    prices.LoadForm();
    if (!prices.Loaded()) return;
    const std::filesystem::path standard =
        qffuzz::ProgramFolder() / "sjwjb" / base::PathFromUtf8("车船养路费") / base::PathFromUtf8("模糊.qfvt");
    const qffuzz::ReplacedFile file(standard, data);
    prices::frmylccsy fees(session.app, prices);
    fees.LoadForm();
    const int index = fees.Combo2.FindItem("模糊.qfvt");
    if (index >= 0) fees.Combo2.UserSelected(index);
}
