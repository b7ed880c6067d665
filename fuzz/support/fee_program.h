// fuzz/support/fee_program.h — the fee program as a fuzz target runs it: its app on this process's
// program folder with its main window loaded, a scripted user who answers every question in turn,
// in-memory settings, the real password and workbook services. Links only the fee program's
// library.
#pragma once

#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/fuzz_files.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"

namespace qffuzz {

struct FeeProgram {
    FeeProgram() {
        ui.AnswerEverythingInTurn(std::string(kAnsweredPassword));
        app.Main().LoadForm();
    }
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    crypto::OpenSslPasswordCrypto crypto;
    xlsx::XlsxWorkbookSaver workbooks;
    qffee::FeeApp app{base::ProgramFolder(ProgramFolder()), settings, ui, crypto, workbooks};
};

}  // namespace qffuzz
