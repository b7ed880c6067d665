// The reverse lookup on the desktop binding, over the sample budget after 工程计算: a double-click on a
// material of the unit-price window opens it, a double-click on the tree swaps to the table, and 复制
// puts the table on the clipboard. With QF_SCREENSHOT_DIR set, the test leaves pictures of both views
// there (reverse_lookup_tree.png, reverse_lookup_table.png).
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
#include "prices/frmfcxm.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "prices_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;

using ReverseLookupOnScreen = pricesqt::PricesScreen;

TEST_F(ReverseLookupOnScreen, AMaterialIsLookedUpShownAsTableAndCopied) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    prices::BindMaterialPrices(app, window);
    calc::Gcxmjs(app);  // 工程计算: every norm row's record in column 23
    bool looked = false;
    std::string caption, total;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* unitPrices = qt.FindWindow(window);
        ASSERT_NE(unitPrices, nullptr);
        ui::Grid& g1 = window.VSFlexGrid1;
        const int row = g1.FindRow("242", 1, prices::PriceCode);
        ASSERT_GT(row, 0);
        QTimer::singleShot(300, [&] {
            auto* shown = dynamic_cast<qtui::FormWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            auto* f = dynamic_cast<prices::frmfcxm*>(shown->Form());
            ASSERT_NE(f, nullptr);
            total = f->Text1.Text();
            for (ui::TreeNode* node : f->TreeView1.Nodes()) node->SetExpanded(true);
            QCoreApplication::processEvents();
            WaitUntil([] { return false; }, 200);
            SaveScreenshot("reverse_lookup_tree.png", shown);
            f->TreeView1.UserDblClickNode(f->TreeView1.Nodes().front());
            EXPECT_TRUE(f->VSFlexGrid1.Visible());
            f->Command2.UserClicked();
            caption = f->Caption();
            QCoreApplication::processEvents();
            WaitUntil([] { return false; }, 200);
            SaveScreenshot("reverse_lookup_table.png", shown);
            looked = true;
            QTest::keyClick(shown, Qt::Key_Return);
        });
        g1.Select(row, prices::PriceName);
        g1.UserDblClickCell(row, prices::PriceName);
        QTest::keyClick(unitPrices, Qt::Key_Escape);
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    ASSERT_TRUE(looked);
    EXPECT_EQ(caption, "反查项目  [代号:242 名称:32.5级水泥]  已到剪切板");
    EXPECT_EQ(qt.ClipboardText().rfind("行号   项目号   定额号   项目节或定额名称   单位   数量   注\r\n", 0), 0u);
    EXPECT_NE(total, "0 t") << "the sample budget uses cement";
}

}  // namespace
