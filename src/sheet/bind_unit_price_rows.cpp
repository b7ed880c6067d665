/*
 * Connects the unit-price and analyser commands and the click of Command7 to their functions. The
 * only state is the dialog, which its command's lambda owns.
 */
#include "sheet/bind_unit_price_rows.h"

#include <memory>

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "sheet/frmdjcsl.h"
#include "sheet/frmfenxq.h"
#include "sheet/resource_query.h"
#include "sheet/unit_price_rows.h"
#include "ui/trap.h"

namespace sheet {

void BindUnitPriceRows(core::QfroadApp& app) {
    using core::Command;
    core::CommandTable& commands = app.Commands();
    commands.Bind(Command::gljslcdj, [&app] { gljslcdj(app); });
    // One dialog: shown again while open, it only comes forward, still for its row.
    auto dialog = std::make_shared<std::unique_ptr<frmdjcsl>>();
    // The dialog is built on the first run. The shared pointer around the unique one keeps the
    // lambda copyable, and its copies share one dialog.
    commands.Bind(Command::frmdjcsl, [&app, dialog] {
        if (!*dialog) *dialog = std::make_unique<frmdjcsl>(app);
        ShowUnitPriceDialog(app, **dialog);
    });
    commands.Bind(Command::frmfenxq, [&app] { ShowRowAnalyser(app); });
    // Opens the same analyser as frmfenxq, but inside a silent trap.
    commands.Bind(Command::yjfxqi_Click, [&app] { ui::trapSilently(app.Ui(), [&] { ShowRowAnalyser(app); }); });
    app.Main().Command7.Click = [&app] { Command7_Click(app); };
}

}  // namespace sheet
