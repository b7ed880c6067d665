// The print preview of 附16 in its variant 4 (the bid-template form) on the desktop binding, as an
// estimator comes to it on the sample bill: "工程报表" opens the report window, the tab "报表" is
// clicked, 附16 and then "4   变体单价分析表市政1" are picked from their lists with the mouse (the
// decimals asked for are confirmed), "预览" is pressed. The first item is built by the table's own
// builder and then given machine lines up to 34 grid rows, as an item of many machines has, so that it
// runs over two pages: page 1 of 27 lines, the next-page button to page 2 (ending at the "六、" line), the
// previous-page button back, the next-sheet button on to the second item of one page. With
// QF_SCREENSHOT_DIR set, the test leaves preview_annex16_bid_page1.png, preview_annex16_bid_page2.png
// and preview_annex16_bid_sheet2.png there.
#include <gtest/gtest.h>

#include <string>

#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"
#include "ui/page_document.h"

#include "preview_on_screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace preview_annex16_bid_test {

using previewqt::TableOf;
using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::Settle;
using qftest::WaitUntil;

constexpr int kLongItemRows = 34;  // 32 analysis lines: 27 on page 1, 5 on page 2

// The table's own item builder; the first item then gets machine lines before its "二、" line up to
// 34 grid rows.
void LongFirstItem(reports::frmdywj& w) {
    reports::xd43bg1(w);
    ui::Grid& grid = w.VSFlexGrid1;
    if (w.Combo9.FindItem(w.Combo9.Text()) != 0 || grid.Rows() >= kLongItemRows) return;
    int second = 2;
    while (second < grid.Rows() && grid.TextMatrix(second, 0) != "二、") ++second;
    const int added = kLongItemRows - grid.Rows();
    grid.SetRows(kLongItemRows);
    for (int r = kLongItemRows - 1; r >= second + added; --r)
        for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, grid.TextMatrix(r - added, c));
    for (int k = 0; k < added; ++k) {
        const int r = second + k;
        const char* const line[] = {"", "", "0.10", "台班", "850.00", "85.00", ""};
        for (int c = 0; c < grid.Cols() && c < 7; ++c) grid.SetTextMatrix(r, c, line[c]);
        grid.SetTextMatrix(r, 1, "施工机械第" + std::to_string(k + 1) + "种");
    }
}

// The widget of a control of a shown window.
template <class W>
W* WidgetOf(qtui::QtUiServices& qt, ui::Control& control) {
    qtui::FormWindow* window = qt.FindWindow(control.OwnerForm());
    if (window == nullptr) return nullptr;
    qtui::ControlBinding* binding = window->BindingOf(control);
    return binding != nullptr ? qobject_cast<W*>(binding->Widget()) : nullptr;
}

// A list entry picked as the user picks it: a click on the arrow opens the list, a click on the entry
// chooses it.
void PickWithMouse(QComboBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    // The arrow at the box's right end (the text part of an editable box takes typing).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); })) << text.toStdString();
    // The list takes no click for a moment after it opens.
    Settle(QApplication::doubleClickInterval() + 200);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    const QModelIndex entry = box->model()->index(index, box->modelColumn());
    view->scrollTo(entry);
    Settle(100);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); })) << text.toStdString();
    Settle(200);
    EXPECT_EQ(box->currentText(), text);
}

// The tab of that caption clicked.
void ClickTab(QWidget* window, const QString& caption) {
    auto* header = window->findChild<qtui::TabHeader*>();
    ASSERT_NE(header, nullptr);
    for (int tab = 0; tab < header->Count(); ++tab) {
        if (header->ShownText(tab) != caption) continue;
        QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
        Settle(200);
        return;
    }
    FAIL() << "no tab " << caption.toStdString();
}

// The decimals the variant asks for, confirmed with "确定" as offered.
void ConfirmDecimalsWhenAsked(QString& asked) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, &asked] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        poll->stop();
        poll->deleteLater();
        asked = dialog->windowTitle();
        QPushButton* ok = ButtonNamed(dialog, QStringLiteral("确定"));
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start(20);
}

// The entry of that caption clicked in the popup menu as soon as one shows.
void ClickInPopupWhenShown(const QString& caption) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions())
            if (action->text() == caption) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
    poll->start(20);
}

class Annex16BidOnScreen : public previewqt::PreviewScreen {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnSampleBill("xd43bg1", LongFirstItem)); }
    // The last paragraph of the page: the item's number.
    static std::string LastText(preview::frmdyyl& p) {
        std::string last;
        for (const ui::PageBlock& block : p.Document().Blocks())
            if (block.run) last = block.run->text;
        return last;
    }
};

