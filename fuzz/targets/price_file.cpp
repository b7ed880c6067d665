// A price source opened on the unit-price window's "单价文件" tab: a unit-price file (.gdj), a
// price-information text (.txt) or another project's prices (.ggy, .gqf), with either tick set.
#include "core/sheet_columns.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmysdj.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(price_file) {
    static constexpr const char* kNames[] = {"单价.gdj", "信息价.txt", "项目.ggy", "项目.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 16);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    prices::frmysdj& window = prices::BindUnitPrices(session.app);
    window.LoadForm();
    if (!window.Loaded()) return;
    window.Check1.SetValue(picked.variant & 4 ? 1 : 0);
    window.Check2.SetValue(picked.variant & 8 ? 1 : 0);
    session.ui.QueueOpenFile(qffuzz::WriteInput(kNames[picked.variant % 4], picked.rest));
    window.Command7_Click();
}
