// Writes the sample document 示例服务费.dsf of 示例文件夹 with the service-charge calculator's own
// windows, so that a new user opens a file the program made itself: each of the five calculators is
// opened from its menu item of the main window, filled as a user fills it (typed boxes, picked list
// entries, edited cells, double-clicked tables) and closed with its closing button, which appends
// its result block; the document is then saved by the main window's save command. The file is
// turned into the repository's form (UTF-8 with LF) in the target folder; the build converts it back.
//
//   make_sample_service_charges <repository>/data/示例文件夹
//
// Not run by the build: re-run it by hand when a calculator's block changes.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "apps/qfservice/frmdlfwf.h"
#include "apps/qfservice/frmfyjs.h"
#include "apps/qfservice/frmjlf.h"
#include "apps/qfservice/frmjsqlx.h"
#include "apps/qfservice/frmsjfjs.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace {

namespace fs = std::filesystem;
using namespace qfservice;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// A desktop that answers only what the sample foresees: each modal window runs the next script, the
// save dialog gives the scratch file; any message box or other dialog stops the maker with it.
class SampleUi final : public ui::UiServices {
public:
    std::deque<std::function<void(ui::Form&)>> scripts;
    fs::path saveAs;

    ui::MsgAnswer MsgBox(std::string_view text, ui::MsgIcon, ui::MsgButtons, std::string_view title) override {
        Fail("message box \"" + std::string(title) + "\": " + std::string(text) + trapped_);
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view, std::string_view) override {
        Fail("input box: " + std::string(prompt));
    }
    std::optional<fs::path> OpenFileDialog(const ui::FileDialogOptions&) override { Fail("open dialog asked for"); }
    std::optional<fs::path> ShowSaveDialog(const ui::FileDialogOptions&) override { return saveAs; }
    std::optional<fs::path> PickFolder(std::string_view, const fs::path&) override { Fail("folder dialog asked for"); }
    std::optional<ui::Colour> PickColour(ui::Colour) override { Fail("colour dialog asked for"); }
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice&) override { Fail("font dialog asked for"); }
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override { Fail("printer dialog asked for"); }
    std::string PrintDocument(const ui::PageDocument&, const ui::PrintSettings&) override { Fail("printing asked for"); }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(std::string_view) override {}
    void ShowModal(ui::Form& form, ui::Form*) override {
        if (scripts.empty()) Fail("no script for " + form.Name());
        auto script = std::move(scripts.front());
        scripts.pop_front();
        form.LoadForm();
        form.Show();
        script(form);
        if (form.Visible()) Fail(form.Name() + " stayed open" + trapped_);
    }
    void Show(ui::Form& form, bool, ui::Form*) override { form.Show(); }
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
    // Silent traps show nothing, but a sample built past one would be wrong without a sign.
    void LogFailure(std::string_view message, std::string_view what) override {
        trapped_ += "\n  trapped: " + std::string(message.empty() ? "(silent)" : message) + ": " + std::string(what);
    }
    const std::string& Trapped() const { return trapped_; }

private:
    std::string trapped_;
};

void Pick(ui::ComboBox& box, const std::string& item) {
    const int index = box.FindItem(item);
    if (index < 0) Fail(box.Name() + " has no item " + item);
    box.UserSelected(index);
}

void Edit(ui::Grid& grid, int row, int col, const std::string& text) {
    grid.UserClickCell(row, col);
    if (!grid.UserStartEdit(text) || !grid.UserCommitEdit()) Fail(grid.Name() + " refused an edit");
}

template <class Calculator>
void Run(SampleUi& ui, ui::MenuItem& item, std::function<void(Calculator&)> fill) {
    ui.scripts.push_back([fill = std::move(fill)](ui::Form& form) { fill(static_cast<Calculator&>(form)); });
    item.UserClicked();
}

