// prices/bind_unit_prices.h — the unit-price window on the command table: Command::frmysdj shows the
// one instance modally over the main window. No Qt.
#pragma once

namespace core {
class QfroadApp;
}

namespace prices {

class frmysdj;

// Binds the window's command and gives the instance, which lives as long as the binding: the windows
// that write into the open unit-price window reach it through here.
frmysdj& BindUnitPrices(core::QfroadApp& app);

}  // namespace prices
