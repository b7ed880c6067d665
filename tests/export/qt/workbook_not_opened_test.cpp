// The report window's "到Excel" on the desktop binding when no program is registered for workbooks
// (the desktop's data and configuration folders empty): the user reads that the workbook was
// written, where, and that no program to open it was found, and the file is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_on_screen.h"

namespace workbook_not_opened_test {

using exportqt::BoxAnswers;

class WorkbookNotOpened : public exportqt::ExportOnScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ExportOnScreen::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::Budget, Sample("示例预算.ggy")));
    }
};

TEST_F(WorkbookNotOpened, NoProgramForWorkbooksShowsTheMessageAndTheFile) {
    std::string question, message;
    std::vector<std::string> titles;
    InReportWindow([&](QWidget* shown, reports::frmdywj&) {
        ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QStringLiteral("01表  总概（预）算表")));
        // The message box the press shows is read and closed with its OK.
        BoxAnswers answers(QMessageBox::No);
        ASSERT_NO_FATAL_FAILURE(exportqt::PressToExcel(shown, answers));
        question = answers.question;
        message = answers.Message();
        titles = answers.messageTitles;
    });

    EXPECT_EQ(question, "");
    for (const std::string& title : titles) EXPECT_EQ(title, "信息提示");
    std::filesystem::path file;
    ASSERT_NO_FATAL_FAILURE(exportqt::WrittenFile(message, file));
    EXPECT_EQ(file.filename().string().substr(0, 3), "01_") << file;
    EXPECT_EQ(file.extension(), ".xlsx");
    EXPECT_EQ(file.parent_path().parent_path(), tmp.Path());
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace workbook_not_opened_test
