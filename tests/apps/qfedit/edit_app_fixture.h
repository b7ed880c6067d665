// tests/apps/qfedit/edit_app_fixture.h — the editing tool on a temporary program folder with a
// scripted user: a small norm database written by the test (UTF-8 in memory, code page 936 with
// CR LF on disk), the main window loaded as the program starts it, the menus clicked and the cells
// typed into as the user does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qfedit_test {

// The bytes of a file as they stand on disk.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines in code page 936, each ended by CR LF: what the tool writes.
inline std::string Cp936Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += base::EncodeCp936(line) + "\r\n";
    return bytes;
}

// The smallest norm database the tool starts on; each test changes the files it needs first.
class EditAppFixture : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    std::unique_ptr<qfedit::EditApp> app;

    std::filesystem::path File(std::string_view relative) const { return folder / base::PathFromUtf8(std::string(relative)); }
    void Write(std::string_view relative, const std::vector<std::string>& lines) {
        std::filesystem::create_directories(File(relative).parent_path());
        base::WriteTextLines(File(relative), lines);
    }

    void SetUp() override {
        Write("sjwjb/dhsjz/dhmc.dpp", {"1,人工,工日,49.2", "3,机械工,工日,10"});
        Write("sjwjb/dhsjz/hntpb.dpp", {"1,M5水泥砂浆,242,218,-1"});
        Write("sjwjb/bchde/bcdecl.dpp", {"375,SBS卷材,m2,32.5,-1"});
        Write("sjwjb/dhsjz/debhmc.dpp", {"1001001,人工挖运土方,1000,m3", "1001002,人工挖运土方增运,1000,m3"});
        Write("sjwjb/dhsjz/desjwj.dpp", {"1001001,1,2.5,3,0.1,999,120,-1"});
    }

    // The program starts: the app is made and its main window loaded.
    void Start() {
        app = std::make_unique<qfedit::EditApp>(base::ProgramFolder(folder.Path()), ui);
        Main().LoadForm();
    }
    qfedit::frmqfedit& Main() const { return app->Main(); }
    ui::Grid& Grid() const { return app->DataGrid(); }
    qfedit::EditModuleState& State() const { return app->State(); }

    void Click(ui::MenuItem& item) { item.UserClicked(); }
    // The user types text into the cell and presses Enter; false when the edit was refused.
    bool Type(int row, int col, std::string_view text) {
        Grid().Select(row, col);
        if (!Grid().UserStartEdit(std::string(text))) return false;
        return Grid().UserCommitEdit();
    }
    // 文件 > 保存 answered Yes, and the notice that it is done.
    void SaveAnsweringYes() {
        ui.ExpectExactMessage("修改数据后可能引起工程项目计算出错，\r\n保存吗？", ui::MsgAnswer::Yes);
        ui.ExpectExactMessage("修改后的数据文件已经保存完成。");
        Click(Main().cdbaoc);
    }
};

}  // namespace qfedit_test
