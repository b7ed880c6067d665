// support/program_services.h — the program's own password cryptography and workbook writer, for a
// fixture whose app makes and checks real verifiers or saves real workbooks. Named as a base before
// the app's fixture, each is built before the app and outlives it.
#pragma once

#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"

namespace qftest {

struct WithProgramCrypto {
    crypto::OpenSslPasswordCrypto programCrypto;
};

// Where the workbooks go is the user's temporary folder ($TMPDIR) at the time of the save.
struct WithWorkbookWriter {
    xlsx::XlsxWorkbookSaver workbookWriter;
};

}  // namespace qftest
