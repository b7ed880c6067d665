// A service-charge document (.dsf) opened in the text window, saved and opened again: the second
// opening shows what the first showed.
#include <stdexcept>
#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

QF_FUZZ_TARGET(service_charge_text) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 1);
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    qfservice::ServiceApp app(ui);
    qfservice::frmzhucx& main = app.Main();
    main.LoadForm();
    const auto file = qffuzz::WriteInput("文档.dsf", picked.rest);
    ui.QueueOpenFile(file);
    main.menudak_Click();
    if (main.ServiceChargeFileName != file) return;  // refused
    const std::string shown = main.ServiceChargeText();
    if (!main.menubaoc_Click()) return;
    ui.QueueOpenFile(file);
    main.menudak_Click();
    if (main.ServiceChargeText() != shown) throw std::logic_error("the document changed over a save and an open");
}
