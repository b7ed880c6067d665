// 全部打印 of a long table as the estimator starts it: a fee file of 13,350 item rows opened through
// 打开, the report window by Ctrl+W, 表1 工程量清单 (some 445 sheets), 预览, 打印设置 to a file (the
// print dialog answered), then the button "全部打印". While the walk runs the preview answers: its
// status bar paints "正在打印 第 N 页，共 M 页" at least every 250 ms from the first step to the last,
// in order, under the wait cursor with the preview greyed, and every sheet is printed into the one
// file. On an X display (run again under openbox) the desktop pings the main window every 50 ms
// through the walk, as a window manager asks whether a program still answers, and every ping is
// answered within 250 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "support/qt/label_paint_watch.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"
#include "support/qt/window_manager_messages.h"
#include "support/spooler/printed_pdf.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

namespace fee_print_walk_screen_test {

namespace fs = std::filesystem;
using qftest::Settle;
using qftest::WaitUntil;
using qftest::WhenShown;

constexpr int kItemRows = 13350;
constexpr qint64 kAnswerEveryMs = 250;
constexpr std::chrono::milliseconds kPingEvery{50};

// A fee file of one chapter heading, rows items and the grand total row, as the program writes one.
void WriteLongFeeFile(const fs::path& file, int rows) {
    base::AtomicTextWriter out(file);
    const auto line = [&](const std::string& text) { out.WriteLine(text); };
    const std::string emptyPeriods(32, '|');  // the 15 periods and 合计 of an item without quantities
    line("[AA99000]|文件头|  ");
    line("[AA99010]|表格数据|" + std::to_string(rows + 3) + "|40");
    std::string head = "序号|章号|节号|小节号|项目节名称|单位|单价|数量|金额";
    for (int p = 0; p < 16; ++p) head += "|数量|金额";
    line(head);
    line("1|第200章|||路基||||" + emptyPeriods);
    for (int r = 1; r <= rows; ++r)
        line(std::to_string(r + 1) + "||" + std::to_string(200 + r % 90) + "-" + std::to_string(r) + "||路基挖方第" +
             std::to_string(r) + "项|m3|9.38|100|938" + emptyPeriods);
    line(std::to_string(rows + 2) + "||||第100章至700章清单合计||||" + std::to_string(938LL * rows) + emptyPeriods);
    line("[AA99020]|文件属性|");
    line("某二级公路改建工程|A1|||||||||王工|李工|2024年5月|||||||");
    line("[AA99030]|单元格设置");
    line("[AA99040]|单元格其他");
    out.Commit();
}

// Each paint of a label of the preview while the walk runs.
using PaintWatch = qftest::LabelPaintWatch;

// The print dialog of 打印设置 answered with the PDF printer and the file, as the user chooses them.
void AnswerPrintDialogWithFile(const fs::path& file) {
    QTimer::singleShot(50, [=] {
        QPrintDialog* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) != nullptr; }))
            << "no print dialog shown";
        Settle(50);
        if (auto* printers = dialog->findChild<QComboBox*>("printers"))
            for (int i = 0; i < printers->count(); ++i)
                if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
        if (auto* name = dialog->findChild<QLineEdit*>("filename")) name->setText(QString::fromStdString(file.string()));
        dialog->accept();
    });
}

// The entry of the first pop-up menu that shows, clicked.
void ClickPopupEntry(const QString& caption) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "no " << caption.toStdString();
        menu->close();
    });
    poll->start(20);
}

class FeePrintWalkOnScreen : public qftest::QffeeDesktopFixture {};

