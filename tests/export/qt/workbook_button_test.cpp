// The report window's "到Excel" on the desktop binding, over the sample budget, with a spreadsheet
// program registered for .xlsx files the way a desktop registers one (a .desktop file and the
// mimeapps.list default in the desktop's data and configuration folders): a click on the button
// writes the table's workbook and the desktop starts that program with it, once a click; no
// message comes up, as none does when the workbook opens. The opener starts the program only on a
// display: ctest runs the test under xvfb-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export_on_screen.h"

namespace workbook_button_test {

using exportqt::BoxAnswers;

class WorkbookButton : public exportqt::ExportOnScreen {
protected:
    qftest::TempFolder desktopFolders;

    void SetUp() override {
        // The desktop's opener starts the program registered for a file only on a display.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display for the desktop's opener: ctest runs it as qf_export_qt_desktop_tests under xvfb-run";
        ASSERT_NO_FATAL_FAILURE(ExportOnScreen::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::Budget, Sample("示例预算.ggy")));
    }
};

TEST_F(WorkbookButton, AClickOpensTheTableInTheSpreadsheetProgram) {
    const exportqt::RecordingSpreadsheetProgram program(desktopFolders.Path(), tmp.Path());
    struct Case {
        const char* table;
        const char* stem;  // the workbook's name begins with the table's code
    };
    const Case cases[] = {{"01表  总概（预）算表", "01_"}, {"04表  其他直接费、现场经费及间接费综合费率计算表", "04_"}};
    std::vector<std::string> messages;
    InReportWindowAsItIs([&](QWidget* shown, reports::frmdywj&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.table);
            const std::size_t before = program.Opened().size();
            ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QString::fromUtf8(c.table)));
            BoxAnswers answers(QMessageBox::No);
            QPushButton* button = qftest::ButtonNamed(shown, QStringLiteral("到Excel"));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(exportqt::WaitUntil([&] { return program.Opened().size() > before; }, 60000))
                << "the spreadsheet program was not started";
            exportqt::Settle(500);
            messages.insert(messages.end(), answers.messages.begin(), answers.messages.end());
            const std::vector<std::string> opened = program.Opened();
            ASSERT_EQ(opened.size(), before + 1);
            const std::filesystem::path file = opened.back();
            EXPECT_EQ(file.filename().string().substr(0, 3), c.stem) << file;
            EXPECT_EQ(file.extension(), ".xlsx");
            EXPECT_EQ(file.parent_path().parent_path(), tmp.Path());
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
            EXPECT_GT(std::filesystem::file_size(file), 0u);
        }
    });
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace workbook_button_test
