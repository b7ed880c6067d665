#include "reports/bind_reports.h"

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "ui/ui_services.h"

namespace reports {

void BindReports(core::QfroadApp& app, const ReportTableRegistry& registry) {
    app.Commands().Bind(core::Command::frmdywj, [&app, &registry] {
        // Every opening starts afresh; the window lives until it has closed.
        frmdywj window(app, registry);
        app.Ui().ShowModal(window, &app.Main());
        window.UnloadForm();
    });
}

}  // namespace reports
