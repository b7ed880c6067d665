// Writes the fee program's sample 示例费用.qfe with the programs' own routines: on a scratch copy of
// the built program folder the sample bill 示例清单.gqf is opened and computed by qfroad's reader
// and calculation (Qddkwj, Gcxmjs) and saved computed; the fee program imports it (subdkwj, as
// 打开 does with a bill), three payment periods of some items are typed in as the user types
// them, the contract section's properties are set, and the fee file is saved (subbcwj), read back
// and saved once more, so that the shipped file is what an open and save of the program leaves. It
// is then turned into the repository's form (UTF-8 with LF); the build converts it back.
//
//   make_sample_fee_file <built program folder> <repository>/data/示例文件夹
//
// Not run by the build: re-run it by hand when the sample bill, the norm database or the fee file
// changes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/crypto/password_crypto.h"
#include "ui/file_association.h"
#include "ui/grid.h"
#include "ui/settings_store.h"
#include "ui/workbook.h"
#include "ui/ui_services.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// A desktop nobody answers: any message box or dialog stops the generator with what it showed.
class UnattendedUi final : public ui::UiServices {
public:
    ui::MsgAnswer MsgBox(std::string_view text, ui::MsgIcon, ui::MsgButtons, std::string_view title) override {
        Fail("message box \"" + std::string(title) + "\": " + std::string(text) + trapped_);
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view, std::string_view) override {
        Fail("input box: " + std::string(prompt));
    }
    std::optional<fs::path> OpenFileDialog(const ui::FileDialogOptions&) override { Fail("open dialog"); }
    std::optional<fs::path> ShowSaveDialog(const ui::FileDialogOptions&) override { Fail("save dialog"); }
    std::optional<fs::path> PickFolder(std::string_view, const fs::path&) override { Fail("folder dialog"); }
    std::optional<ui::Colour> PickColour(ui::Colour) override { Fail("colour dialog"); }
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice&) override { Fail("font dialog"); }
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override { Fail("printer dialog"); }
    std::string PrintDocument(const ui::PageDocument&, const ui::PrintSettings&) override { Fail("printing"); }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(std::string_view) override {}
    void ShowModal(ui::Form&, ui::Form*) override { Fail("modal window"); }
    void Show(ui::Form&, bool, ui::Form*) override {}
    void PopupMenu(ui::MenuItem&) override {}
    void OpenDocument(const fs::path&, std::function<void()>) override {}
    void OpenUrl(std::string_view) override {}
    void OpenMailForm(std::string_view) override {}
    void SendKeys(std::string_view) override {}
    void Beep() override {}
    ui::Twips ScreenWidth() override { return 1920 * ui::kTwipsPerPixel; }
    ui::Twips ScreenHeight() override { return 1080 * ui::kTwipsPerPixel; }
    ui::DateTime Now() override { return {2024, 5, 20, 9, 0, 0}; }
    void DoEvents() override {}
    void SetWaitCursor(bool) override {}
    std::string DefaultPrinterName() override { return {}; }
    std::vector<std::string> PrinterNames() override { return {}; }
    void LogFailure(std::string_view message, std::string_view what) override {
        trapped_ += "\n  trapped: " + std::string(message.empty() ? "(silent)" : message) + ": " + std::string(what);
    }
    void Check(const std::string& step) {
        if (!trapped_.empty()) Fail(step + " failed:" + std::exchange(trapped_, {}));
    }

private:
    std::string trapped_;
};

