// A file opened in the fee program as its Open command reads it: a fee file by its extension, the
// completion of the sheet read, then the file written back as a save writes it.
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/fuzz_files.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"

QF_FUZZ_TARGET(fee_file) {
    static constexpr const char* kNames[] = {"费用.qfe", "费用.QFE", "费用.Qfe", "清单.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    qftest::MemorySettingsStore settings;
    crypto::OpenSslPasswordCrypto crypto;
    xlsx::XlsxWorkbookSaver workbooks;
    qffee::FeeApp app(base::ProgramFolder(qffuzz::ProgramFolder()), settings, ui, crypto, workbooks);
    app.Main().LoadForm();
    app.State().FeeFilePath = base::NativePath(qffuzz::WriteInput(kNames[picked.variant], picked.rest));
    qffee::subdkwj(app);
    if (!app.State().FeeFilePath.empty()) qffee::subbcwj(app);
}
