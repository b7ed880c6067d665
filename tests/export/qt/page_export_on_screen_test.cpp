// 附08 of the computed sample bill to the workbook as an estimator does it: "工程报表", the chooser's
// 附08 clicked, the tab "数据", a click on "到Excel", the question answered with a click on "否". The
// desktop has no program for workbooks here (its data and configuration folders empty), so the
// press ends with the message naming the written file, which is read back: one worksheet per item,
// and no empty "Sheet1" after them. The report window is left on the last item. With QF_SCREENSHOT_DIR set the test
// leaves export_question.png and export_last_item.png there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export_on_screen.h"
#include "support/xlsx_readback.h"

namespace page_export_on_screen_test {

using exportqt::BoxAnswers;

class PageExportOnScreen : public exportqt::SampleBillExportOnScreen {};

TEST_F(PageExportOnScreen, Annex08AllSheetsAnsweredNo) {
    std::string question, questionTitle, message;
    int items = 0;
    std::string lastItem;
    InReportWindow([&](QWidget* shown, reports::frmdywj& w) {
        ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QStringLiteral("附08  单价分析表（08表合计）")));
        items = w.Combo9.ListCount();
        ASSERT_GE(items, 2);
        lastItem = w.Combo9.List(items - 1);
        // The question is pictured and answered 否; the closing message is pictured, read and closed.
        BoxAnswers answers(QMessageBox::No, "export_question.png", "export_written.png");
        ASSERT_NO_FATAL_FAILURE(exportqt::PressToExcel(shown, answers));
        question = answers.question;
        questionTitle = answers.questionTitle;
        message = answers.Message();
        // The report window on the last item.
        EXPECT_EQ(w.Combo9.Text(), lastItem);
        EXPECT_EQ(state.report.CurrentSheet, items);
        qftest::SaveScreenshot("export_last_item.png", shown);
    });

    // The message box shows the text with its line break as a new line.
    EXPECT_EQ(question, "本表格共有：" + std::to_string(items) +
                            "页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    EXPECT_EQ(questionTitle, "问题提示");
    std::filesystem::path file;
    ASSERT_NO_FATAL_FAILURE(exportqt::WrittenFile(message, file));
    EXPECT_EQ(file.filename().string().substr(0, 6), "附08_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    std::string names;
    for (int k = 1; k <= items; ++k) names += (k > 1 ? "|" : "") + std::to_string(k);
    EXPECT_EQ(qftest::At(d, "sheets"), names);
    EXPECT_EQ(qftest::At(d, "1!A4.value"), "代号");
    EXPECT_EQ(qftest::At(d, "1!A2.value").substr(0, 15), "清单编号：");
    EXPECT_EQ(qftest::At(d, "1!titles"), "$1:$4");
    EXPECT_EQ(qftest::At(d, std::to_string(items) + "!A1.value"), "单  价  分  析  表");
}

}  // namespace page_export_on_screen_test
