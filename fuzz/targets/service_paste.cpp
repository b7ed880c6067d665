// A text pasted into the service-charge document (粘贴 of its edit menu, the clipboard's text) at a
// place of the sample document the first byte picks, over a selection or none, then the document
// saved and opened twice: the second opening shows what the first showed.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "base/text_file.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

QF_FUZZ_TARGET(service_paste) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 16);
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    qfservice::ServiceApp app(ui);
    qfservice::frmzhucx& main = app.Main();
    main.LoadForm();
    const std::filesystem::path file = qffuzz::ScratchFolder() / "粘贴.dsf";
    std::filesystem::copy_file(qffuzz::ProgramFolder() / "示例文件夹" / "示例服务费.dsf", file,
                               std::filesystem::copy_options::overwrite_existing);
    ui.QueueOpenFile(file);
    main.menudak_Click();
    if (main.ServiceChargeFileName != file) throw std::logic_error("the sample document did not open");
    const int length = static_cast<int>(main.Text1.Text().size());
    main.Text1.SetSelStart(length * (picked.variant % 8) / 7);
    main.Text1.SetSelLength(picked.variant < 8 ? 0 : 6);
    ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    main.menuniant_Click();
    // The file's own rule may change the text once (a lone CR becomes a line end, blank lines at the
    // start go); from then on a save and an open show what was saved.
    if (!main.menubaoc_Click()) return;
    ui.QueueOpenFile(file);
    main.menudak_Click();
    const std::string shown = main.ServiceChargeText();
    if (!main.menubaoc_Click()) return;
    ui.QueueOpenFile(file);
    main.menudak_Click();
    if (main.ServiceChargeText() != shown) throw std::logic_error("a pasted text changed over a second save and open");
}
