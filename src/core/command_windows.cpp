#include "core/command_windows.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "ui/form.h"
#include "ui/ui_services.h"

namespace core {

void ShowCommandWindow(QfroadApp& app, ui::Form& window) {
    CommandTable::Opening opening = app.Commands().TakeOpening();
    if (opening.beforeShow) {
        window.LoadForm();
        // A window whose load closed it again is not shown, so there is nothing to fill in.
        if (!window.Loaded()) return;
        opening.beforeShow(window);
    }
    app.Ui().ShowModal(window, opening.owner != nullptr ? opening.owner : &app.Main());
}

}  // namespace core
