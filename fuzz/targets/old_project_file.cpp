// An old-version project file read by the data converter and saved as a project: whatever the file
// holds, the saved project has each of its sections once and no item line of more than 19 fields.
// The first byte picks the kind the saved project claims (the option's 3, or a budget).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/crypto/password_crypto.h"
#include "support/fake_jet.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

namespace {

int FieldCount(const std::string& line) {
    int count = 1;
    for (char c : line) count += c == '|' ? 1 : 0;
    return count;
}

}  // namespace

QF_FUZZ_TARGET(old_project_file) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    crypto::OpenSslPasswordCrypto crypto;
    qftest::FakeJetEngine jet;
    qfconvert::ConvertApp app(base::ProgramFolder(qffuzz::ProgramFolder()), ui, crypto, jet);
    app.EndProgram = [] {};
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Option3.UserClicked();
    ui.QueueOpenFile(qffuzz::WriteInput("旧版.gqd", picked.rest));
    w.Command1.UserClicked();
    if (!w.Command7.Enabled()) return;  // refused or failed
    if (picked.variant == 1 && app.State().Result) app.State().Result->Kind = 1;  // the kind "保存" writes
    const std::filesystem::path target = qffuzz::ScratchFolder() / "converted.ggy";
    std::filesystem::remove(target);
    w.Text4.SetText(base::NativePath(target));
    w.Command7.UserClicked();
    if (!std::filesystem::exists(target)) return;  // a kind no project file carries
    const std::vector<std::string> lines = base::ReadTextLines(target);
    // The item lines have 19 fields each; the first reserved row, of 26, follows them.
    std::size_t i = 0;
    while (i < lines.size() && FieldCount(lines[i]) == 19) ++i;
    if (i == lines.size() || FieldCount(lines[i]) != 26 || !lines[i].ends_with("|备份"))
        throw std::logic_error("the item lines do not end at the reserved rows");
    int properties = 0, prices = 0, rates = 0, selfCollected = 0;
    for (; i < lines.size(); ++i) {
        const std::string first = lines[i].substr(0, lines[i].find('|'));
        properties += first == "属性文件";
        prices += first == "工料机单价";
        rates += first == "费率文件";
        selfCollected += first == "自采材料";
    }
    if (properties != 1 || prices != 1 || rates != 1 || selfCollected != 1)
        throw std::logic_error("a section marker written other than once");
}
