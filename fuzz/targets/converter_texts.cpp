// The data converter's text sources. Variant 0: an XJTU project text chosen under 交通部XJTU, read
// into the file list, converted and saved; 7 and 8: an XJTU unit-price and fee-rate text read into
// their grids before the sample project is converted with them. Variants 1 to 6: each line of the
// file, one after another, through one of the converter's splitters on its one shared set of slots,
// as its readers cut the lines of a source (the slots above a splitter's range keep what earlier
// lines left).
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/crypto/password_crypto.h"
#include "support/fake_jet.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

namespace {

void SplitEveryLine(const std::string& text, int splitter) {
    qfconvert::FieldSplitters split;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        split.SplitLine = line;
        split.SplitText[1] = line;
        qffuzz::Refusable([&] {
            switch (splitter) {
            case 1: split.SplitFields5(); break;
            case 2: split.SplitCommaFields20(); break;
            case 3: split.SplitCommaFields200(); break;
            case 4: split.SplitFieldsByDoubleBlank(); break;
            case 5: split.SplitFieldsByBlank(); break;
            default: split.SplitOldProjectLine(); break;
            }
        });
        start = end + 1;
    }
}

}  // namespace

QF_FUZZ_TARGET(converter_texts) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 9);
    if (picked.variant >= 1 && picked.variant <= 6) {
        SplitEveryLine(base::DecodeCp936(qffuzz::AsText(picked.rest)), picked.variant);
        return;
    }
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    crypto::OpenSslPasswordCrypto crypto;
    qftest::FakeJetEngine jet;  // no Jet database is read from the texts
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    qfconvert::ConvertApp app(folder, ui, crypto, jet);
    app.EndProgram = [] {};
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Option1.UserClicked();
    const std::filesystem::path input = qffuzz::WriteInput("项目.txt", picked.rest);
    if (picked.variant == 7 || picked.variant == 8) {
        ui.QueueOpenFile(input);
        (picked.variant == 7 ? w.Command2 : w.Command3).UserClicked();
        ui.QueueOpenFile(folder.Root() / base::PathFromUtf8("示例文件夹/示例XJTU.txt"));
    } else {
        ui.QueueOpenFile(input);
    }
    w.Command1.UserClicked();
    if (!w.Command5.Enabled()) return;  // not read
    w.Command5.UserClicked();
    if (!w.Command7.Enabled()) return;  // not converted
    const std::filesystem::path target = qffuzz::ScratchFolder() / "converted.ggy";
    std::filesystem::remove(target);
    w.Text4.SetText(base::NativePath(target));
    w.Command7.UserClicked();
}