// The survey of a motorway line of 10 km in rolling hills, an independent project with a bridge.
void Survey(frmfyjs& s) {
    for (auto [row, col] : {std::pair{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}) {
        s.VSFlexGrid1.UserToggleCheck(row, col);
        s.VSFlexGrid1.UserClickCell(row, col);
    }
    s.VSFlexGrid5.UserClickCell(1, 1);
    s.VSFlexGrid3.UserDblClickCell(1, 1);
    s.VSFlexGrid3.UserDblClickCell(4, 1);
    Edit(s.VSFlexGrid5, 3, 1, "10");
    s.VSFlexGrid4.UserDblClickCell(3, 1);
    Edit(s.VSFlexGrid5, 5, 1, "2.00");
    s.Command1.UserClicked();
}

// A road with a tunnel: two cost items of a basis of 4000.
void Design(frmsjfjs& d) {
    d.Text3.UserTyped("4000");
    Pick(d.Combo1, "0.90 公路、城市道路工程");
    Pick(d.Combo2, "Ⅲ级 高速公路、一级公路工程");
    Edit(d.VSFlexGrid1, 1, 1, "3000");
    Edit(d.VSFlexGrid1, 1, 2, "1000");
    Pick(d.Combo1, "1.10 桥梁、隧道工程");
    Pick(d.Combo2, "Ⅰ级 地质构造简单，长度＜500m的隧道工程");
    d.Text9.UserTyped("5");
    d.Text10.UserTyped("10");
    d.Command1.UserClicked();
}

void Interest(frmjsqlx& d) {
    Edit(d.VSFlexGrid1, 1, 2, "1000");
    Edit(d.VSFlexGrid1, 1, 3, "3");
    Edit(d.VSFlexGrid1, 2, 2, "2000");
    Edit(d.VSFlexGrid1, 2, 3, "2");
    Edit(d.VSFlexGrid1, 3, 2, "1500");
    Edit(d.VSFlexGrid1, 3, 3, "1");
    d.Command1.UserClicked();
}

void Supervision(frmjlf& s) {
    Edit(s.VSFlexGrid1, 1, 1, "4000");
    Pick(s.Combo1, "1.00 铁路、公路、城市道路、轻轨及机场空管工程");
    Pick(s.Combo2, "Ⅲ级 1、高速公路工程");
    s.Text9.UserTyped("5");
    s.Text10.UserTyped("10");
    s.Command1.UserClicked();
}

void Tender(frmdlfwf& d) {
    d.Text1.UserTyped("1200");
    d.Command1.UserClicked();
}

// The file's bytes (code page 936 with CR LF) in the repository's form, UTF-8 with LF.
std::string RepositoryForm(const std::string& bytes) {
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) Fail("the last line has no CR LF");
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) Fail("a line break inside a line");
        out += base::DecodeCp936(line);
        out += '\n';
        start = end + 2;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data/示例文件夹>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path target = argv[1];
        if (!fs::is_directory(target)) Fail("no folder " + target.string());
        std::string pattern = (fs::temp_directory_path() / "qf-service-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create a scratch folder");
        const fs::path scratch = pattern;

        SampleUi ui;
        ServiceApp app(ui);
        frmzhucx& main = app.Main();
        main.LoadForm();
        Run<frmfyjs>(ui, main.menugckcsf, Survey);
        Run<frmsjfjs>(ui, main.menusjsfbz, Design);
        Run<frmjsqlx>(ui, main.menujsqls, Interest);
        Run<frmjlf>(ui, main.menujlfwf, Supervision);
        Run<frmdlfwf>(ui, main.menudlfwf, Tender);
        ui.saveAs = scratch / "sample.dsf";
        if (!main.menubaoc_Click()) Fail("the save failed" + ui.Trapped());
        if (!ui.Trapped().empty()) Fail("a trap caught a failure:" + ui.Trapped());

        std::ifstream in(ui.saveAs, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const fs::path file = target / base::PathFromUtf8("示例服务费.dsf");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << RepositoryForm(bytes);
        if (!out) Fail("cannot write " + file.string());
        fs::remove_all(scratch);
        std::printf("%s: %zu bytes\n", file.string().c_str(), bytes.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_service_charges: %s\n", e.what());
        return 1;
    }
    return 0;
}
