// tests/apps/qfconvert/convert_fixture.h — a running data converter on a ScriptedUi: the window
// loaded as the program starts it, files written for it in code page 936, and the user's route
// through the option buttons, the "…" buttons with their dialogs, the password prompt and "保存".
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/old_project_file.h"
#include "password/password_prompt.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/crypto/password_crypto.h"
#include "support/fake_jet.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace qfconvert_test {

// The old file of the examples: protected by "ab", a heading, a norm, the properties, two prices
// and twelve rate lines "1,2,…,18".
inline std::vector<std::string> SampleOldLines() {
    std::vector<std::string> lines = {
        "设置密码|9899",
        "一|||路基工程||km|10|||60|||||||||",
        "|||人工挖运土方|1001001|1000m3|5000|1  人工土方||61| 0|预算|||||||1000",
        "属性文件|1",
        "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明",
        "工料机单价",
        "1|49.2",
        "264|5.2",
        "费率文件",
    };
    for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    return lines;
}

class ConvertFixture : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    crypto::OpenSslPasswordCrypto crypto;
    qftest::FakeJetEngine jet;
    qfconvert::ConvertApp app{base::ProgramFolder(folder.Path()), ui, crypto, jet};
    qfconvert::frmsjzhq& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::Grid& prices = w.VSFlexGrid2;
    ui::Grid& rates = w.VSFlexGrid3;
    int endings = 0;

    void SetUp() override {
        app.EndProgram = [this] { ++endings; };
        w.LoadForm();
    }

    std::filesystem::path WriteFile(const std::string& name, const std::vector<std::string>& lines) {
        const std::filesystem::path file = folder / base::PathFromUtf8(name);
        std::filesystem::create_directories(file.parent_path());
        base::WriteTextLines(file, lines);
        return file;
    }

    // The password prompt answered with typed and "确定", or closed with Esc (nullopt).
    void AnswerPassword(std::optional<std::string> typed) {
        ui.OnModal("frmPassword", [typed](ui::Form& form) {
            auto& prompt = static_cast<password::PasswordPrompt&>(form);
            EXPECT_EQ(prompt.Text1.PasswordChar(), "*");
            if (!typed) {
                int key = ui::key::Escape;
                prompt.Text1.UserKeyDown(key, 0);
                return;
            }
            prompt.Text1.UserTyped(*typed);
            prompt.Command1.UserClicked();
        });
    }

    // 旧版转新版, then "…" beside 项目文件 with the file chosen in the open dialog; the messages are
    // the caller's to expect.
    void PickOld(const std::filesystem::path& file) {
        w.Option3.UserClicked();
        ui.QueueOpenFile(file);
        w.Command1.UserClicked();
    }
    // The same for a file that reads to its end: its closing message, and for a protected file the
    // notice that the converted project has no password.
    void ReadOld(const std::filesystem::path& file, bool protectedFile = false) {
        ui.ExpectExactMessage(std::string(qfconvert::kOldProjectRead));
        if (protectedFile) ui.ExpectExactMessage(std::string(qfconvert::kPasswordNotCarried));
        PickOld(file);
    }

    // "…" in 保存位置 with the file chosen, then "保存".
    void SaveAs(const std::filesystem::path& file) {
        ui.QueueSaveFile(file);
        w.Command4.UserClicked();
        w.Command7.UserClicked();
    }

    std::vector<std::string> Row(int r) const {
        std::vector<std::string> cells;
        for (int col = 0; col < sheet.Cols(); ++col) cells.push_back(sheet.TextMatrix(r, col));
        return cells;
    }
};

}  // namespace qfconvert_test
