// The two other-cost windows on the desktop binding (offscreen), on the sample budget as the user
// opens it: 预备费 selected, the key 费用 opens the tool window beside the sheet, 修正概算4% chosen
// and 确定 pressed, F5 computes; then 其它费用设置 opens the tree window with the node of 预备费
// ticked, and a click on it shows the stored setting. With QF_SCREENSHOT_DIR set, the tests leave
// other_costs_tool.png, other_costs_tree.png and other_costs_tree_brackets.png there.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmdesbffy.h"
#include "fees/frmqtfy.h"
#include "fees/other_cost_record.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

class OtherCostsOnScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        fees::BindFeeRates(app);
        fees::BindOtherCostWindow(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
};

TEST_F(OtherCostsOnScreen, TheReserveFeeSetInTheToolWindowIsTickedInTheTree) {
    const int reserve = fees::SheetRowOfId(app, 29);
    ASSERT_GT(reserve, 0);
    sheet.Select(reserve, core::RowName);
    main.Toolbar1.UserClickButton("费用");
    qtui::FormWindow* tool = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (tool = WindowNamed("frmqtfy")) != nullptr; })) << "no window frmqtfy";
    auto& window = static_cast<fees::frmqtfy&>(*tool->Form());
    EXPECT_EQ(tool->windowTitle().toStdString(), sheet.Text(reserve, core::RowName));
    window.Combo1.UserSelected(window.Combo1.FindItem("修正概算4%"));
    EXPECT_EQ(window.Text1.Text(), "4");
    WaitUntil([] { return false; }, 300);
    SaveScreenshot("other_costs_tool.png", tool);
    QPushButton* confirm = ButtonNamed(tool, QStringLiteral("确定"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(WaitUntil([&] { return WindowNamed("frmqtfy") == nullptr; })) << "frmqtfy " << WindowNamed("frmqtfy");
    EXPECT_EQ(sheet.Text(reserve, core::NormDataRecord), "1,4,1");

    app.Commands().Run(core::Command::gcjs_Click);  // F5
    EXPECT_FALSE(sheet.Text(reserve, core::EstimateAmount).empty());

    bool ticked = false;
    std::string shownRate;
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "message while opening: " << box->text().toStdString();
            box->accept();
            return;
        }
        qtui::FormWindow* found = WindowNamed("frmdesbffy");
        if (found == nullptr) return;
        poll.stop();
        auto& tree = static_cast<fees::frmdesbffy&>(*found->Form());
        EXPECT_EQ(found->windowTitle(), QStringLiteral("第二、三部分费用"));
        EXPECT_NE(found->findChild<QTreeWidget*>(), nullptr);
        ui::TreeNode& node = tree.TreeView1.Node("29_");
        ticked = node.Checked();
        // The user opens the branches down to 预备费 and clicks it.
        node.EnsureVisible();
        tree.TreeView1.Node("11_").SetExpanded(true);
        QTreeWidget* view = found->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> items =
            view->findItems(QString::fromStdString(node.Text()), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        view->scrollToItem(items[0]);
        const QRect place = view->visualItemRect(items[0]);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(place.right() - 20, place.center().y()));
        ASSERT_EQ(tree.TreeView1.SelectedItem(), &node);
        shownRate = tree.Text3.Text();
        QTimer::singleShot(400, [found, &tree] {
            SaveScreenshot("other_costs_tree.png", found);
            // 建设单位管理费 with the own table of 定额建安费国内 on 累进数.
            ui::TreeNode& management = tree.TreeView1.Node("14_");
            management.EnsureVisible();
            tree.TreeView1.SetSelectedItem(&management);
            tree.TreeView1.UserClickNode(&management);
            tree.Option7.UserClicked();
            tree.Combo2.UserSelected(tree.Combo2.FindItem("定额建安费国内"));
            EXPECT_EQ(tree.SSTab1.Tab(), 4);
            QTimer::singleShot(400, [found, &tree] {
                SaveScreenshot("other_costs_tree_brackets.png", found);
                tree.Command1.UserClicked();
            });
        });
    });
    poll.start();
    app.Commands().Run(core::Command::cdqtfysz_Click);  // 定额 / 其它费用设置
    EXPECT_TRUE(ticked);
    EXPECT_EQ(shownRate, "4");
    EXPECT_EQ(WindowNamed("frmdesbffy"), nullptr);
}

}  // namespace
