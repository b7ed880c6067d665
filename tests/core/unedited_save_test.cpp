// The program as main() assembles it, started again and again on one settings store: a project
// opened and saved without an edit is the file it was, byte for byte, however it was opened (the
// file tree, the command line, the open dialog), with the sheet's current-row marks on screen; and
// the main window's stored place and size come back unchanged after each start and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "base/text_file.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "startup_fixture.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace startup_test {
namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line (from 1) where two files part, with both texts; "" when they are the same bytes.
std::string FirstDifference(const std::string& saved, const std::string& original) {
    if (saved == original) return "";
    const auto lines = [](const std::string& bytes) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) end = bytes.size();
            out.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return out;
    };
    const std::vector<std::string> a = lines(saved), b = lines(original);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string l = i < a.size() ? a[i] : "<none>";
        const std::string r = i < b.size() ? b[i] : "<none>";
        if (l != r) return "line " + std::to_string(i + 1) + ":\n  saved    " + l + "\n  original " + r;
    }
    return "line ends";
}

enum class Way { FileTree, CommandLine, OpenDialog };
const char* Name(Way way) {
    switch (way) {
        case Way::FileTree: return "file tree";
        case Way::CommandLine: return "command line";
        case Way::OpenDialog: return "open dialog";
    }
    return "";
}

class UneditedSave : public StartupFixture {
protected:
    fs::path ProjectFolder() const { return program.Path() / base::PathFromUtf8("项目文件夹"); }

    // One run of the assembled program: the engine's and the sheet's commands bound as main()
    // binds them, so that moving the current cell paints its marks.
    void StartAssembled(const std::string& commandLine = {}) {
        app.reset();
        core::QfroadApp& a = App();
        calc::BindCalculationCommands(a);
        sheet::BindSheetEditing(a);
        core::frmzhuct& w = a.Main();
        w.CommandLine = commandLine;
        w.ConnectStartup();
        w.UnloadOtherWindows = [] {};
        a.EndProgram = [] {};
        ui.Show(w);
    }

    void Open(Way way, const fs::path& file) {
        switch (way) {
            case Way::CommandLine: StartAssembled(base::NativePath(file)); return;
            case Way::FileTree: {
                StartAssembled();
                core::frmzhuct& w = Main();
                const std::string name = base::NativePath(file.filename());
                for (ui::TreeNode* node : w.TreeView1.Nodes()) {
                    if (node->Text() != name) continue;
                    w.TreeView1.UserClickNode(node);
                    return;
                }
                ADD_FAILURE() << name << " is not in the file tree";
                return;
            }
            case Way::OpenDialog:
                StartAssembled();
                ui.QueueOpenFile(file);
                Main().Menu("dak").UserClicked();
                return;
        }
    }

    // A budget with formatted cells, one of them the handle cell of the row saved as current, as
    // the program writes it.
    fs::path FormattedBudget() {
        const fs::path file = ProjectFolder() / base::PathFromUtf8("格式.ggy");
        const fs::path sample = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例预算.ggy");
        fs::copy_file(sample, file, fs::copy_options::overwrite_existing);
        StartAssembled(base::NativePath(file));
        ui::Grid& sheet = Main().VSFlexGrid1;
        sheet.SetCellFontBold({5, core::RowName}, true);
        sheet.SetCellBackColor({6, core::Quantity}, ui::Rgb(255, 255, 160));
        sheet.SetCellFontItalic({3, 0}, true);
        sheet.SetCellBackColor({3, 0}, ui::Rgb(0, 255, 0));
        sheet.SetCellFontUnderline({3, core::Remark}, true);
        sheet.Select(3, core::RowName);
        State().identity.ProjectModified = 1;
        Main().Menu("baoc").UserClicked();
        EXPECT_EQ(State().identity.ProjectModified, 0);
        return file;
    }
};

TEST_F(UneditedSave, EveryWayOfOpeningGivesTheSameBytesBack) {
    std::vector<fs::path> files;
    for (const char* sample : {"示例预算.ggy", "示例清单.gqf", "示例自由表.gqf"}) {
        const fs::path copy = ProjectFolder() / base::PathFromUtf8(sample);
        fs::copy_file(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(sample), copy);
        files.push_back(copy);
    }
    // Made with the drag handle column fixed, so the handle cell of the saved current row is marked.
    Stored("Environment", "Filegdls", "1");
    files.push_back(FormattedBudget());
    std::string text;
    for (const std::string& line : base::ReadTextLines(files.back())) text += line + "\n";
    ASSERT_NE(text.find("格3行|3,0,0,1,0,65280|"), std::string::npos) << "the fixture's own formats:\n" << text;
    ui.ClearMessages();

    // Without the handle column (the default) only the head cell is marked; with it, the current
    // row's handle cell too.
    for (const int fixedCols : {0, 1}) {
        Stored("Environment", "Filegdls", std::to_string(fixedCols));
        for (const fs::path& file : files) {
            const std::string original = Bytes(file);
            for (Way way : {Way::FileTree, Way::CommandLine, Way::OpenDialog}) {
                SCOPED_TRACE(base::NativePath(file.filename()) + " through the " + Name(way) + ", fixed columns " +
                             std::to_string(fixedCols));
                Open(way, file);
                ASSERT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
                ui::Grid& sheet = Main().VSFlexGrid1;
                ASSERT_EQ(sheet.FixedCols(), fixedCols);
                // The marks stand on screen while the file is written.
                if (fixedCols == 1) {
                    EXPECT_TRUE(sheet.CellMarked(sheet.Row(), 0));
                }
                EXPECT_EQ(sheet.CellBackColor(0, sheet.Col()), ui::Rgb(255, 192, 128));
                EXPECT_EQ(State().identity.ProjectModified, 0);
                Main().Menu("baoc").UserClicked();
                ExpectNoMessages();
                EXPECT_EQ(FirstDifference(Bytes(file), original), "");
                ui.ClearMessages();
            }
        }
    }
}

// Each run stores the place and size the window had, and the next run starts there.
TEST_F(UneditedSave, ThreeStartsAndExitsKeepTheWindowsStoredGeometry) {
    Stored("Settings", "MainTop", "1200");
    Stored("Settings", "MainHeight", "7200");
    Stored("Settings", "MainLeft", "900");
    Stored("Settings", "MainWidth", "10800");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        StartAssembled();
        EXPECT_EQ(Main().State(), ui::WindowState::Normal);
        EXPECT_EQ(Main().Geometry(), (ui::Rect{900, 1200, 10800, 7200}));
        Main().Menu("tchu").UserClicked();
        EXPECT_EQ(StoredValue("Settings", "MainTop"), "1200");
        EXPECT_EQ(StoredValue("Settings", "MainHeight"), "7200");
        EXPECT_EQ(StoredValue("Settings", "MainLeft"), "900");
        EXPECT_EQ(StoredValue("Settings", "MainWidth"), "10800");
    }
    ExpectNoMessages();
}

}  // namespace
}  // namespace startup_test
