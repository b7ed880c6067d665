#include "core/save_question.h"

#include "core/mod_pub_var.h"
#include "core/project_file_commands.h"
#include "core/qfroad_app.h"
#include "ui/ui_services.h"

namespace core {

bool AskToSaveModifiedProject(QfroadApp& app) {
    if (app.State().identity.ProjectModified != 1) return true;
    switch (app.Ui().AskYesNoCancel(kSaveModifiedQuestion, ui::Warning, ui::kTitleInformation)) {
        case ui::MsgAnswer::Yes:
            return Bcdhk(app);
        case ui::MsgAnswer::No:
            return true;
        default:
            return false;
    }
}

}  // namespace core