TEST_F(FeePrintWalkOnScreen, AllSheetsPrintWhileThePreviewAnswers) {
    const fs::path file = folder / base::PathFromUtf8("项目文件夹") / base::PathFromUtf8("长清单.qfe");
    WriteLongFeeFile(file, kItemRows);
    const fs::path pdf = folder / base::PathFromUtf8("全部打印.pdf");
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    qftest::AnswerFileDialog(file);
    MenuAction(QStringLiteral("打开(&O)..."))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return sheet.Rows() > kItemRows && sheet.Text(sheet.Rows() - 1, 4) == "第100章至700章清单合计"; }, 20000))
        << sheet.Rows() << " rows, the last " << sheet.Text(sheet.Rows() - 1, 4);

    bool walked = false;
    WhenShown("frmdywj", [&](qtui::FormWindow* window) {
        auto& w = static_cast<qffee::frmdywj&>(*window->Form());
        PickFromList(qobject_cast<QComboBox*>(WidgetOf(window, w.Combo3)), QStringLiteral("表1  工程量清单"));
        WhenShown("frmdyyl", [&](qtui::FormWindow* preview) {
            auto& p = static_cast<qffee::frmdyyl&>(*preview->Form());
            const int sheets = state.FeeReportSheetCount;
            ASSERT_GT(sheets, 400) << "a walk of many sheets";
            // 打印设置 from the pop-up of 设置: every later print into the file.
            ClickPopupEntry(QStringLiteral("打印设置"));
            AnswerPrintDialogWithFile(pdf);
            QPushButton* settings = qftest::ButtonNamed(preview, QStringLiteral("设置"));
            ASSERT_NE(settings, nullptr);
            QTest::mouseClick(settings, Qt::LeftButton);
            ASSERT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == preview; }, 10000));
            Settle(300);

            QElapsedTimer clock;
            PaintWatch watch(preview, clock);
            std::optional<qftest::PingWatch> pings;
            if (qftest::OnX()) {
                EXPECT_TRUE(qftest::WindowHasProtocol(Window(), "_NET_WM_PING"));
                pings.emplace(Window(), kPingEvery);
            }
            qApp->installEventFilter(&watch);
            clock.start();
            QTest::mouseClick(qftest::ButtonNamed(preview, QStringLiteral("全部打印")), Qt::LeftButton);
            const qint64 took = clock.elapsed();
            qApp->removeEventFilter(&watch);
            if (pings) {
                const std::vector<qftest::PingWatch::Ping> sent = pings->Finish(std::chrono::milliseconds(2000));
                std::printf("%zu pings through the walk: the longest answered in %.0f ms, %.0f ms at most between "
                            "answers, %d unanswered\n",
                            sent.size(), qftest::LongestWait(sent), qftest::LongestGapBetweenAnswers(sent),
                            qftest::Unanswered(sent));
                EXPECT_GT(sent.size(), 5u) << "a walk of " << took << " ms";
                EXPECT_EQ(qftest::Unanswered(sent), 0);
                EXPECT_LE(qftest::LongestWait(sent), kAnswerEveryMs);
            }
            std::printf("全部打印 of %d sheets in %lld ms\n", sheets, static_cast<long long>(took));
            Settle();

            if (const char* keep = std::getenv("QF_PDF_OUT"))
                fs::copy_file(pdf, fs::path(keep) / "fee_print_walk.pdf", fs::copy_options::overwrite_existing);
            const qftest::PrintedPdf printed = qftest::ReadPrintedPdf(pdf);
            EXPECT_EQ(static_cast<int>(printed.pages.size()), sheets);
            std::vector<PaintWatch::Paint> steps;
            for (const PaintWatch::Paint& paint : watch.paints)
                if (paint.text.startsWith(QStringLiteral("正在打印 第 "))) steps.push_back(paint);
            ASSERT_FALSE(steps.empty()) << "no step of the walk painted";
            EXPECT_LT(steps.front().at, kAnswerEveryMs);
            qint64 longest = 0;
            for (std::size_t i = 1; i < steps.size(); ++i) longest = std::max(longest, steps[i].at - steps[i - 1].at);
            longest = std::max(longest, took - steps.back().at);
            EXPECT_LE(longest, kAnswerEveryMs) << "the preview did not answer for " << longest << " ms";
            for (const PaintWatch::Paint& step : steps) {
                EXPECT_TRUE(step.waiting) << step.text.toStdString();
                EXPECT_TRUE(step.greyed) << step.text.toStdString();
                EXPECT_TRUE(step.text.endsWith(QStringLiteral("页，共 ") + QString::number(sheets) + QStringLiteral(" 页")))
                    << step.text.toStdString();
            }
            // After the walk: the cursor and the preview back, the last sheet shown.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(preview->isEnabled());
            EXPECT_EQ(p.Label1.Caption(), "共" + std::to_string(sheets) + "页 第" + std::to_string(sheets) + "页");
            walked = true;
            QTest::mouseClick(qftest::ButtonNamed(preview, QStringLiteral("关闭")), Qt::LeftButton);
        });
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("预览")), Qt::LeftButton);
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("关闭")), Qt::LeftButton);
    });
    QTest::keyClick(Window(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return walked && qftest::WindowNamed("frmdywj") == nullptr; }, 120000))
        << "walked " << walked << ", frmdywj " << qftest::WindowNamed("frmdywj");
}

}  // namespace fee_print_walk_screen_test
