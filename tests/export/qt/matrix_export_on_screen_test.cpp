// 附32 of the computed sample bill to the workbook as an estimator does it: "工程报表" from the
// menu, 附32 picked from the chooser's drop-down list, the 数据 tab, a click on "到Excel", the
// question answered with a click on "否". The desktop has no program for workbooks here (its data
// and configuration folders empty), so the press ends with 附32's own message naming the written
// file, which is read back: one worksheet a 项, and no empty "Sheet1"; the report window is left on the
// last 项. With QF_SCREENSHOT_DIR set the test leaves annex32_question.png there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export_on_screen.h"
#include "support/xlsx_readback.h"

namespace matrix_export_on_screen_test {

using exportqt::BoxAnswers;

class MatrixExportOnScreen : public exportqt::SampleBillExportOnScreen {};

TEST_F(MatrixExportOnScreen, Annex32AllSheetsAnsweredNo) {
    std::string question, questionTitle, message;
    int items = 0;
    std::string lastItem;
    InReportWindow([&](QWidget* shown, reports::frmdywj& w) {
        ASSERT_NO_FATAL_FAILURE(exportqt::ShowTable(shown, QStringLiteral("附32  单价分析表（云南2）")));
        ASSERT_EQ(state.report.CurrentReportTable, 62);
        items = w.Combo2.ListCount();
        ASSERT_GE(items, 2);
        lastItem = w.Combo2.List(items - 1);
        // The question is pictured and answered 否; the closing message is read and closed.
        BoxAnswers answers(QMessageBox::No, "annex32_question.png");
        ASSERT_NO_FATAL_FAILURE(exportqt::PressToExcel(shown, answers));
        question = answers.question;
        questionTitle = answers.questionTitle;
        message = answers.Message();
        // The report window on the last 项.
        EXPECT_EQ(w.Combo2.Text(), lastItem);
    });

    // Thirteen 项 of at most three 细目: thirteen pages. The line break shows as a new line.
    EXPECT_EQ(items, 13);
    EXPECT_EQ(question, "本表格共有：13页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    EXPECT_EQ(questionTitle, "问题提示");
    std::filesystem::path file;
    ASSERT_NO_FATAL_FAILURE(exportqt::WrittenFile(message, file));
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    std::string names;
    for (int k = 1; k <= 13; ++k) names += (k > 1 ? "|" : "") + std::to_string(k);
    EXPECT_EQ(qftest::At(d, "sheets"), names);
    EXPECT_EQ(qftest::At(d, "1!A3.value"), "分项编号：103-1");
    EXPECT_EQ(qftest::At(d, "13!A3.value"), "分项编号：602-1");
    EXPECT_EQ(qftest::At(d, "13!M2.value"), "第13页  共13页");
    EXPECT_EQ(qftest::At(d, "1!A1.value"), "分 项 工 程 单 价 分 析 表");
}

}  // namespace matrix_export_on_screen_test
