// 附16 项目单价分析表 on the sample bill on the desktop binding, as an estimator reaches it: "工程报表",
// the table chosen from the chooser, 207-1 picked from "分项", then the layouts from the variant box:
// the default one, 江西 格式4, the discounted layout 3 with its tool tip shown over the box, and the
// municipal layout 6 after its question for the decimals. With QF_SCREENSHOT_DIR set, the test
// leaves analysis16_default.png, analysis16_jiangxi4.png and analysis16_jiangxi4_fees.png,
// analysis16_discounted.png and analysis16_discounted_fees.png, and analysis16_municipal3.png there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "report_window_on_screen.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QScreen>
#include <QInputDialog>
#include <QTimer>
#include <QToolTip>

namespace analysis16_on_screen_test {

using qftest::SaveScreenshot;
using reportsqt::Settle;

constexpr const char* kEntry207 = "207-1    M5浆砌片石边沟    /65";

// Runs action on the modal dialog of type W as soon as it shows.
template <class W>
void WhenShown(std::function<void(W&)> action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (auto* shown = qobject_cast<W*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(*shown);
        }
    });
    poll->start(10);
}

// The screen where the window stands, so that a tool tip over it shows too.
void SaveScreenArea(const char* file, QWidget* window) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    if (folder == nullptr || window == nullptr) return;
    // Wider than the window: the tip runs on past its right edge.
    const QRect area = window->frameGeometry().adjusted(0, 0, 400, 0);
    window->screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

class Analysis16OnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf"));
    }
    // A variant picked on the tab "报表", then back on "数据" with 207-1 picked again.
    static void PickVariant(reports::frmdywj& w, int k) {
        w.SSTab1.SetTab(reports::TabReport);
        w.Combo15.UserSelected(k);
        Settle();
        w.SSTab1.SetTab(reports::TabData);
        Settle();
        w.Combo9.UserSelected(w.Combo9.FindItem(kEntry207));
        Settle();
    }
};

TEST_F(Analysis16OnScreen, FourLayoutsOf207) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        ui::Grid& grid = w->VSFlexGrid1;

        w->SSTab1.SetTab(reports::TabReport);
        w->Combo11.UserSelected(w->Combo11.FindItem("附16  项目单价分析表"));
        Settle();
        EXPECT_EQ(w->Combo15.Text(), "0   默认单价分析表");
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        EXPECT_EQ(w->Combo9.ListCount(), 13);
        w->Combo9.UserSelected(w->Combo9.FindItem(kEntry207));
        Settle();
        EXPECT_EQ(w->Label1.Caption(), "第 4页  共 13页");
        EXPECT_EQ(w->Label2.Caption(), "项 目 单 价 分 析 表");
        EXPECT_EQ(grid.Rows(), 34);
        EXPECT_EQ(grid.TextMatrix(1, 6), "1004001");
        EXPECT_EQ(grid.TextMatrix(2, 5), "143.40");
        EXPECT_EQ(grid.TextMatrix(30, 4), "3 %");
        SaveScreenshot("analysis16_default.png", shown);

        PickVariant(*w, 3);  // 1   江西单价分析表格式4
        EXPECT_EQ(w->Label2.Caption(), "单 价 分 析 表");
        EXPECT_EQ(grid.TextMatrix(22, 0), "三");
        EXPECT_EQ(grid.TextMatrix(30, 1), "技术装备费(5+7)×3 %");
        EXPECT_EQ(grid.TextMatrix(33, 0), "11");
        SaveScreenshot("analysis16_jiangxi4.png", shown);
        // The user scrolls down to the fee block and right to the amounts.
        grid.ShowCell(33, 5);
        Settle();
        SaveScreenshot("analysis16_jiangxi4_fees.png", shown);

        PickVariant(*w, 5);  // 3   变体单价分析表
        EXPECT_EQ(grid.TextMatrix(19, 1), "定额基价");
        EXPECT_EQ(grid.TextMatrix(32, 1), "下浮比例");
        EXPECT_EQ(grid.TextMatrix(32, 4), "3 %");
        // The user rests the pointer on the variant box and reads where the rate comes from.
        w->SSTab1.SetTab(reports::TabReport);
        Settle();
        QComboBox* variants = nullptr;
        for (QComboBox* box : shown->findChildren<QComboBox*>())
            if (box->isVisible() && box->currentText() == QStringLiteral("3   变体单价分析表")) variants = box;
        ASSERT_NE(variants, nullptr);
        EXPECT_EQ(variants->toolTip(), QStringLiteral("下浮比例（第100章至700章清单合计行，备注列中输入）：3%"));
        const QPoint at(8, variants->height() / 2);
        QHelpEvent hover(QEvent::ToolTip, at, variants->mapToGlobal(at));
        QCoreApplication::sendEvent(variants, &hover);
        Settle();
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), variants->toolTip());
        SaveScreenArea("analysis16_discounted.png", shown);
        QToolTip::hideText();
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        w->Combo9.UserSelected(w->Combo9.FindItem(kEntry207));
        Settle();
        EXPECT_EQ(grid.TextMatrix(33, 1), "调整后建安费合计");
        grid.ShowCell(33, 5);
        Settle();
        SaveScreenshot("analysis16_discounted_fees.png", shown);

        // 市政3 asks for the decimals of the quantities; the user keeps 3.
        QString question;
        WhenShown<QInputDialog>([&](QInputDialog& dialog) {
            question = dialog.windowTitle();
            dialog.accept();
        });
        PickVariant(*w, 8);  // 6   变体单价分析表市政3
        EXPECT_EQ(question, QStringLiteral("小数位数（选[计算直接间接费费率]为合价）"));
        EXPECT_EQ(w->Label2.Caption(), "综 合 单 价 分 析 表");
        EXPECT_EQ(grid.Rows(), 18);
        EXPECT_EQ(grid.TextMatrix(2, 6), "(1+2+3)");
        EXPECT_EQ(grid.TextMatrix(5, 2), "1.180");
        EXPECT_EQ(grid.TextMatrix(7, 0), "a");
        EXPECT_EQ(grid.TextMatrix(14, 2), "[一+二]×(4%)");
        EXPECT_EQ(grid.MergedRange(14, 3), ui::CellRange(14, 2, 14, 4));
        SaveScreenshot("analysis16_municipal3.png", shown);
        looked = true;
        w->UnloadForm();
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace analysis16_on_screen_test
