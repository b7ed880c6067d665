// The material unit price window on the desktop binding, over the sample budget after 工程计算: from
// the unit-price window's "单价计算" a material is added, its source price and freight typed and its
// price adopted; on "自采材料" 片石 gets its norm from the tree. With QF_SCREENSHOT_DIR set, the test
// leaves pictures of both tabs there (material_prices_table09.png, material_prices_self.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "prices/bind_material_prices.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmcldjjs.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "prices_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

// Clicks the button of the next message box whose caption is answer.
void AnswerMessage(const char* answer, std::string& text) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll->stop();
        poll->deleteLater();
        text = box->text().toStdString();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QString::fromUtf8(answer)) button->click();
    });
    poll->start(10);
}

using MaterialPricesOnScreen = pricesqt::PricesScreen;

int ItemOf(const ui::ComboBox& combo, int code) {
    const std::string prefix = std::to_string(code) + ",  ";
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).rfind(prefix, 0) == 0) return i;
    return -1;
}

TEST_F(MaterialPricesOnScreen, AMaterialIsPricedAndAdoptedAndPieceStoneGetsItsNorm) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    prices::BindMaterialPrices(app, window);
    calc::Gcxmjs(app);  // 工程计算: the resources in use and their prices
    // The quarry norm's resources priced, so that choosing it asks for nothing.
    for (int code : {65, 250, 252, 253}) state.prices.BudgetPrice(code) = state.catalogue.BasePrice(code);
    bool looked = false;
    std::string question;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* unitPrices = qt.FindWindow(window);
        ASSERT_NE(unitPrices, nullptr);
        QTimer::singleShot(300, [&] {
            auto* shown = dynamic_cast<qtui::FormWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            auto* m = dynamic_cast<prices::frmcldjjs*>(shown->Form());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("材料单价计算"));
            const int item = ItemOf(m->Combo1, 242);
            ASSERT_GE(item, 0);
            m->Combo1.UserSelected(item);
            ui::Grid& g = m->VSFlexGrid1;
            ASSERT_EQ(g.Text(2, prices::MpCode), "242");
            for (const auto& [col, text] : {std::pair<int, const char*>{prices::MpSourcePrice, "300"},
                                            {prices::MpFreightRate, "0.45"}, {prices::MpHaulDistance, "20"},
                                            {prices::MpHandlingPrice, "3"}, {prices::MpHandlingCount, "2"}}) {
                g.Select(2, col);
                ASSERT_TRUE(g.UserStartEdit(text));
                ASSERT_TRUE(g.UserCommitEdit());
            }
            AnswerMessage("是", question);
            m->Command4.UserClicked();
            QCoreApplication::processEvents();
            WaitUntil([] { return false; }, 200);
            SaveScreenshot("material_prices_table09.png", shown);

            m->SSTab1.SetTab(1);
            const int stone = ItemOf(m->Combo1, 305);
            ASSERT_GE(stone, 0);
            m->Combo1.UserSelected(stone);
            m->VSFlexGrid2.Select(2, 3);
            for (ui::TreeNode* node : m->TreeView1.Nodes())
                if (node->Text().rfind("8001000", 0) == 0) m->TreeView1.UserClickNode(node);
            ASSERT_EQ(m->List1.ListCount(), 1);
            m->List1.UserDblClickItem(0);
            EXPECT_EQ(m->VSFlexGrid2.Text(2, prices::SmNormCode), "8001001");
            QCoreApplication::processEvents();
            WaitUntil([] { return false; }, 200);
            SaveScreenshot("material_prices_self.png", shown);
            looked = true;
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        window.Command9.UserClicked();
        QTest::keyClick(unitPrices, Qt::Key_Escape);
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    ASSERT_TRUE(looked);
    EXPECT_EQ(question, "将材料单价计算结果输入到预算单价中，确定吗？");
    // 300 + 1.01 × (20 × 0.45 + 2 × 3) = 315.15; loss 1 %, storage 2.5 %.
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(242), 326.26);
    EXPECT_TRUE(state.prices.SelfMaterialRow(1).empty()) << "Esc stores nothing";
}

}  // namespace
