// Tool tips as a user meets them under a real window manager (openbox, run_under_openbox.sh): the
// pointer moved onto a place of a shown window and left resting there, then the tip read. A text
// cut in its place shows whole; a place whose text is whole shows its control's own tip. Each
// window is opened by its route on the sample budget, maximised as a first start on this screen
// shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <cstdlib>
#include <string>

#include "norms/frmdetz.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "reports/frmdywj.h"
#include "ui/tab_control.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qfroad_routes.h"

namespace tool_tips_test {

using qftest::Settle;
using qftest::WaitUntil;

bool UnderAWindowManager() { return std::getenv("QF_WINDOW_MANAGER") != nullptr; }

// The pointer brought from a little way off onto at (in widget) and left there as a user leaves
// it: the tip the user reads within four seconds ("" when none shows).
std::string TipAfterResting(QWidget* widget, const QPoint& at) {
    QToolTip::hideText();
    WaitUntil([] { return !QToolTip::isVisible(); }, 2000);
    QTest::mouseMove(widget, at + QPoint(0, 3));
    Settle(30);
    QTest::mouseMove(widget, at);
    if (!WaitUntil([] { return QToolTip::isVisible(); }, 4000)) return {};
    return QToolTip::text().trimmed().toStdString();
}

// The tab captioned caption of the window's tabbed panel clicked as the user clicks it.
void ClickTab(qtui::FormWindow* window, const ui::TabControl& panel, const char* caption) {
    qtui::ControlBinding* binding = window->BindingOf(panel);
    ASSERT_NE(binding, nullptr);
    auto* rows = binding->Widget()->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(rows, nullptr);
    int tab = -1;
    for (int t = 0; t < panel.Tabs(); ++t)
        if (panel.TabCaption(t) == caption) tab = t;
    ASSERT_GE(tab, 0) << caption;
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(tab).center());
    Settle(100);
    ASSERT_EQ(panel.Tab(), tab) << caption;
}

// The scrollable cells of a grid of a shown window.
QTableView* BodyOf(qtui::FormWindow* window, const ui::Control& grid) {
    qtui::ControlBinding* binding = window->BindingOf(grid);
    if (binding == nullptr || binding->Widget() == nullptr) return nullptr;
    for (QTableView* view : binding->Widget()->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
    return nullptr;
}

QPoint CellCentre(QTableView* body, int row, int col) {
    return body->visualRect(body->model()->index(row, col)).center();
}

class ToolTips : public qfroadqt::MainWindowScreen {
protected:
    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
        ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy", true));
        ASSERT_TRUE(WaitUntil([&] { return MainWindow()->isMaximized(); }));
        Settle(300);
    }

    // Opens the window named form by the menu path with the sheet's row named row chosen first, and
    // runs script on it (inside its event loop when it is modal), then closes it.
    void OnWindow(const char* path, const char* row, const char* form, const std::function<void(qtui::FormWindow*)>& script) {
        const int r = RowNamed(row);
        ASSERT_GT(r, 0) << row;
        ClickRow(r);
        bool done = false;
        qftest::WhenShown(form, [&](qtui::FormWindow* window) {
            Settle(200);
            script(window);
            ui::Form* shown = window->Form();
            if (shown != nullptr && shown->Loaded() && !shown->UnloadForm()) shown->Hide();
            done = true;
        });
        std::string problem;
        TakeRoute(qfroadqt::Route::Menu, path, row, problem);
        ASSERT_EQ(problem, "");
        ASSERT_TRUE(WaitUntil([&] { return done && qftest::WindowNamed(form) == nullptr; }, 20000)) << form;
    }
};

// The sheet's narrow name column cuts the long norm name: resting on it shows the whole name; a
// name that fits shows no tip.
TEST_F(ToolTips, ACutNameInTheSheetShowsWhole) {
    const int cut = RowNamed("滑模摊铺水泥混凝土路面 厚度20cm 集中拌和");
    ASSERT_GT(cut, 0);
    EXPECT_EQ(TipAfterResting(SheetBody()->viewport(), NameCell(cut)), "滑模摊铺水泥混凝土路面 厚度20cm 集中拌和");
    qftest::SaveScreenPicture("tool_tips_sheet_screen.png");
    const int whole = RowNamed("挖土方");
    ASSERT_GT(whole, 0);
    EXPECT_EQ(TipAfterResting(SheetBody()->viewport(), NameCell(whole)), "");
}