class NoSettings final : public ui::SettingsStore {
public:
    std::string GetSetting(const std::string&, const std::string&, const std::string&,
                           const std::string& defaultValue) const override {
        return defaultValue;
    }
    void SaveSetting(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

class NoAssociation final : public ui::FileAssociation {
public:
    void WriteFileAssociation(const fs::path&) override {}
};

// The sample is written without a workbook export.
class NoWorkbooks final : public ui::WorkbookSaver {
public:
    fs::path SaveNew(const ui::Workbook&, std::string_view) override { throw std::runtime_error("no workbook is saved"); }
};

class ScratchProgramFolder {
public:
    explicit ScratchProgramFolder(const fs::path& built) {
        std::string pattern = (fs::temp_directory_path() / "qf-fee-sample-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create a scratch folder");
        root_ = pattern;
        fs::copy(built / "sjwjb", root_ / "sjwjb", fs::copy_options::recursive);
        fs::create_directories(root_ / base::PathFromUtf8("示例文件夹"));
        fs::create_directories(root_ / base::PathFromUtf8("项目文件夹"));
    }
    ~ScratchProgramFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    ScratchProgramFolder(const ScratchProgramFolder&) = delete;
    ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// The sample bill as qfroad leaves it after 计算 and 保存: every row's amount and unit price filled.
void ComputeBill(const fs::path& built, const fs::path& scratchBill, UnattendedUi& ui) {
    NoSettings settings;
    NoAssociation association;
    crypto::OpenSslPasswordCrypto crypto;
    NoWorkbooks workbooks;
    core::QfroadApp road(base::ProgramFolder(scratchBill.parent_path().parent_path()), settings, association, ui,
                         crypto, workbooks);
    road.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
    core::Drglj(road.State(), road.ProgramFolder(), ui);
    fs::copy_file(built / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例清单.gqf"), scratchBill);
    road.State().identity.ProjectFilePath = base::NativePath(scratchBill);
    core::ProjectFileHooks hooks;
    hooks.recentFiles = [](core::QfroadApp&) {};
    if (core::Qddkwj(road, hooks) != core::ReadOutcome::Completed) Fail("the sample bill did not open");
    ui.Check("opening the sample bill");
    calc::Gcxmjs(road);
    ui.Check("computing the sample bill");
    core::Subbcwjsj(road, scratchBill, hooks);
    ui.Check("saving the computed bill");
}

// Quantities of the first three payment periods, as shares of the contract quantity, typed into
// the rows of these items.
struct PeriodShare {
    const char* section;
    double shares[3];
};
constexpr PeriodShare kPeriods[] = {
    {"202-1", {0.6, 0.4, 0}}, {"203-1", {0.3, 0.4, 0.3}}, {"204-1", {0.2, 0.5, 0.3}},
    {"207-1", {0, 0.5, 0.5}}, {"302-1", {0, 0.3, 0.4}},  {"419-1", {0.5, 0.5, 0}},
};

void Type(ui::Grid& sheet, int row, int col, const std::string& text) {
    sheet.Select(row, col);
    if (!sheet.UserStartEdit(text) || !sheet.UserCommitEdit()) Fail("cannot type into row " + std::to_string(row));
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's bytes (code page 936 with CR LF) in the repository's form, UTF-8 with LF.
std::string RepositoryForm(const std::string& bytes) {
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) Fail("the last line has no CR LF");
        out += base::DecodeCp936(std::string_view(bytes).substr(start, end - start));
        out += '\n';
        start = end + 2;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <built program folder> <data/示例文件夹>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path built = argv[1];
        const fs::path target = argv[2];
        if (!fs::is_directory(built / "sjwjb")) Fail("no norm database in " + built.string());
        if (!fs::is_directory(target)) Fail("no folder " + target.string());
        ScratchProgramFolder scratch(built);
        const fs::path samples = scratch.Root() / base::PathFromUtf8("示例文件夹");
        UnattendedUi ui;
        const fs::path bill = samples / base::PathFromUtf8("示例清单.gqf");
        ComputeBill(built, bill, ui);

        NoSettings settings;
        crypto::OpenSslPasswordCrypto crypto;
        NoWorkbooks workbooks;
        qffee::FeeApp app(base::ProgramFolder(scratch.Root()), settings, ui, crypto, workbooks);
        app.Main().LoadForm();
        ui.Check("starting the fee program");
        qffee::FeeModuleState& state = app.State();
        ui::Grid& sheet = app.Sheet();
        state.FeeFilePath = base::NativePath(bill);
        qffee::subdkwj(app);
        ui.Check("importing the bill");
        for (const PeriodShare& item : kPeriods) {
            const int row = sheet.FindRow(item.section, qffee::kHeadingRows, qffee::SectionNoColumn);
            if (row < 0) Fail(std::string("the bill has no item ") + item.section);
            const double contract = base::LenientNumber(sheet.Text(row, qffee::ContractQuantityColumn));
            for (int k = 0; k < 3; ++k)
                if (item.shares[k] > 0)
                    Type(sheet, row, qffee::FirstPeriodColumn + 2 * k, base::ShortNumber(base::RoundHalfUp(contract * item.shares[k], 2)));
        }
        ui.Check("typing the periods");
        state.FeeFileProperties[1] = "某二级公路改建工程";
        state.FeeFileProperties[2] = "A1";
        state.FeeFileProperties[11] = "王工";
        state.FeeFileProperties[12] = "李工";
        state.FeeFileProperties[13] = "2024年5月";
        const fs::path fee = samples / base::PathFromUtf8("示例费用.qfe");
        state.FeeFilePath = base::NativePath(fee);
        if (!qffee::subbcwj(app)) Fail("the fee file was not saved");
        qffee::subxjwj(app);
        state.FeeFilePath = base::NativePath(fee);
        qffee::subdkwj(app);
        ui.Check("reading the fee file back");
        if (!qffee::subbcwj(app)) Fail("the fee file was not saved again");
        const fs::path out = target / base::PathFromUtf8("示例费用.qfe");
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << RepositoryForm(Bytes(fee));
        if (!file) Fail("cannot write " + out.string());
        std::printf("示例费用.qfe: %d rows, %d columns\n", sheet.Rows(), sheet.Cols());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_fee_file: %s\n", e.what());
        return 1;
    }
    return 0;
}
