// The norm combination window on the desktop binding, as the estimator uses it: the sample budget
// with a combined row saved and opened again, 定额组合 chosen from the menu, a coefficient typed
// into its box, 组合 and 确定 pressed on the real buttons. With QF_SCREENSHOT_DIR set it leaves
// norm_combination.png (the tab of the norms) and norm_combination_result.png (the result grid).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/commands.h"
#include "core/project_file.h"
#include "norms/frmdezh.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "sample_budget_on_screen.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

// The single test writes a combined row into the sheet, takes it through a save and a reopening,
// and changes one coefficient in the window. What it then reads from the sheet shows that the
// window rebuilt the combination from the stored record and wrote back the new one.
class CombinationOnSampleBudget : public normsqt::SampleBudgetOnScreen {};

// A failed ASSERT leaves only this function, so the caller closes the window if it is still open.
void UseTheWindow(qtui::FormWindow* window, norms::frmdezh& w) {
    EXPECT_EQ(w.Text3.Text(), "-2");
    QLineEdit* coefficient = nullptr;
    // The box is recognised by its present text, so it has to be found before anything is typed.
    // The row's other coefficient is 2, which does not match.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->text() == QStringLiteral("-2")) coefficient = edit;
    ASSERT_NE(coefficient, nullptr);
    // With the old text selected, typing replaces it; otherwise -1 would be added to the -2
    // already there.
    coefficient->selectAll();
    QTest::keyClicks(coefficient, QStringLiteral("-1"));
    EXPECT_EQ(w.Text3.Text(), "-1");
    ASSERT_NE(ButtonNamed(window, QStringLiteral("确定")), nullptr);
    // 确定 stays disabled until 组合 has worked out the result, so the order of these two clicks
    // matters.
    EXPECT_FALSE(ButtonNamed(window, QStringLiteral("确定"))->isEnabled());
    QTest::mouseClick(ButtonNamed(window, QStringLiteral("组合")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ButtonNamed(window, QStringLiteral("确定"))->isEnabled());
    SaveScreenshot("norm_combination.png", window);
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    SaveScreenshot("norm_combination_result.png", window);
    QTest::mouseClick(ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
}

TEST_F(CombinationOnSampleBudget, ACoefficientChangedCombinedAndConfirmed) {
    norms::BindNormCombination(app, norms::BindNormCatalogue(app));
    // The row combined as 2028004×2 and 2028006×-2, saved and opened again.
    int row = sheet.FindRow("2028003", 1, core::NormNo);
    ASSERT_GT(row, 0);
    // These four cells describe one combination and have to agree, because the window starts from
    // them after the reopening.
    sheet.SetText(row, core::AdjustState, "1");
    sheet.SetText(row, core::AdjustNote, "组[+2028004×2 2028006×-2]");
    sheet.SetText(row, core::CombinationRecord, "2028004,2,2028006,-2,,");
    sheet.SetText(row, core::NormDataRecord,
                  "1,104.8,32,0.05,183,4.2,243,85.272,260,0.11,268,63.8,285,80.784,321,184.008,391,179.994,540,0.58,"
                  "655,-7.04,998,46.2,999,48704,130,130,224.4");
    const std::filesystem::path file = folder.Path() / "项目文件夹" / "组合.ggy";
    state.identity.ProjectFilePath = file.string();
    core::Subbcwjsj(app, file);
    ASSERT_EQ(qftest::OpenProjectFile(app, file), core::ReadOutcome::Completed);
    // Looked up again because the sheet has been read anew from the file.
    row = sheet.FindRow("2028003", 1, core::NormNo);
    ASSERT_GT(row, 0);
    sheet.Select(row, core::RowName);
    sheet.ShowCell(row, core::RowName);

    QAction* menu = nullptr;
    for (QAction* action : qt.FindWindow(main)->findChildren<QAction*>())
        if (action->text() == QStringLiteral("定额组合")) menu = action;
    ASSERT_NE(menu, nullptr);
    // Triggering a disabled action does nothing, so without this check the failure would show only
    // as a wait that runs out.
    ASSERT_TRUE(menu->isEnabled());

    bool shot = false;
    qftest::WhenShown("frmdezh", [&](qtui::FormWindow* window) {
        auto& w = static_cast<norms::frmdezh&>(*window->Form());
        UseTheWindow(window, w);
        shot = true;
        if (w.Visible()) w.Command2.UserClicked();  // after a failed step: never leave it open
    });
    menu->trigger();
    ASSERT_TRUE(WaitUntil([&] { return shot && qftest::WindowNamed("frmdezh") == nullptr; }))
        << "shot " << shot << ", frmdezh " << qftest::WindowNamed("frmdezh");
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "1");
    EXPECT_EQ(sheet.Text(row, core::AdjustNote), "组[+2028004×2 2028006×-1]");
    EXPECT_EQ(sheet.Text(row, core::CombinationRecord), "2028004,2,2028006,-1,,");
    // Resource 655 scales with the coefficient of 2028006: -7.04 at -2 is 3.52 per unit, hence
    // -3.52 at -1. The figure after 999 rises from 48704 to 51181, as 2477 less is deducted.
    EXPECT_NE(sheet.Text(row, core::NormDataRecord).find("655,-3.52,998,46.2,999,51181"), std::string::npos)
        << sheet.Text(row, core::NormDataRecord);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    main.Hide();
}

}  // namespace
