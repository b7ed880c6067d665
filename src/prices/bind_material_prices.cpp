#include "prices/bind_material_prices.h"

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "prices/frmcldjjs.h"
#include "prices/frmfcxm.h"
#include "prices/frmysdj.h"
#include "prices/frmzczl.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

void BindMaterialPrices(core::QfroadApp& app, frmysdj& unitPrices) {
    // Each opening loads the window anew from the shared state; closing unloads it.
    app.Commands().Bind(core::Command::frmcldjjs, [&app, &unitPrices] {
        ui::trapSilently(app.Ui(), [&] {
            frmcldjjs window(app, unitPrices);
            app.Ui().ShowModal(window, &unitPrices);
            window.UnloadForm();
        });
    });
    // The reverse lookup of CurrentResource, which the unit-price window sets before it runs this.
    app.Commands().Bind(core::Command::frmfcxm, [&app, &unitPrices] {
        ui::trapSilently(app.Ui(), [&] {
            frmfcxm window(app);
            app.Ui().ShowModal(window, &unitPrices);
            window.UnloadForm();
        });
    });
    app.Commands().Bind(core::Command::frmzczl, [&app, &unitPrices] {
        ui::trapSilently(app.Ui(), [&] {
            frmzczl window(app);
            app.Ui().ShowModal(window, &unitPrices);
            window.UnloadForm();
        });
    });
}

}  // namespace prices
