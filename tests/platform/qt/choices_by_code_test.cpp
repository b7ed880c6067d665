// What the binding shows and reports around choices the user did not make himself: an editable
// combo box whose text was set by code to one of its items loses the focus, or takes Enter, without
// a Click; a tree's check box clicked shows its tick, and a second click takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace choices_by_code_test {

class frmChoices final : public ui::Form {
public:
    frmChoices() : ui::Form("frmChoices") {
        Move(0, 0, 7200, 5400);
        Combo1.Move(120, 120, 3000, 330);
        Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
        Combo1.SetText("预算定额");  // before the items, as a form's design sets it
        List1.Move(120, 600, 3000, 1500);
        for (const char* item : {"1001000,人工挖运土方", "1002000,机械挖运土方"}) List1.AddItem(item);
        Tree1.Move(3300, 120, 3600, 4000);
        Tree1.SetCheckBoxes(true);
        Tree1.AddRoot("a", "路基工程");
        Tree1.AddRoot("b", "路面工程");
        Combo1.Click = [this] { events.push_back("Combo1_Click:" + Combo1.Text()); };
        Tree1.NodeCheck = [this](ui::TreeNode& node) {
            events.push_back("NodeCheck:" + node.Key() + (node.Checked() ? "+" : "-"));
        };
    }

    // The form's load fills the list and sets the text again, which runs no choice.
    void Fill() {
        Combo1.Clear();
        for (const char* book : {"预算定额", "概算定额", "补充定额"}) Combo1.AddItem(book);
        Combo1.SetText("预算定额");
    }

    std::vector<std::string> events;
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ListBox List1{*this, "List1"};
    ui::TreeView Tree1{*this, "Tree1"};
};

class ChoicesByCode : public ::testing::Test {
protected:
    void SetUp() override {
        qftest::QtTestApp();
        form.Fill();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        qftest::ProcessEvents();
        form.events.clear();
    }
    void TearDown() override { form.UnloadForm(); }

    frmChoices form;
    qtui::FormWindow* window = nullptr;
};

TEST_F(ChoicesByCode, AComboTextSetByCodeRunsNoClickWhenItsLineLosesTheFocusOrTakesEnter) {
    auto* combo = qftest::FindWidget<QComboBox>(window);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("预算定额"));
    combo->lineEdit()->setFocus();
    qftest::ProcessEvents();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // The focus goes to the list, as a click on it gives it.
    auto* list = qftest::FindWidget<QListWidget>(window);
    ASSERT_NE(list, nullptr);
    list->setFocus();
    qftest::ProcessEvents();
    EXPECT_EQ(form.events, std::vector<std::string>{});
    EXPECT_EQ(form.Combo1.Text(), "预算定额");
    // A choice in the list is still one.
    combo->setFocus();
    combo->showPopup();
    qftest::ProcessEvents();
    combo->view()->setCurrentIndex(combo->model()->index(1, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    qftest::ProcessEvents();
    EXPECT_EQ(form.events, std::vector<std::string>{"Combo1_Click:概算定额"});
}

TEST_F(ChoicesByCode, ATreeBoxClickedShowsItsTickAndASecondClickTakesItAway) {
    auto* tree = qftest::FindWidget<QTreeWidget>(window);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* item = tree->topLevelItem(1);
    const QRect drawn = tree->visualItemRect(item);
    const QPoint box(drawn.left() + tree->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 2, drawn.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(form.Tree1.Node("b").Checked());
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(form.Tree1.Node("b").Checked());
    EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    EXPECT_EQ(form.events, (std::vector<std::string>{"NodeCheck:b+", "NodeCheck:b-"}));
}

}  // namespace choices_by_code_test
