// tests/apps/qffee/fee_app_fixture.h — a fee program on a temporary program folder with in-memory
// settings, a scripted user and the program's own password cryptography and workbook saver, its main window loaded as the program starts it, and typing into
// the sheet as the user does (the editor opened on the cell, the text entered, Enter).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace qffee_test {

class FeeAppFixture : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::MemorySettingsStore settings;
    qftest::ScriptedUi ui;
    crypto::OpenSslPasswordCrypto crypto;
    xlsx::XlsxWorkbookSaver workbooks;
    qffee::FeeApp app{base::ProgramFolder(folder.Path()), settings, ui, crypto, workbooks};
    qffee::frmMain& main = app.Main();
    ui::Grid& sheet = app.Sheet();
    qffee::FeeModuleState& state = app.State();

    void SetUp() override {
        std::filesystem::create_directories(folder / "项目文件夹");
        main.LoadForm();
    }

    // The user types text into the cell and presses Enter.
    void Type(int row, int col, std::string_view text) {
        sheet.Select(row, col);
        ASSERT_TRUE(sheet.UserStartEdit(std::string(text)));
        ASSERT_TRUE(sheet.UserCommitEdit());
    }

    // A file of the test folder with the given lines (UTF-8 in memory, code page 936 with CR LF on
    // disk, as the program writes them).
    std::filesystem::path WriteFile(const std::string& name, const std::vector<std::string>& lines) {
        const std::filesystem::path path = folder / "项目文件夹" / base::PathFromUtf8(name);
        base::WriteTextLines(path, lines);
        return path;
    }
    std::string PathText(const std::filesystem::path& path) const { return base::NativePath(path); }
};

}  // namespace qffee_test
