// The norm adjustment dialog on the desktop binding, as the estimator uses it on the sample budget:
// a double-click on the name of the pavement norm 2001001 opens it, a thickness is typed into its
// box, 计算 and 确定 are pressed on the real buttons. With QF_SCREENSHOT_DIR set it leaves
// norm_adjustment_fees.png (tab 其他信息 after 计算), norm_adjustment_results.png (tab 调整结果),
// norm_adjustment_combination.png (tab 定额组合 with the increment norm) and
// norm_adjustment_sheet.png (the sheet with the adjusted row); by 定额调整 on the culvert norm
// 4104006, norm_adjustment_mixes.png (tab 砼、砂浆配合比, shown first for a budget norm with mixes) and
// norm_adjustment_quantities.png (tab 工料机调整).
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "norms/frmdetz.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "sample_budget_on_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::SaveScreenshot;
using qftest::WaitUntil;

class AdjustmentOnSampleBudget : public normsqt::SampleBudgetOnScreen {};

QPushButton* Button(QWidget* window, const QString& caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisible()) return button;
    return nullptr;
}

void ShowTab(qtui::FormWindow* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    QCoreApplication::processEvents();
}

void UseTheDialog(qtui::FormWindow* window, norms::frmdetz& w) {
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    QLineEdit* thickness = nullptr;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->toolTip() == QStringLiteral("输入厚度")) thickness = edit;
    ASSERT_NE(thickness, nullptr);
    QTest::keyClicks(thickness, QStringLiteral("18"));
    EXPECT_EQ(w.Text23.Text(), "18");
    ShowTab(window, norms::kTabFees);
    ASSERT_EQ(w.SSTab1.Tab(), norms::kTabFees);
    ASSERT_NE(Button(window, QStringLiteral("计算")), nullptr);
    QTest::mouseClick(Button(window, QStringLiteral("计算")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(w.Text22.Text().find("基价          (元)＝ 14468"), std::string::npos) << w.Text22.Text();
    SaveScreenshot("norm_adjustment_fees.png", window);
    ShowTab(window, norms::kTabResults);
    EXPECT_EQ(w.SSTab1.Tab(), norms::kTabResults);
    SaveScreenshot("norm_adjustment_results.png", window);
    ShowTab(window, norms::kTabCombination);
    EXPECT_EQ(w.Text2.Text(), "2001002");
    EXPECT_EQ(w.Text3.Text(), "-2");
    SaveScreenshot("norm_adjustment_combination.png", window);
    ASSERT_NE(Button(window, QStringLiteral("确定")), nullptr);
    QTest::mouseClick(Button(window, QStringLiteral("确定")), Qt::LeftButton);
}

TEST_F(AdjustmentOnSampleBudget, AThicknessTypedComputedAndConfirmed) {
    norms::BindNormAdjustment(app, norms::BindNormCatalogue(app));
    const int row = sheet.FindRow("2001001", 1, core::NormNo);
    ASSERT_GT(row, 0);
    QTableView* body = nullptr;
    for (QTableView* view : qt.FindWindow(main)->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
    ASSERT_NE(body, nullptr);

    bool used = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = qftest::WindowNamed("frmdetz");
        ASSERT_NE(window, nullptr);
        auto& w = static_cast<norms::frmdetz&>(*window->Form());
        UseTheDialog(window, w);
        used = true;
        if (w.Visible()) w.Command2.UserClicked();  // after a failed step: never leave it open
    });
    sheet.ShowCell(row, core::RowName);
    QCoreApplication::processEvents();
    const QPoint cell = body->visualRect(body->model()->index(row, core::RowName)).center();
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmdetz") == nullptr; }));
    EXPECT_EQ(sheet.Text(row, core::RowName), "  碎石垫层 压实厚度18cm");
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "4");
    EXPECT_EQ(sheet.Text(row, core::AdjustNote), "组[+2001002×-2],量");
    EXPECT_EQ(sheet.Text(row, core::CombinationRecord), "2001002,-2,,,,");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    QCoreApplication::processEvents();
    SaveScreenshot("norm_adjustment_sheet.png", qt.FindWindow(main));
    main.Hide();
}

TEST_F(AdjustmentOnSampleBudget, TheMenuOpensAMixNormOnItsMixes) {
    norms::BindNormAdjustment(app, norms::BindNormCatalogue(app));
    const int row = sheet.FindRow("4104006", 1, core::NormNo);
    ASSERT_GT(row, 0);
    sheet.Select(row, core::RowName);
    bool shot = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = qftest::WindowNamed("frmdetz");
        ASSERT_NE(window, nullptr);
        auto& w = static_cast<norms::frmdetz&>(*window->Form());
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabMixes);
        SaveScreenshot("norm_adjustment_mixes.png", window);
        ShowTab(window, norms::kTabQuantities);
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabQuantities);
        SaveScreenshot("norm_adjustment_quantities.png", window);
        shot = true;
        QTest::mouseClick(Button(window, QStringLiteral("取消")), Qt::LeftButton);
        if (w.Visible()) w.Command2.UserClicked();
    });
    app.Commands().Run(core::Command::cddetz_Click);
    ASSERT_TRUE(WaitUntil([&] { return shot && qftest::WindowNamed("frmdetz") == nullptr; }));
    EXPECT_EQ(state.display.AdjustDialogTab, norms::kTabQuantities);
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "");
    main.Hide();
}

}  // namespace
