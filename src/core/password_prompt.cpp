/*
 * Runs the modal password prompt and hands its answer over through the shared WorkBuffers, where
 * PromptMode tells the form what to ask and PromptAnswer brings the text back.
 */
#include "core/password_prompt.h"

#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "base/failure.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "ui/ui_services.h"

namespace core {

std::optional<std::string> AskProjectPassword(QfroadApp& app) {
    WorkBuffers& buffers = app.State().buffers;
    buffers.PromptMode = kPromptPassword;
    // Cleared first, so that an answer left from an earlier prompt cannot pass for this one when
    // the form is closed.
    buffers.PromptAnswer.clear();
    {
        frmsrkl prompt(app);
        app.Ui().ShowModal(prompt, &app.Main());
        prompt.UnloadForm();
    }
    if (buffers.PromptAnswer.empty()) return std::nullopt;
    return buffers.PromptAnswer;
}

bool OtherProjectPasswordPasses(QfroadApp& app, std::string_view field, std::string_view refusal) {
    if (base::text::Trim(field).empty()) return true;
    WorkBuffers& buffers = app.State().buffers;
    // Clears PromptAnswer on every way out from here, an exception included; answer is a copy and
    // stays usable.
    struct ForgetAnswer {
        WorkBuffers& buffers;
        ~ForgetAnswer() { buffers.PromptAnswer.clear(); }
    } forget{buffers};
    const std::optional<std::string> answer = AskProjectPassword(app);
    if (!answer) return false;
    if (PasswordMatches(*answer, field, app.Crypto())) return true;
    app.Ui().MsgBox(refusal, ui::Warning, ui::MsgButtons::OK, "密码错误");
    return false;
}

}  // namespace core