// 定额调整 on 工料机调整: the name column narrowed to leave the quantities in view relies on the tip
// for a machine's whole name; the unit beside it fits and shows the grid's own tip.
TEST_F(ToolTips, TheNormAdjustmentShowsACutNameAndItsGridsTip) {
    OnWindow("定额(&L)/定额调整", "挖掘机挖装普通土", "frmdetz", [&](qtui::FormWindow* window) {
        auto& form = static_cast<norms::frmdetz&>(*window->Form());
        ASSERT_NO_FATAL_FAILURE(ClickTab(window, form.SSTab1, "工料机调整"));
        ui::Grid& grid = form.VSFlexGrid1;
        QTableView* body = BodyOf(window, grid);
        ASSERT_NE(body, nullptr);
        // A machine's name of the norm, far longer than the column's 1000 twips.
        int machine = 0;
        for (int r = grid.FixedRows(); r < grid.Rows() && machine == 0; ++r)
            if (grid.TextMatrix(r, 1).find("挖掘机") != std::string::npos) machine = r;
        ASSERT_GT(machine, 0) << "no excavator among the norm's resources";
        grid.ShowCell(machine, 1);
        Settle(50);
        EXPECT_EQ(TipAfterResting(body->viewport(), CellCentre(body, machine, 1)), grid.TextMatrix(machine, 1));
        qftest::SaveScreenPicture("tool_tips_frmdetz_screen.png");
        EXPECT_EQ(TipAfterResting(body->viewport(), CellCentre(body, machine, 2)), "数量调整列接受表达式");
    });
}

// 工程报表: a cell of the table shown, clicked, then rested on, shows the grid's tip for the table.
TEST_F(ToolTips, AReportGridShowsItsTip) {
    bool looked = false;
    qftest::WhenShown("frmdywj", [&](qtui::FormWindow* window) {
        Settle(300);
        auto& form = static_cast<reports::frmdywj&>(*window->Form());
        ClickTab(window, form.SSTab1, "数据");
        QTableView* body = BodyOf(window, form.VSFlexGrid1);
        EXPECT_NE(body, nullptr);
        if (body != nullptr) {
            const int row = form.VSFlexGrid1.FixedRows();
            const int col = form.VSFlexGrid1.FixedCols();
            QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, CellCentre(body, row, col));
            Settle(100);
            const std::string tip = TipAfterResting(body->viewport(), CellCentre(body, row, col) + QPoint(0, 1));
            EXPECT_TRUE(tip == "不可以编辑本表格" || tip == form.VSFlexGrid1.TextMatrix(row, col)) << tip;
            EXPECT_NE(tip, "");
            qftest::SaveScreenPicture("tool_tips_frmdywj_screen.png");
        }
        looked = true;
        if (!form.UnloadForm()) form.Hide();
    });
    std::string problem;
    TakeRoute(qfroadqt::Route::Menu, "工程(&P)/工程报表", "", problem);
    ASSERT_EQ(problem, "");
    ASSERT_TRUE(WaitUntil([&] { return looked && qftest::WindowNamed("frmdywj") == nullptr; }, 20000));
}

// The side panel's file tree cuts a sample's name at its edge: resting on it shows the name, not
// the tree's own "单击为新建或打开文件", which a place whose name is whole shows.
TEST_F(ToolTips, TheFileTreeShowsACutNameWhole) {
    qtui::ControlBinding* binding = qt.FindWindow(main)->BindingOf(main.TreeView1);
    auto* tree = binding != nullptr ? qobject_cast<QTreeWidget*>(binding->Widget()) : nullptr;
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isVisible());
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("示例独立大桥.ggy"), Qt::MatchFixedString | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    QTreeWidgetItem* item = found.front();
    tree->scrollToItem(item);
    Settle(50);
    const QRect place = tree->visualItemRect(item);
    // On the name's last characters the tree shows (its "…" at the tree's right edge).
    const QPoint onName(std::min(place.right(), tree->viewport()->width()) - 12, place.center().y());
    EXPECT_EQ(TipAfterResting(tree->viewport(), onName), "示例独立大桥.ggy");
    qftest::SaveScreenPicture("tool_tips_file_tree_screen.png");
}

}  // namespace tool_tips_test
