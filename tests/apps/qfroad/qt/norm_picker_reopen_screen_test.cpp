// The norm picker is hidden by its buttons and comes back as it was left, on the desktop binding:
// opened by the key 细目 on 挖土方 of the sample budget, section 1002000 clicked, 取消; opened
// again by 细目 it still shows that section, a norm double-clicked and 确定 adds it; opened then
// by 定额 > 定额浏览 it still shows the section.
#include <gtest/gtest.h>

#include <string>

#include "support/qt/qfroad_routes.h"
#include "norms/frmgcxm.h"
#include "platform/qt/binding.h"

#include <QListWidget>
#include <QPushButton>

namespace norm_picker_reopen_screen_test {

using qftest::WaitUntil;
using qftest::WindowNamed;

// The tests share one pattern: a handler for the picker is registered, the key or menu entry that
// opens it is clicked, then the test waits until the handler has run and the window is gone. The
// ASSERTs in these helpers return from the helper alone, so a caller carries on after a failed
// one.
class PickerReopens : public qfroadqt::MainWindowScreen {
protected:
    // Gives nullptr when the list has no binding or its widget is not a QListWidget; callers check
    // before they use it.
    static QListWidget* ListWidget(qtui::FormWindow* window, ui::ListBox& list) {
        qtui::ControlBinding* binding = window->BindingOf(list);
        return binding != nullptr ? qobject_cast<QListWidget*>(binding->Widget()) : nullptr;
    }

    // The row of the list whose text begins with code, clicked (or double-clicked) by the mouse.
    static void ClickItem(QListWidget* view, const std::string& code, bool twice = false) {
        ASSERT_NE(view, nullptr);
        QListWidgetItem* item = nullptr;
        // rfind(code, 0) can match at position 0 only, so this is a prefix test, and the loop ends
        // at the first row that passes it.
        for (int i = 0; i < view->count() && item == nullptr; ++i)
            if (view->item(i)->text().toStdString().rfind(code, 0) == 0) item = view->item(i);
        ASSERT_NE(item, nullptr) << code;
        // visualItemRect is in viewport coordinates: for a row scrolled out of view its centre
        // would lie outside the viewport and the click would miss.
        view->scrollToItem(item);
        const QPoint at = view->visualItemRect(item).center();
        if (twice) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // What the window shows: chapter 1, section 1002000 chosen in the list and its norms below.
    static void ExpectSection1002(qtui::FormWindow* window) {
        // The cast is unchecked, so the window passed in must be frmgcxm's; the handlers here are
        // registered under that name.
        auto& picker = static_cast<norms::frmgcxm&>(*window->Form());
        EXPECT_EQ(picker.Combo2.Text(), "第1章  路基工程");
        QListWidget* sections = ListWidget(window, picker.List1);
        ASSERT_NE(sections, nullptr);
        ASSERT_NE(sections->currentItem(), nullptr);
        EXPECT_EQ(sections->currentItem()->text().left(7), QStringLiteral("1002000"));
        // Qt keeps the current item and the selection apart, so a row can be current without being
        // highlighted; both must have survived the hiding.
        EXPECT_TRUE(sections->currentItem()->isSelected());
        QListWidget* norms = ListWidget(window, picker.List2);
        ASSERT_NE(norms, nullptr);
        ASSERT_GT(norms->count(), 0);
        EXPECT_EQ(norms->item(0)->text().left(7), QStringLiteral("1002001"));
        ASSERT_GE(picker.List1.ListIndex(), 0);
        // The form's own list must agree with the widget; the index is checked first because it is
        // used here as a subscript.
        EXPECT_EQ(picker.List1.List(picker.List1.ListIndex()).substr(0, 7), "1002000");
    }

    void ClickKey(const char* caption) {
        QToolButton* key = ToolButton(QString::fromUtf8(caption));
        ASSERT_NE(key, nullptr);
        // Qt drops clicks on a disabled button, which would otherwise show up only as a timeout in
        // the wait that follows.
        ASSERT_TRUE(key->isEnabled());
        QTest::mouseClick(key, Qt::LeftButton);
    }
};

TEST_F(PickerReopens, OnTheSectionLeftAfterCancelAndAfterOk) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    const int item = RowNamed("挖土方");
    ASSERT_GT(item, 0);
    ClickRow(item);
    const int rows = sheet.Rows();

    bool done = false;
    qftest::WhenShown("frmgcxm", [&](qtui::FormWindow* window) {
        auto& picker = static_cast<norms::frmgcxm&>(*window->Form());
        ClickItem(ListWidget(window, picker.List1), "1002000");
        ExpectSection1002(window);
        QPushButton* cancel = qftest::ButtonNamed(window, QStringLiteral("取消"));
        // Set before the click, so the flag says that the handler got this far, not that the
        // picker has closed.
        done = true;
        if (cancel != nullptr) QTest::mouseClick(cancel, Qt::LeftButton);
        else picker.Hide();
    });
    ClickKey("细目");
    // Both halves are needed: no frmgcxm is visible before it opens either, and done is already
    // true while it is still closing.
    ASSERT_TRUE(WaitUntil([&] { return done && WindowNamed("frmgcxm") == nullptr; }))
        << "done " << done << ", frmgcxm " << WindowNamed("frmgcxm");

    // Left true, the flag would let the next wait pass before the picker had opened again.
    done = false;
    qftest::WhenShown("frmgcxm", [&](qtui::FormWindow* window) {
        SCOPED_TRACE("again by 细目 after 取消");
        // Nothing has been clicked in this opening yet, so the section seen here can only come
        // from the one before.
        ExpectSection1002(window);
        auto& picker = static_cast<norms::frmgcxm&>(*window->Form());
        ClickItem(ListWidget(window, picker.List2), "1002001", /*twice=*/true);
        QPushButton* ok = qftest::ButtonNamed(window, QStringLiteral("确定"));
        done = true;
        // With 确定 missing or disabled the picker is hidden instead, so the wait still ends and the
        // row count below reports the failure.
        if (ok != nullptr && ok->isEnabled()) QTest::mouseClick(ok, Qt::LeftButton);
        else picker.Hide();
    });
    ClickKey("细目");
    ASSERT_TRUE(WaitUntil([&] { return done && WindowNamed("frmgcxm") == nullptr; }))
        << "done " << done << ", frmgcxm " << WindowNamed("frmgcxm");
    // The count was taken before the first opening, so one extra row also shows that 取消 added
    // nothing.
    EXPECT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(sheet.Text(item + 1, core::NormNo), "1002001");

    done = false;
    qftest::WhenShown("frmgcxm", [&](qtui::FormWindow* window) {
        SCOPED_TRACE("by 定额浏览 after 确定");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("定额编号名称  浏览"));
        ExpectSection1002(window);
        qftest::SaveScreenshot("norm_picker_reopened.png", window);
        QPushButton* cancel = qftest::ButtonNamed(window, QStringLiteral("取消"));
        done = true;
        if (cancel != nullptr) QTest::mouseClick(cancel, Qt::LeftButton);
        else window->Form()->Hide();
    });
    std::string problem;
    ClickMenuPath(QStringLiteral("定额(&L)/定额浏览"), problem);
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(WaitUntil([&] { return done && WindowNamed("frmgcxm") == nullptr; }))
        << "done " << done << ", frmgcxm " << WindowNamed("frmgcxm");
}

}  // namespace norm_picker_reopen_screen_test
