// The norm adjustment dialog on the desktop binding, as the estimator uses it on the sample budget:
// a double-click on the name of the pavement norm 2001001 opens it, a thickness is typed into its
// box, 计算 and 确定 are pressed on the real buttons. With QF_SCREENSHOT_DIR set it leaves
// norm_adjustment_fees.png (tab 其他信息 after 计算), norm_adjustment_results.png (tab 调整结果),
// norm_adjustment_combination.png (tab 定额组合 with the increment norm) and
// norm_adjustment_sheet.png (the sheet with the adjusted row); by 定额调整 on the culvert norm
// 4104006, norm_adjustment_mixes.png (tab 砼、砂浆配合比, shown first for a budget norm with mixes) and
// norm_adjustment_quantities.png (tab 工料机调整); by a resource added with 增加 on the same norm,
// norm_adjustment_added.png (its quantity typed as =2*1.5), norm_adjustment_mix_exchanged.png,
// machine_composition.png (the composition dialog of the added machine) and
// norm_adjustment_supplementary.png (tab 调整结果 after 补充).
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "norms/frmdetz.h"
#include "norms/frmphbzc.h"
#include "base/text_file.h"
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

using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

// Each test starts from a fresh sample budget set up by the base fixture and follows one pattern:
// a handler is registered with WhenShown, the dialog is opened by mouse or menu, the handler works
// through it and closes it, and the test then reads the sheet, the state or the norm files. The
// handler's flag and the window's disappearance are awaited together, so a dialog that never
// opened can't pass for one already closed.
class AdjustmentOnSampleBudget : public normsqt::SampleBudgetOnScreen {};

