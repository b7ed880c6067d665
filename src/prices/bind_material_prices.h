// prices/bind_material_prices.h — the material unit price window on the command table:
// Command::frmcldjjs builds the window afresh over the open unit-price window and shows it modally.
// No Qt.
#pragma once

namespace core {
class QfroadApp;
}

namespace prices {

class frmysdj;

void BindMaterialPrices(core::QfroadApp& app, frmysdj& unitPrices);

}  // namespace prices
