// 附25 of the computed sample bill to the workbook as an estimator does it: "工程报表", the chooser's
// 附25 clicked, the tab "数据", a click on "到Excel". No question comes; the desktop has no program
// for workbooks here (its data and configuration folders empty), so the press ends with the message
// naming the written file, which is read back: one worksheet per chapter of the bill, and no empty
// "Sheet1" after them. With QF_SCREENSHOT_DIR set the test leaves export_annex25_message.png and
// export_annex25_window.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_on_screen.h"
#include "support/xlsx_readback.h"

namespace family_export_on_screen_test {

using exportqt::BoxAnswers;

class FamilyExportOnScreen : public exportqt::SampleBillExportOnScreen {};

TEST_F(FamilyExportOnScreen, Annex25AsksNothingAndWritesAWorksheetPerChapter) {
    std::string question;
    std::vector<std::string> messages;
    InReportWindow([&](QWidget* shown, reports::frmdywj&) {
        ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QStringLiteral("附25  工程细目单价组成表（内蒙2）")));
        // Every message box is read and closed: only the one naming the written file may come.
        BoxAnswers answers(QMessageBox::No, nullptr, "export_annex25_message.png");
        ASSERT_NO_FATAL_FAILURE(exportqt::PressToExcel(shown, answers));
        question = answers.question;
        messages = answers.messages;
        qftest::SaveScreenshot("export_annex25_window.png", shown);
    });

    EXPECT_EQ(question, "");
    ASSERT_EQ(messages.size(), 1u);
    std::filesystem::path file;
    ASSERT_NO_FATAL_FAILURE(exportqt::WrittenFile(messages[0], file));
    EXPECT_EQ(file.filename().string().substr(0, 6), "附25_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    EXPECT_EQ(qftest::At(d, "sheets"), "1|2|3|4|5|6|7");
    EXPECT_EQ(qftest::At(d, "1!A2.value"), "第100章  总则");
    EXPECT_EQ(qftest::At(d, "2!A2.value"), "第200章  路基");
    EXPECT_EQ(qftest::At(d, "1!orientation"), "landscape");
    EXPECT_EQ(qftest::At(d, "1!margin.footer"), "15.0");
}

}  // namespace family_export_on_screen_test
