// The standard section picker on the desktop binding (offscreen), used as a user would: on a new
// budget a double-click on the 第一部分 row opens 工程概、预算项目表, two headings are ticked, the
// ticked ones collected with their parents and 确定 clicked; then, in the tree form, the picker
// opened on the 第一部分 node inserts two headings as nodes after it. With QF_SCREENSHOT_DIR set,
// the test leaves section_picker.png, section_picker_sheet.png and section_picker_tree.png there.
#include <gtest/gtest.h>

#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "project/frmgczy.h"
#include "project/frmxmjm.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/tree_form.h"
#include "support/memory_settings.h"
#include "project_setup_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/tree_view.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using qftest::ButtonNamed;
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

ui::TreeNode* NodeOf(const ui::TreeView& tree, const std::string& code) {
    for (ui::TreeNode* node : tree.Nodes())
        if (node->Text().rfind(code + ",", 0) == 0) return node;
    return nullptr;
}

// The drawn item of the node in the window's tree.
QTreeWidgetItem* ItemOf(qtui::FormWindow* window, ui::TreeView& tree, const ui::TreeNode& node) {
    qtui::ControlBinding* binding = window->BindingOf(tree);
    auto* view = binding != nullptr ? qobject_cast<QTreeWidget*>(binding->Widget()) : nullptr;
    if (view == nullptr) return nullptr;
    const QList<QTreeWidgetItem*> found =
        view->findItems(QString::fromStdString(node.Text()), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// A click on the node's check box, as the mouse gives it.
void ClickBox(qtui::FormWindow* window, ui::TreeView& tree, const ui::TreeNode& node) {
    QTreeWidgetItem* item = ItemOf(window, tree, node);
    ASSERT_NE(item, nullptr) << node.Text();
    QTreeWidget* view = item->treeWidget();
    view->scrollToItem(item);
    const QRect drawn = view->visualItemRect(item);
    const int box = view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(drawn.left() + box / 2 + 2, drawn.center().y()));
}

// A double-click on the sheet's cell, as the mouse gives it.
void DblClickCell(qtui::FormWindow* mainWindow, ui::Grid& sheet, int row, int col) {
    QTableView* body = nullptr;
    for (QTableView* view : mainWindow->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
    ASSERT_NE(body, nullptr);
    sheet.ShowCell(row, col);
    QCoreApplication::processEvents();
    const QPoint cell = body->visualRect(body->model()->index(row, col)).center();
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell);
}

// The new budget of the screen tests, its route length and first price set.
void NewBudget(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    state.identity.NewProjectKind = core::Budget;
    core::Xjzjxm(app);
    state.properties.RoadClass = "二级公路";
    state.properties.MaintenanceMonths = 6;
    state.properties.RouteLength = 2.7;
    state.prices.BudgetPrice(1) = 20;
}

using SectionPickerOnScreen = projectqt::ProjectSetupScreen;

// Three boxes clicked show three ticks, and the arrow key collects those three; a second click
// takes a tick away again on the screen.
TEST_F(SectionPickerOnScreen, ClickedBoxesShowTheirTicksAndTheArrowCollectsThem) {
    NewBudget(app);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    bool seen = false;
    qftest::WhenShown("frmxmjm", [&](qtui::FormWindow* window) {
        auto& form = static_cast<project::frmxmjm&>(*window->Form());
        const char* codes[] = {"1020000", "1030000", "1040000"};
        for (const char* code : codes) {
            ui::TreeNode* node = NodeOf(form.TreeView1, code);
            ASSERT_NE(node, nullptr) << code;
            ClickBox(window, form.TreeView1, *node);
        }
        QCoreApplication::processEvents();
        for (const char* code : codes) {
            SCOPED_TRACE(code);
            EXPECT_TRUE(NodeOf(form.TreeView1, code)->Checked());
            EXPECT_EQ(ItemOf(window, form.TreeView1, *NodeOf(form.TreeView1, code))->checkState(0), Qt::Checked);
        }
        SaveScreenshot("section_picker_ticks.png", window);
        Click(form.Command3);
        QCoreApplication::processEvents();
        ASSERT_EQ(form.List2.ListCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(form.List2.List(i).substr(0, 7), codes[i]);
        // A second click on a box unticks it, there and on the screen.
        ui::TreeNode& third = *NodeOf(form.TreeView1, codes[2]);
        ClickBox(window, form.TreeView1, third);
        QCoreApplication::processEvents();
        EXPECT_FALSE(third.Checked());
        EXPECT_EQ(ItemOf(window, form.TreeView1, third)->checkState(0), Qt::Unchecked);
        seen = true;
        QPushButton* cancel = ButtonNamed(window, QStringLiteral("取消"));
        if (cancel != nullptr) QTest::mouseClick(cancel, Qt::LeftButton);
        else form.Hide();
    });
    DblClickCell(qt.FindWindow(main), sheet, 1, core::RowName);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmxmjm"), nullptr);
}

TEST_F(SectionPickerOnScreen, PickAndInsertInTheGridThenInTheTreeForm) {
    NewBudget(app);
    ASSERT_NO_FATAL_FAILURE(ShowMain());

    bool seen = false;
    qftest::WhenShown("frmxmjm", [&](qtui::FormWindow* window) {
        auto& form = static_cast<project::frmxmjm&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("工程概、预算项目表"));
        NodeOf(form.TreeView1, "1010000")->SetExpanded(true);
        NodeOf(form.TreeView1, "1010100")->SetExpanded(true);
        QCoreApplication::processEvents();
        for (const char* code : {"1010101", "1080000"}) ClickBox(window, form.TreeView1, *NodeOf(form.TreeView1, code));
        Click(form.Command3);
        QCoreApplication::processEvents();
        SaveScreenshot("section_picker.png", window);
        EXPECT_EQ(form.List2.ListCount(), 4);
        QPushButton* confirm = ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    DblClickCell(qt.FindWindow(main), sheet, 1, core::RowName);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmxmjm"), nullptr);
    EXPECT_EQ(sheet.Text(2, core::Level1No), "一");
    EXPECT_EQ(sheet.Text(5, core::RowName), "公路交工前养护费");
    EXPECT_EQ(sheet.Text(5, core::ConstructionCost), "9720");
    QCoreApplication::processEvents();
    SaveScreenshot("section_picker_sheet.png", qt.FindWindow(main));

    app.Commands().Run(core::Command::cdszbghh_Click);
    ASSERT_TRUE(main.TreeView4.Visible());
    ui::TreeNode& roads = main.TreeView4.Node(sheet::TreeNodeKey(sheet, 2));
    main.TreeView4.UserClickNode(&roads);
    ASSERT_EQ(sheet.Row(), 2);
    seen = false;
    qftest::WhenShown("frmxmjm", [&](qtui::FormWindow* window) {
        auto& form = static_cast<project::frmxmjm&>(*window->Form());
        form.TreeView1.UserDblClickNode(NodeOf(form.TreeView1, "1020000"));
        form.TreeView1.UserDblClickNode(NodeOf(form.TreeView1, "1030000"));
        QCoreApplication::processEvents();
        QPushButton* confirm = ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::frmxmjm);
    ASSERT_TRUE(seen);
    const ui::TreeNode* first = roads.Next();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "二 路基工程");
    ASSERT_NE(first->Next(), nullptr);
    EXPECT_EQ(first->Next()->Text(), "三 路面工程");
    EXPECT_EQ(app.State().handOver.TreeBatchActive, 0);
    QCoreApplication::processEvents();
    SaveScreenshot("section_picker_tree.png", qt.FindWindow(main));
}

}  // namespace
