// 附16 in its municipal form 4 of the computed sample bill to the workbook as an estimator does it:
// "工程报表", a click on the tab "报表", 附16 picked in the chooser's list, "4   变体单价分析表市政1"
// picked in the variant box (its question for the quantity decimals answered), the tab "数据", the
// second item picked in "分项", a click on "到Excel" and on "是". The desktop has no program for
// workbooks here (its data and configuration folders empty), so the press ends with the message
// naming the written file, which is read back: the one worksheet "2" in the municipal layout with
// its page line "第2页 共13页", and no empty "Sheet1" after it. With QF_SCREENSHOT_DIR set the test leaves
// item16_sheet2.png (the report window on sheet 2) and item16_file_named.png (the message with the
// file's name) there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export_on_screen.h"
#include "support/xlsx_readback.h"
#include "ui/grid.h"

namespace item16_export_on_screen_test {

using exportqt::BoxAnswers;

class Item16ExportOnScreen : public exportqt::SampleBillExportOnScreen {};

TEST_F(Item16ExportOnScreen, MunicipalForm4Sheet2AnsweredYes) {
    std::string question, message, itemNumber, caption;
    bool decimalsAsked = false;
    int items = 0;
    InReportWindow([&](QWidget* shown, reports::frmdywj& w) {
        // Every box that shows is answered: the decimals kept, the question with 是, the closing
        // message read and closed.
        BoxAnswers answers(QMessageBox::Yes, nullptr, "item16_file_named.png");

        ASSERT_NO_FATAL_FAILURE(exportqt::ClickTab(shown, reports::TabReport));
        ASSERT_NO_FATAL_FAILURE(exportqt::PickEntry(shown, QStringLiteral("附16  项目单价分析表")));
        EXPECT_EQ(state.report.CurrentReportTable, 43);
        ASSERT_NO_FATAL_FAILURE(exportqt::PickEntry(shown, QStringLiteral("4   变体单价分析表市政1")));
        decimalsAsked = answers.inputAsked;
        EXPECT_EQ(w.Combo15.Text(), "4   变体单价分析表市政1");
        ASSERT_NO_FATAL_FAILURE(exportqt::ClickTab(shown, reports::TabData));
        items = w.Combo9.ListCount();
        ASSERT_GE(items, 2);
        ASSERT_NO_FATAL_FAILURE(exportqt::PickEntry(shown, QString::fromStdString(w.Combo9.List(1))));
        EXPECT_EQ(state.report.CurrentSheet, 2);
        caption = w.Label1.Caption();
        itemNumber = w.VSFlexGrid1.TextMatrix(1, 0);
        qftest::SaveScreenshot("item16_sheet2.png", shown);

        ASSERT_NO_FATAL_FAILURE(exportqt::PressToExcel(shown, answers));
        question = answers.question;
        message = answers.Message();
    });

    EXPECT_TRUE(decimalsAsked);
    EXPECT_EQ(caption, "第 2页  共 " + std::to_string(items) + "页");
    EXPECT_EQ(question, "本表格共有：" + std::to_string(items) +
                            "页；输出本页请按是，全部输出请按否（最大250页）。\n全部导出到Excel较慢，请等待。");
    std::filesystem::path file;
    ASSERT_NO_FATAL_FAILURE(exportqt::WrittenFile(message, file));
    EXPECT_EQ(file.filename().string().substr(0, 6), "附16_") << file;
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    EXPECT_EQ(qftest::At(d, "sheets"), "2");
    EXPECT_EQ(qftest::At(d, "2!A1.value"), "综 合 单 价 分 析 表");
    EXPECT_EQ(qftest::At(d, "2!A2.value"), "工程量清单序号：");
    EXPECT_EQ(qftest::At(d, "2!C2.value"), itemNumber);
    EXPECT_EQ(qftest::At(d, "2!A5.value"), "序号");
    EXPECT_EQ(qftest::At(d, "2!E5.value"), "单位");
    EXPECT_EQ(qftest::At(d, "2!F5.value"), "数量");
    EXPECT_EQ(qftest::At(d, "2!titles"), "$1:$5");
    // The page line ends the notes: the last text of column A, "第2页 共13页" at its end.
    std::string last;
    for (int row = 6; row <= 200; ++row) {
        const std::string text = qftest::At(d, "2!A" + std::to_string(row) + ".value");
        if (!text.empty()) last = text;
    }
    const std::string tail = "第2页 共" + std::to_string(items) + "页";
    ASSERT_GE(last.size(), tail.size());
    EXPECT_EQ(last.substr(last.size() - tail.size()), tail);
    EXPECT_EQ(last.substr(0, 9), "日期：");
}

}  // namespace item16_export_on_screen_test
