// Tables 01-1 and 02-1 on the desktop binding, as a user links the independent bridge to the road:
// the sample budget open and computed, 01-1 chosen, on the tab 汇总表 "打开" answered with the sample
// bridge, "添加到汇总表" pressed; then 02-1 the same way. With QF_SCREENSHOT_DIR set, the test leaves
// report_linked_frame.png, report_011_linked.png and report_021_linked.png there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "reports/frmdywj.h"
#include "reports/linked_sections.h"
#include "report_window_on_screen.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

namespace {

using reportsqt::Settle;

using qftest::AnswerFileDialog;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

QAbstractButton* Button(QWidget* root, const char* caption) {
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == QString::fromUtf8(caption)) return button;
    return nullptr;
}

class LinkedSectionsOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::Budget, Sample("示例预算.ggy"));
    }

    // The user picks the title from the chooser, opens the bridge on the tab 汇总表 and adds it.
    void LinkTheBridge(reports::frmdywj& w, QWidget* shown, const char* title) {
        const int index = w.Combo11.FindItem(title);
        ASSERT_GE(index, 0) << title;
        w.Combo11.UserSelected(index);
        Settle();
        ASSERT_TRUE(w.SSTab1.TabVisible(reports::TabSummary));
        w.SSTab1.SetTab(reports::TabSummary);
        Settle();
        QAbstractButton* open = Button(shown, "打开");
        ASSERT_NE(open, nullptr);
        AnswerFileDialog(Sample("示例独立大桥.ggy"));
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return !w.Text1.Text().empty(); }));
        Settle();
        ASSERT_GT(w.VSFlexGrid2.Rows(), 1);
        EXPECT_EQ(w.VSFlexGrid2.TextMatrix(0, reports::LinkMark), " K3+200～K3+520 ");
        QAbstractButton* add = Button(shown, "添加到汇总表");
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        Settle();
        EXPECT_EQ(w.Label26.Caption(), "添加成功");
        EXPECT_FALSE(add->isEnabled());
        EXPECT_EQ(w.Combo12.ListCount(), 1);
        EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 5), "K3+200～K3+520");
    }
};

TEST_F(LinkedSectionsOnScreen, TheBridgeAddedTo011And021) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        const ui::Grid& grid = w->VSFlexGrid1;

        LinkTheBridge(*w, shown, "01-1表  总概（预）算汇总表");
        SaveScreenshot("report_linked_frame.png", shown);
        // The route in 公路公里 and the bridge in 桥长米: 3.2 km and 320 m make 3.52 on part 1.
        ASSERT_GT(grid.Rows(), 3);
        EXPECT_EQ(grid.TextMatrix(2, 1), "第一部分  建筑安装工程费");
        EXPECT_EQ(grid.TextMatrix(2, 3), "3.52");
        EXPECT_FALSE(grid.TextMatrix(2, 5).empty());
        EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 10), "100");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("report_011_linked.png", shown);

        LinkTheBridge(*w, shown, "02-1表  总概（预）算人工、主要材料、机械台班数量汇总表");
        EXPECT_EQ(grid.TextMatrix(2, 0), "1");
        EXPECT_FALSE(grid.TextMatrix(2, 5).empty());
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        SaveScreenshot("report_021_linked.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace
