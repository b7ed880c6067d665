// prices/bind_material_prices.h — the material price windows on the command table: Command::frmcldjjs
// and Command::frmzczl build their window afresh over the open unit-price window and show it modally;
// Command::frmfcxm, the reverse lookup, likewise.
// No Qt.
#pragma once

namespace core {
class QfroadApp;
}

namespace prices {

class frmysdj;

void BindMaterialPrices(core::QfroadApp& app, frmysdj& unitPrices);

}  // namespace prices