// The visible body of the dialog's grid on the current tab.
QTableView* VisibleBody(QWidget* window) {
    // The name body alone does not tell the grids apart, so visibility picks the one on the tab in
    // front. The result is null when no such grid is showing.
    for (QTableView* view : window->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
    return nullptr;
}

// Looks a resource up by its code in column 0. The search starts at row 1, which leaves 0 free to
// mean not found; a caller that skips that check reads row 0 instead.
int RowOf(const ui::Grid& g, const std::string& code) {
    for (int r = 1; r < g.Rows(); ++r)
        if (g.Text(r, 0) == code) return r;
    return 0;
}

// Switches tabs by a real click in the middle of the tab's rectangle, then runs pending events so
// the page has changed before widgets are looked up on it. A failed ASSERT ends only this helper,
// and the caller goes on.
void ShowTab(qtui::FormWindow* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    QCoreApplication::processEvents();
}

// Each step feeds the next: the thickness typed on the first tab gives the price after 计算 and the
// increment norm on the combination tab. ASSERT returns only from this function, so the caller
// still has to close the dialog.
void UseTheDialog(qtui::FormWindow* window, norms::frmdetz& w) {
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    QLineEdit* thickness = nullptr;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->toolTip() == QStringLiteral("输入厚度")) thickness = edit;
    ASSERT_NE(thickness, nullptr);
    // The keys go to the edit widget itself; Text23 reading 18 shows that the typing reached the
    // form's own control.
    QTest::keyClicks(thickness, QStringLiteral("18"));
    EXPECT_EQ(w.Text23.Text(), "18");
    ShowTab(window, norms::kTabFees);
    ASSERT_EQ(w.SSTab1.Tab(), norms::kTabFees);
    ASSERT_NE(ButtonNamed(window, QStringLiteral("计算")), nullptr);
    QTest::mouseClick(ButtonNamed(window, QStringLiteral("计算")), Qt::LeftButton);
    QCoreApplication::processEvents();
    // A substring match: the spaces and the full-width equals sign have to agree exactly, while
    // digits after 14468, such as decimals, are let through.
    EXPECT_NE(w.Text22.Text().find("基价          (元)＝ 14468"), std::string::npos) << w.Text22.Text();
    SaveScreenshot("norm_adjustment_fees.png", window);
    ShowTab(window, norms::kTabResults);
    EXPECT_EQ(w.SSTab1.Tab(), norms::kTabResults);
    SaveScreenshot("norm_adjustment_results.png", window);
    ShowTab(window, norms::kTabCombination);
    // Nothing is typed on this tab: the thickness of 18 alone has put in norm 2001002 with
    // coefficient -2.
    EXPECT_EQ(w.Text2.Text(), "2001002");
    EXPECT_EQ(w.Text3.Text(), "-2");
    SaveScreenshot("norm_adjustment_combination.png", window);
    ASSERT_NE(ButtonNamed(window, QStringLiteral("确定")), nullptr);
    QTest::mouseClick(ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
}

TEST_F(AdjustmentOnSampleBudget, AThicknessTypedComputedAndConfirmed) {
    // SetUp has already bound the catalogue; it is bound again here because BindNormAdjustment
    // takes the result of that call.
    norms::BindNormAdjustment(app, norms::BindNormCatalogue(app));
    const int row = sheet.FindRow("2001001", 1, core::NormNo);
    ASSERT_GT(row, 0);
    QTableView* body = nullptr;
    for (QTableView* view : qt.FindWindow(main)->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
    ASSERT_NE(body, nullptr);

    bool used = false;
    // Has to be registered before the double-click that opens the dialog. It captures locals by
    // reference, so the wait below must outlast it.
    qftest::WhenShown("frmdetz", [&](qtui::FormWindow* window) {
        auto& w = static_cast<norms::frmdetz&>(*window->Form());
        UseTheDialog(window, w);
        // Set even when UseTheDialog gave up early: it means the handler got this far, not that
        // the steps passed.
        used = true;
        if (w.Visible()) w.Command2.UserClicked();  // after a failed step: never leave it open
    });
    // The cell is scrolled into view and the events run first, because visualRect gives a position
    // outside the viewport for a cell that is scrolled away.
    sheet.ShowCell(row, core::RowName);
    QCoreApplication::processEvents();
    const QPoint cell = body->visualRect(body->model()->index(row, core::RowName)).center();
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmdetz") == nullptr; }))
        << "used " << used << ", frmdetz " << qftest::WindowNamed("frmdetz");
    EXPECT_EQ(sheet.Text(row, core::RowName), "  碎石垫层 压实厚度18cm");
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "4");
    EXPECT_EQ(sheet.Text(row, core::AdjustNote), "组[+2001002×-2],量");
    // Six comma-separated fields, read as three pairs of norm and coefficient: 2001002 with -2
    // fills the first pair and the other two stay empty.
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
    qftest::WhenShown("frmdetz", [&](qtui::FormWindow* window) {
        auto& w = static_cast<norms::frmdetz&>(*window->Form());
        // No tab has been clicked yet, so this is the dialog's own choice for a norm with mixes.
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabMixes);
        SaveScreenshot("norm_adjustment_mixes.png", window);
        ShowTab(window, norms::kTabQuantities);
        EXPECT_EQ(w.SSTab1.Tab(), norms::kTabQuantities);
        SaveScreenshot("norm_adjustment_quantities.png", window);
        shot = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("取消")), Qt::LeftButton);
        if (w.Visible()) w.Command2.UserClicked();
    });
    ASSERT_NO_FATAL_FAILURE(TriggerMenu(QStringLiteral("定额调整")));
    ASSERT_TRUE(WaitUntil([&] { return shot && qftest::WindowNamed("frmdetz") == nullptr; }))
        << "shot " << shot << ", frmdetz " << qftest::WindowNamed("frmdetz");
    // The tab last shown is remembered even though the dialog was cancelled, while the row's
    // adjustment state stays empty.
    EXPECT_EQ(state.display.AdjustDialogTab, norms::kTabQuantities);
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "");
    main.Hide();
}

