// The norm substitution dialog on the desktop binding, as the estimator uses it on the sample
// budget: 定额抽换 on the combined pavement norm 2028003 opens it; a machine factor is typed into its
// box, the mix is exchanged with the keyboard in 调整配合比, a price is typed into the price grid and
// 确定 is pressed on the real button. With QF_SCREENSHOT_DIR set it leaves substitution_quantities.png,
// substitution_mixes.png, substitution_soil.png and substitution_prices.png, one for each tab.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "norms/frmdechh.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "sample_budget_on_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

class SubstitutionOnSampleBudget : public normsqt::SampleBudgetOnScreen {};

void ShowTab(qtui::FormWindow* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    QCoreApplication::processEvents();
}

// The visible widget of a kind that stands furthest right, or lowest.
template <typename W>
W* Furthest(QWidget* window, bool lowest) {
    W* found = nullptr;
    for (W* w : window->findChildren<W*>()) {
        if (!w->isVisible()) continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        if (!found) {
            found = w;
            continue;
        }
        const QPoint best = found->mapTo(window, QPoint(0, 0));
        if (lowest ? at.y() > best.y() : at.x() > best.x()) found = w;
    }
    return found;
}

QTableView* VisibleBody(QWidget* window) {
    for (QTableView* view : window->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
    return nullptr;
}

void UseTheDialog(qtui::FormWindow* window, norms::frmdechh& w) {
    ShowTab(window, norms::kSubTabQuantities);
    QLineEdit* machines = Furthest<QLineEdit>(window, false);
    ASSERT_NE(machines, nullptr);
    QTest::keyClicks(machines, QStringLiteral("1.1"));
    EXPECT_EQ(w.Text3.Text(), "1.1");
    SaveScreenshot("substitution_quantities.png", window);

    ShowTab(window, norms::kSubTabMixes);
    QComboBox* adjusted = Furthest<QComboBox>(window, true);
    ASSERT_NE(adjusted, nullptr);
    adjusted->setFocus();
    QTest::keyClick(adjusted, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_NE(w.VSFlexGrid2.Text(1, 1), w.VSFlexGrid2.Text(1, 0)) << "the mix is exchanged";
    SaveScreenshot("substitution_mixes.png", window);

    ShowTab(window, norms::kSubTabSoil);
    SaveScreenshot("substitution_soil.png", window);

    ShowTab(window, norms::kSubTabPrices);
    QTableView* prices = VisibleBody(window);
    ASSERT_NE(prices, nullptr);
    QTest::mouseClick(prices->viewport(), Qt::LeftButton, {}, prices->visualRect(prices->model()->index(1, 5)).center());
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);  // starts the cell's editor
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.VSFlexGrid4.Text(1, 5), "70");
    SaveScreenshot("substitution_prices.png", window);
    ASSERT_NE(ButtonNamed(window, QStringLiteral("确定")), nullptr);
    QTest::mouseClick(ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
}

TEST_F(SubstitutionOnSampleBudget, AFactorAMixAndAPriceConfirmedOnACombinedNorm) {
    norms::BindNormSubstitution(app);
    const int row = sheet.FindRow("2028003", 1, core::NormNo);
    ASSERT_GT(row, 0);
    sheet.SetText(row, core::AdjustState, "1");
    sheet.SetText(row, core::CombinationRecord, "2028004,2,2028006,-2,,");
    sheet.SetText(row, core::NormDataRecord,
                  "1,104.8,32,0.05,183,4.2,243,85.272,260,0.11,268,63.8,285,80.784,321,184.008,391,179.994,540,0.58,"
                  "655,-7.04,998,46.2,999,48704,130,130,224.4");
    sheet.Select(row, core::RowName);
    bool used = false;
    qftest::WhenShown("frmdechh", [&](qtui::FormWindow* window) {
        auto& w = static_cast<norms::frmdechh&>(*window->Form());
        UseTheDialog(window, w);
        used = true;
        if (w.Visible()) w.Command7.UserClicked();  // after a failed step: never leave it open
    });
    ASSERT_NO_FATAL_FAILURE(TriggerMenu(QStringLiteral("定额抽换")));
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmdechh") == nullptr; }))
        << "used " << used << ", frmdechh " << qftest::WindowNamed("frmdechh");
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "4");
    EXPECT_TRUE(sheet.Text(row, core::AdjustNote).starts_with("组[+2028004×2 2028006×-2],量,配[C130→C"))
        << sheet.Text(row, core::AdjustNote);
    EXPECT_TRUE(sheet.Text(row, core::AdjustNote).ends_with("],机×1.1,价")) << sheet.Text(row, core::AdjustNote);
    EXPECT_EQ(sheet.Text(row, core::SubstitutionRecord), "0,0,1.1, 0, 0");
    EXPECT_EQ(sheet.Text(row, core::PriceRecord), "1,70,");
    EXPECT_EQ(state.display.SubstitutionDialogTab, norms::kSubTabPrices);
    main.Hide();
}

}  // namespace
