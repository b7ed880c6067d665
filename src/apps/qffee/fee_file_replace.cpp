/*
 * Compares the fee file on disk with what the window remembered of it, and asks before a changed
 * one is overwritten.
 */
#include "apps/qffee/fee_file_replace.h"

#include "apps/qffee/fee_app.h"
#include "base/paths.h"
#include "ui/ui_services.h"

namespace qffee {

void RememberOpenedFeeFile(FeeApp& app) {
    const std::string& path = app.State().FeeFilePath;
    // Without a path there is no file to compare, so an earlier file's memory must go.
    if (path.empty()) {
        app.SeenFeeFile().Forget();
    } else {
        app.SeenFeeFile().Remember(base::PathFromUtf8(path));
    }
}

bool MayReplaceFeeFile(FeeApp& app) {
    if (!app.SeenFeeFile().ChangedOnDisk(base::PathFromUtf8(app.State().FeeFilePath))) return true;
    return app.Ui().MsgBox(kChangedOnDiskQuestion, ui::MsgIcon::Information, ui::MsgButtons::YesNo,
                           ui::kTitleInformation) == ui::MsgAnswer::Yes;
}

}  // namespace qffee