TEST_F(AdjustmentOnSampleBudget, AnAddedMachineTypedComposedAndSavedAsASupplementaryNorm) {
    norms::BindNormAdjustment(app, norms::BindNormCatalogue(app));
    norms::BindMachineComposition(app);
    // Prices of resources 3 and 265, which the machine's composition uses; they have to be set
    // before the composition dialog adds up its total.
    state.prices.BudgetPrice(3) = 49.2;
    state.prices.BudgetPrice(265) = 4.9;
    const int row = sheet.FindRow("4104006", 1, core::NormNo);
    ASSERT_GT(row, 0);
    sheet.Select(row, core::RowName);
    const std::string before = sheet.Text(row, core::NormDataRecord);
    bool used = false;
    qftest::WhenShown("frmdetz", [&](qtui::FormWindow* window) {
        auto& w = static_cast<norms::frmdetz&>(*window->Form());
        ShowTab(window, norms::kTabQuantities);
        ASSERT_NE(ButtonNamed(window, QStringLiteral("增加")), nullptr);
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("增加")), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.Combo1.Visible());
        int item = -1;
        // rfind at position 0 is a starts-with test, and the comma in the prefix keeps a longer
        // code such as 4011 from matching. The index stays -1 when nothing matches.
        for (int i = 0; i < w.Combo1.ListCount(); ++i)
            if (w.Combo1.List(i).rfind("401,", 0) == 0) item = i;
        ASSERT_GE(item, 0);
        w.Combo1.UserSelected(item);
        QCoreApplication::processEvents();
        ui::Grid& q = w.VSFlexGrid1;
        const int r = RowOf(q, "401");
        ASSERT_GT(r, 0);
        QTableView* body = VisibleBody(window);
        ASSERT_NE(body, nullptr);
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(r, 4)).center());
        // F2 opens the cell's editor, which then holds the keyboard focus; that is how the next
        // lines get hold of it. Return commits the text.
        QTest::keyClick(body, Qt::Key_F2);
        QCoreApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("=2*1.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(q.Text(r, 4), "3");
        // The typed formula is stored as its value, 2*1.5 = 3, and has to arrive in both grids.
        EXPECT_EQ(w.VSFlexGrid5.Text(RowOf(w.VSFlexGrid5, "401"), norms::kResReplacement), "3");
        SaveScreenshot("norm_adjustment_added.png", window);
        // The composition of the added machine, from a double-click on its norm quantity.
        bool composed = false;
        // A second handler nested in the first: the composition dialog opens over the adjustment
        // dialog, which stays open until the outer handler closes it.
        qftest::WhenShown("frmphbzc", [&](qtui::FormWindow* dialog) {
            auto& c = static_cast<norms::frmphbzc&>(*dialog->Form());
            // The total follows from the record checked below: 263.15 + 2 × 49.2 + 60.48 × 4.9 =
            // 263.15 + 98.4 + 296.352 = 657.902.
            EXPECT_EQ(c.Label7.Caption(), "合计=657.902元");
            SaveScreenshot("machine_composition.png", dialog);
            composed = true;
            QTest::mouseClick(ButtonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
            if (c.Visible()) c.UnloadForm();
        });
        QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(r, 3)).center());
        ASSERT_TRUE(WaitUntil([&] { return composed && qftest::WindowNamed("frmphbzc") == nullptr; }))
            << "composed " << composed << ", frmphbzc " << qftest::WindowNamed("frmphbzc");
        EXPECT_EQ(state.prices.MachineComposition(1), "401,263.15,3,2,265,60.48");
        // A mix exchanged.
        ShowTab(window, norms::kTabMixes);
        for (int i = 0; i < w.Combo3.ListCount(); ++i)
            if (w.Combo3.List(i).rfind("105,", 0) == 0) item = i;
        w.Combo3.UserSelected(item);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.VSFlexGrid2.Text(1, 3), "105");
        SaveScreenshot("norm_adjustment_mix_exchanged.png", window);
        // Saved as a supplementary norm.
        ShowTab(window, norms::kTabResults);
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("补充")), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Command17.Caption(), "补充√");
        SaveScreenshot("norm_adjustment_supplementary.png", window);
        // Reached only when no ASSERT above has left the handler, so a fatal failure in it also
        // makes the wait below fail.
        used = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("取消")), Qt::LeftButton);
        if (w.Visible()) w.Command2.UserClicked();
    });
    ASSERT_NO_FATAL_FAILURE(TriggerMenu(QStringLiteral("定额调整")));
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmdetz") == nullptr; }))
        << "used " << used << ", frmdetz " << qftest::WindowNamed("frmdetz");
    // The saved norm is expected as the last line of the list file, and its resources as the last
    // line of the record file. 取消 does not take them back, since both are read after the dialog
    // has closed.
    const std::vector<std::string> lines =
        base::ReadTextLines(app.ProgramFolder().NormDatabase() / "bchde" / "bcdemc.dpp");
    EXPECT_EQ(lines.back(), "4001006,涵管基础 C20,10,m3");
    const std::string record =
        base::ReadTextLines(app.ProgramFolder().NormDatabase() / "bchde" / "bcdesj.dpp").back();
    // The added machine with its typed quantity 3; the commas on both sides keep 401 from matching
    // inside a longer number.
    EXPECT_NE(record.find(",401,3,"), std::string::npos) << record;
    EXPECT_NE(record.find(",105,10.2,-1"), std::string::npos) << record;
    EXPECT_EQ(sheet.Text(row, core::NormDataRecord), before) << "the row is not changed";
    main.Hide();
}

}  // namespace