TEST_F(Annex16BidOnScreen, PagesOfALongItemAndTheNextItem) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        auto* w = ShownForm<reports::frmdywj>("frmdywj");
        ASSERT_NE(w, nullptr);
        QWidget* window = qt.FindWindow(*w);
        ClickTab(window, QStringLiteral("报表"));
        PickWithMouse(WidgetOf<QComboBox>(qt, w->Combo11), QStringLiteral("附16  项目单价分析表"));
        ASSERT_EQ(state.report.CurrentReportTable, 43);
        QString asked;
        ConfirmDecimalsWhenAsked(asked);
        PickWithMouse(WidgetOf<QComboBox>(qt, w->Combo15), QStringLiteral("4   变体单价分析表市政1"));
        EXPECT_EQ(asked, QStringLiteral("小数位数（选[计算直接间接费费率]为合价）"));
        EXPECT_EQ(w->Text7.Text(), "综 合 单 价 分 析 表");
        ASSERT_EQ(w->VSFlexGrid1.Rows(), kLongItemRows);
        const std::string firstName = w->VSFlexGrid1.TextMatrix(1, 1);
        const int items = w->Combo9.ListCount();
        ASSERT_GT(items, 1);
        const std::string m = std::to_string(items);

        QTimer::singleShot(800, [&] {
            auto* p = ShownForm<preview::frmdyyl>("frmdyyl");
            ASSERT_NE(p, nullptr);
            QWidget* shown = qt.FindWindow(*p);
            Settle(300);
            // Page 1: grid rows 2 to 28 on page rows 4 to 30.
            EXPECT_TRUE(p->Label1.Visible());
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_FALSE(p->Command2.Enabled());
            EXPECT_TRUE(p->Command1.Enabled());
            EXPECT_EQ(p->Text1.Text(), "1");
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Rows(), 30);
                EXPECT_EQ(t.Text(1, 1), "细目名称");
                EXPECT_EQ(t.Text(1, 3), firstName);
                EXPECT_EQ(t.Text(3, 6), "单价(元)");
                EXPECT_EQ(t.Text(4, 1), "一、");
            }
            EXPECT_EQ(LastText(*p), "第1页 共" + m + "页/双页  ");
            SaveScreenshot("preview_annex16_bid_page1.png", shown);
            // Page 2: grid rows 29 to 33, the table ending at the "六、" line on page row 8.
            Click(p->Command1);
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "2");
            EXPECT_TRUE(p->Command2.Enabled());
            EXPECT_FALSE(p->Command1.Enabled());
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Text(1, 3), firstName);
                EXPECT_EQ(t.Rows(), 8);
                EXPECT_EQ(t.Text(8, 1), "六、");
                EXPECT_EQ(t.Cell(8, 4).colSpan, 3);
            }
            EXPECT_EQ(LastText(*p), "第1页 共" + m + "页/双页  ");
            SaveScreenshot("preview_annex16_bid_page2.png", shown);
            // Back to page 1 of the same item.
            Click(p->Command2);
            Settle(300);
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_EQ(p->Text1.Text(), "1");
            EXPECT_EQ(TableOf(p->Document()).Rows(), 30);
            // The next sheet: the second item, of one page.
            Click(p->Command10);
            Settle(300);
            EXPECT_EQ(p->Text1.Text(), "2");
            EXPECT_EQ(w->Combo9.FindItem(w->Combo9.Text()), 1);
            EXPECT_EQ(p->Label1.Caption(), "1");
            EXPECT_FALSE(p->Command1.Enabled());
            EXPECT_FALSE(p->Command2.Enabled());
            {
                const ui::PageTable& t = TableOf(p->Document());
                EXPECT_EQ(t.Text(1, 3), w->VSFlexGrid1.TextMatrix(1, 1));
                EXPECT_NE(t.Text(1, 3), firstName);
                EXPECT_EQ(t.Text(t.Rows(), 1), "六、");
            }
            EXPECT_EQ(LastText(*p), "第2页 共" + m + "页  ");
            SaveScreenshot("preview_annex16_bid_sheet2.png", shown);
            looked = true;
            // The preview's menu button, "关闭预览" in its menu.
            ClickInPopupWhenShown(QStringLiteral("关闭预览"));
            Click(p->Command3);
        });
        Click(w->Command3);  // 预览
        Settle(200);
        Click(w->Command1);  // 关闭
    });
    ChooseMenuItem(QStringLiteral("工程报表"));
    EXPECT_TRUE(looked);
}

}  // namespace preview_annex16_bid_test
