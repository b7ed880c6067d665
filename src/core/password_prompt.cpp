#include "core/password_prompt.h"

#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/ui_services.h"

namespace core {

std::optional<std::string> AskProjectPassword(QfroadApp& app) {
    WorkBuffers& buffers = app.State().buffers;
    buffers.PromptMode = kPromptPassword;
    buffers.PromptAnswer.clear();
    {
        frmsrkl prompt(app);
        app.Ui().ShowModal(prompt, &app.Main());
        prompt.UnloadForm();
    }
    if (buffers.PromptAnswer.empty()) return std::nullopt;
    return buffers.PromptAnswer;
}

}  // namespace core
