// A file opened in the fee program as its Open command reads it: a fee file by its extension, the
// completion of the sheet read, then the file written back as a save writes it.
#include <string>

#include "apps/qffee/fee_file.h"
#include "base/paths.h"
#include "support/fee_program.h"

QF_FUZZ_TARGET(fee_file) {
    static constexpr const char* kNames[] = {"费用.qfe", "费用.QFE", "费用.Qfe", "清单.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    qffuzz::FeeProgram program;
    qffee::FeeApp& app = program.app;
    app.State().FeeFilePath = base::NativePath(qffuzz::WriteInput(kNames[picked.variant], picked.rest));
    qffee::subdkwj(app);
    if (!app.State().FeeFilePath.empty()) qffee::subbcwj(app);
}
