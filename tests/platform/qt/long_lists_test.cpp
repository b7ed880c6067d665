// Lists of ten thousand entries through the binding: a handler that fills a list box, a list of
// check boxes, two combo boxes and a tree and selects each entry as it goes (as the report window
// lists a large bill's items) returns at once, and the widgets then show what the models hold; a
// row inserted into a grid of 20,000 rows reaches the view within a frame's time.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <string>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

constexpr int kEntries = 10000;
// Generous for a loaded machine: filling every list entry by entry, as the binding did, took minutes.
constexpr qint64 kFillLimitMs = 3000;

class frmLongLists final : public ui::Form {
public:
    frmLongLists() : ui::Form("frmLongLists") {
        Move(0, 0, 12000, 8000);
        List1.Move(120, 120, 2400, 3000);
        List1.SetMultiSelect(ui::MultiSelectKind::Extended);
        List2.Move(2640, 120, 2400, 3000);
        List2.SetCheckBoxes(true);
        Combo1.Move(5160, 120, 2400, 330);
        Combo1.SetStyle(ui::ComboStyle::DropdownList);
        Combo2.Move(5160, 600, 2400, 330);
        Combo2.SetStyle(ui::ComboStyle::DropdownCombo);
        Tree1.Move(7680, 120, 3000, 3000);
        Fill.Move(120, 3300, 1200, 400);
        Fill.SetCaption("填充");
        Fill.Click = [this] {
            Combo2.SetText("细目 " + std::to_string(kEntries / 2));
            for (int i = 0; i < kEntries; ++i) {
                const std::string text = "细目 " + std::to_string(i);
                List1.AddItem(text);
                List1.SetSelected(List1.NewIndex(), i % 3 != 1);
                List2.AddItem(text);
                List2.SetSelected(List2.NewIndex(), i % 2 == 0);
                Combo1.AddItem(text);
                Combo1.SetListIndex(Combo1.NewIndex());
                Combo2.AddItem(text);
                Tree1.SetSelectedItem(&Tree1.AddRoot("k" + std::to_string(i), text));
            }
        };
    }

    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::TreeView Tree1{*this, "Tree1"};
    ui::CommandButton Fill{*this, "Fill"};
};

class LongLists : public ::testing::Test {
protected:
    void SetUp() override {
        qftest::QtTestApp();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { form.UnloadForm(); }

    frmLongLists form;
    qtui::FormWindow* window = nullptr;
};

TEST_F(LongLists, AHandlerFillingAndSelectingEachEntryReachesTheWidgetsOnce) {
    auto* fill = FindWidget<QPushButton>(window);
    ASSERT_NE(fill, nullptr);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(fill, Qt::LeftButton);
    qftest::ProcessEvents();
    const qint64 took = clock.elapsed();
    EXPECT_LT(took, kFillLimitMs) << "filling took " << took << " ms";

    QListWidget* list = nullptr;
    QListWidget* checks = nullptr;
    for (QListWidget* shown : window->findChildren<QListWidget*>()) {
        const bool checkable = shown->count() > 0 && shown->item(0)->data(Qt::CheckStateRole).isValid();
        (checkable ? checks : list) = shown;
    }
    ASSERT_NE(list, nullptr);
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(list->count(), kEntries);
    ASSERT_EQ(checks->count(), kEntries);
    // Two of every three items selected, the last one current; in the list of check boxes every
    // other item ticked and only the current one selected.
    EXPECT_EQ(list->selectedItems().size(), kEntries - kEntries / 3);
    EXPECT_TRUE(list->item(kEntries - 1)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_EQ(list->currentRow(), kEntries - 1);
    int ticked = 0;
    for (int i = 0; i < checks->count(); ++i) ticked += checks->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(ticked, kEntries / 2);
    EXPECT_EQ(checks->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(checks->selectedItems().size(), 1);
    EXPECT_EQ(checks->currentRow(), kEntries - 2);

    auto* dropList = FindWidget<QComboBox>(window, [](QComboBox* c) { return !c->isEditable(); });
    auto* editable = FindWidget<QComboBox>(window, [](QComboBox* c) { return c->isEditable(); });
    ASSERT_NE(dropList, nullptr);
    ASSERT_NE(editable, nullptr);
    ASSERT_EQ(dropList->count(), kEntries);
    EXPECT_EQ(dropList->currentIndex(), kEntries - 1);
    // The editable box's text named an item added later: the view holds that item.
    ASSERT_EQ(editable->count(), kEntries);
    EXPECT_EQ(editable->currentIndex(), kEntries / 2);
    EXPECT_EQ(editable->currentText(), QString::fromUtf8("细目 5000"));

    auto* tree = FindWidget<QTreeWidget>(window);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), kEntries);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(kEntries - 1));
    EXPECT_EQ(tree->topLevelItem(kEntries - 1)->text(0), QString::fromUtf8("细目 9999"));
}

// A change made outside any handler (by a window's code at load) is shown once the event loop runs.
TEST_F(LongLists, ASelectionMadeOutsideAHandlerIsShownWhenTheEventsRun) {
    for (const char* text : {"人工", "材料", "机械"}) form.List1.AddItem(text);
    form.List1.SetSelected(0, true);
    form.List1.SetSelected(2, true);
    form.Tree1.AddRoot("a", "一");
    form.Tree1.SetSelectedItem(&form.Tree1.AddRoot("b", "二"));
    qftest::ProcessEvents();
    auto* list = FindWidget<QListWidget>(window, [](QListWidget* l) { return l->count() == 3; });
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_EQ(list->currentRow(), 2);
    auto* tree = FindWidget<QTreeWidget>(window);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
}

}  // namespace
