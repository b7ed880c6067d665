#include "prices/bind_unit_prices.h"

#include <memory>

#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

frmysdj& BindUnitPrices(core::QfroadApp& app) {
    auto window = std::make_shared<frmysdj>(app);
    // Its openers have collected the resources in use (Ysdjsx) first.
    app.Commands().Bind(core::Command::frmysdj, [&app, window] {
        ui::trapSilently(app.Ui(), [&] { core::ShowCommandWindow(app, *window); });
    });
    return *window;
}

}  // namespace prices
