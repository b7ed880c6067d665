// The other controls through the binding: combo and list boxes, the tree, toolbars, the status bar
// and the timer; each shows the model and hands the user's action to the model's entry point.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QHelpEvent>
#include <QToolTip>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

// Checks controls from both sides: a form declares and fills its model controls, Show gives it a
// window, and a test finds the Qt widget by type or text and compares it with the model. User
// actions go in through Qt, as clicks, keys, triggers or an emitted signal, and are read back from
// the model and from what the form's handlers logged; program changes go in through the model and
// are read back from the widget. Model sizes are in twips, 15 to the pixel, so 3000 twips are 200
// px. Layout and tool tips follow through the event loop, so many checks first let pending events
// run.
class frmControls final : public ui::Form {
public:
    frmControls() : ui::Form("frmControls") {
        Move(0, 0, 9000, 7000);
        Combo1.Move(120, 120, 2400, 330);
        Combo1.SetStyle(ui::ComboStyle::DropdownList);
        for (const char* item : {"预算", "概算", "工程量清单"}) Combo1.AddItem(item);
        // The first choice is set before Click gets its handler, so it cannot add a line to
        // events.
        Combo1.SetListIndex(0);
        Combo1.Click = [this] { events.push_back("Combo1_Click:" + Combo1.Text()); };
        List1.Move(120, 600, 2400, 1500);
        for (const char* item : {"人工", "材料", "机械"}) List1.AddItem(item);
        List1.Click = [this] { events.push_back("List1_Click:" + std::to_string(List1.ListIndex())); };
        List1.DblClick = [this] { events.push_back("List1_DblClick"); };
        Tree1.Move(2700, 120, 3000, 3000);
        Tree1.AddRoot("gs", "概算");
        Tree1.AddChild(Tree1.Node("gs"), "gs01", "第一部分");
        Tree1.AddChild(Tree1.Node("gs"), "gs02", "第二部分");
        Tree1.NodeClick = [this](ui::TreeNode& node) { events.push_back("NodeClick:" + node.Key()); };
        Toolbar1.Move(0, 3300, 9000, 420);
        Toolbar1.AddButton("new", "新建");
        Toolbar1.AddButton("", "", ui::ButtonStyle::Separator);
        Toolbar1.AddButton("ime", "输入法", ui::ButtonStyle::Check);
        ui::ToolbarButton& open = Toolbar1.AddButton("open", "打开", ui::ButtonStyle::DropDown);
        open.AddMenu("recent", "最近的文件");
        ui::ToolbarButton& rates = Toolbar1.AddButton("rates", "费率", ui::ButtonStyle::DropDown);
        rates.AddMenu("calc", "费率计算");
        rates.AddMenu("line", "-");
        rates.AddMenu("items", "分项取费");
        Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { events.push_back("ButtonClick:" + b.Key()); };
        Toolbar1.ButtonMenuClick = [this](ui::ToolbarButton& b, ui::ButtonMenu& m) {
            events.push_back("ButtonMenuClick:" + b.Key() + "/" + m.Key());
        };
        // 255 / 15 = 17 and 330 / 15 = 22 pixels; ASmallSpinnerDrawsItsArrows asserts this size
        // and looks for the lower arrow from row 11 on, so a change here must be made there too.
        UpDown1.Move(6000, 120, 255, 330);  // the legacy spinner's size: halves of 17 × 11 pixels
        StatusBar1.Move(0, 6000, 9000, 330);
        StatusBar1.AddPanel("state", "就绪");
        StatusBar1.AddPanel("file", "未命名.ggy").SetWidth(3000);
        Timer1.SetInterval(10);
        // The timer starts switched off, so ticks stays 0 in the tests that do not ask for it;
        // AnEnabledTimerTicks switches it on itself.
        Timer1.SetEnabled(false);
        Timer1.Tick = [this] { ++ticks; };
    }

    // The controls are members with initializers, so they exist before the constructor body moves
    // and fills them, and they are built in the order they stand here. The handlers capture this,
    // so the form must stay at its address.
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ListBox List1{*this, "List1"};
    ui::TreeView Tree1{*this, "Tree1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    ui::UpDown UpDown1{*this, "UpDown1"};
    ui::Timer Timer1{*this, "Timer1"};
    std::vector<std::string> events;
    int ticks = 0;
};

// Gives each test a freshly built form, already shown. The form is a member, so its constructor
// has filled the model before SetUp runs; the widgets must therefore pick up content that was
// there before the window.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qftest::QtTestApp();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use window
        // without a check of their own; TearDown still runs.
        ASSERT_NE(window, nullptr);
        // Drops whatever was logged while the form was being shown, so a test's expected list
        // holds just its own actions.
        form.events.clear();
    }
    void TearDown() override { form.UnloadForm(); }

    frmControls form;
    qtui::FormWindow* window = nullptr;
};

TEST_F(ControlsTest, ComboAndListBoxesShowAndReportChoices) {
    auto* combo = FindWidget<QComboBox>(window);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("预算"));
    // Emitting the signal does not itself move the combo box's current index, so the model has to
    // take the choice from the signal's argument. The logged text is that of entry 2, which shows
    // the model had the new index before Click ran.
    emit combo->activated(2);
    EXPECT_EQ(form.Combo1.ListIndex(), 2);
    EXPECT_EQ(form.events, std::vector<std::string>{"Combo1_Click:工程量清单"});
    form.Combo1.AddItem("可行性估算");
    EXPECT_EQ(combo->count(), 4);
    form.Combo1.SetListIndex(1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("概算"));
    // A list filled afresh shows no choice until one is made.
    form.Combo1.Clear();
    form.Combo1.AddItem("不计");
    form.Combo1.AddItem("一类地区");
    EXPECT_EQ(combo->count(), 2);
    // A QComboBox chooses entry 0 by itself when the first entry goes into an empty box. The -1
    // here therefore shows that the model's state, no choice, is carried over after the filling.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(form.Combo1.ListIndex(), -1);
    form.Combo1.RemoveItem(0);
    // Taking an entry away while nothing is chosen must not make the remaining entry the choice.
    EXPECT_EQ(combo->currentIndex(), -1);

    auto* list = FindWidget<QListWidget>(window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    form.events.clear();
    // visualItemRect answers in the viewport's coordinates, so the click below goes to the
    // viewport and not to the list itself.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form.List1.ListIndex(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());
    // The arrow key moves the choice from row 1 to row 2 and counts as a Click just as the mouse
    // does. The handler logs ListIndex, so the model must be up to date before it is called.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.List1.ListIndex(), 2);
    EXPECT_EQ(form.events, (std::vector<std::string>{"List1_Click:1", "List1_Click:2"}));
    form.List1.RemoveItem(0);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("材料"));
}

TEST_F(ControlsTest, TheTreeShowsNodesAndReportsClicks) {
    auto* tree = FindWidget<QTreeWidget>(window);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("概算"));
    ASSERT_EQ(root->childCount(), 2);
    // The root has to be open before the click: a child under a closed parent is not laid out and
    // has no rectangle to aim at. Opening it goes through the model, which also checks that path.
    form.Tree1.Node("gs").SetExpanded(true);
    EXPECT_TRUE(root->isExpanded());
    const QPoint at = tree->visualItemRect(root->child(1)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.events, std::vector<std::string>{"NodeClick:gs02"});
    // Compares addresses: the model must select the very node it holds under the key, and the Qt
    // current item must follow.
    EXPECT_EQ(form.Tree1.SelectedItem(), &form.Tree1.Node("gs02"));
    EXPECT_EQ(tree->currentItem(), root->child(1));
    // Nodes added and changed after showing.
    form.Tree1.AddNode("gs01", ui::NodeRelation::Next, "gs015", "第一部分之二");
    // Next puts the new node straight after gs01, so the order becomes gs01, gs015, gs02; the
    // renamed gs02 is therefore looked for at child 2 below.
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("第一部分之二"));
    form.Tree1.Node("gs02").SetText("第三部分");
    EXPECT_EQ(root->child(2)->text(0), QStringLiteral("第三部分"));
    form.Tree1.Remove("gs01");
    EXPECT_EQ(root->childCount(), 2);
    // The model's hit test finds the node drawn under a point.
    const QRect drawn = tree->visualItemRect(root->child(0));
    // The model's point counts from the tree's own corner in twips, while the rectangle counts
    // from the viewport, which may lie inside a frame. So the point is mapped first and then
    // multiplied: pixel (40, 10) becomes (600, 150).
    const QPoint inTree = tree->viewport()->mapTo(tree, drawn.center());
    EXPECT_EQ(form.Tree1.HitTest(inTree.x() * 15, inTree.y() * 15), &form.Tree1.Node("gs015"));
}

// What does not fit where it stands is still read whole: a node's name cut at the tree's edge shows
// as its tool tip (a name that fits shows none), a status panel's text too wide for the panel takes
// the room the bar has left, else is drawn smaller, down to 7 pt, else is cut and shows whole as
// its tip.
TEST_F(ControlsTest, NamesAndHintsTooLongForTheirPlaceReadWhole) {
    auto* tree = FindWidget<QTreeWidget>(window);
    ASSERT_NE(tree, nullptr);
    form.Tree1.AddChild(form.Tree1.Node("gs"), "long", "示例独立大桥示例独立大桥示例独立大桥.ggy");  // wider than 200 px
    form.Tree1.Node("gs").SetExpanded(true);
    qftest::ProcessEvents();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // Child 0 is the short gs01, child 2 the long name added after gs01 and gs02. The short one
    // goes first, before this loop has put up a tip that could still be showing.
    for (const auto& [child, tip] : {std::pair{0, ""}, {2, "示例独立大桥示例独立大桥示例独立大桥.ggy"}}) {
        SCOPED_TRACE(tip);
        QToolTip::hideText();
        qftest::ProcessEvents();
        const QPoint at = tree->visualItemRect(root->child(child)).center();
        // The help event is sent straight to the viewport, so there is no hover delay to wait for.
        // It needs the point twice, in the viewport for finding the item and on the screen for
        // placing the tip.
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &help);
        qftest::ProcessEvents();
        // No visible tip is read as an empty text, which lets the same comparison cover the name
        // that fits.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string(), tip);
    }

    QLabel* panel = nullptr;
    // The label is found by its text now and kept by pointer, because the steps below change that
    // text, cut it and set it back.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("就绪")) panel = label;
    ASSERT_NE(panel, nullptr);
    // The font size and width before any change, compared at the end to show that widening and
    // shrinking are undone once the short text returns.
    const double own = panel->font().pointSizeF();
    const int width = panel->width();
    // The bar is 9000 twips or 600 px wide and the file panel takes 200 px of it, so there is room
    // for this panel to grow.
    form.StatusBar1.Panel("state").SetText("选定第一栏，再添加项目节");
    qftest::ProcessEvents();
    EXPECT_GT(panel->width(), width) << "the panel took of the 300 px the bar left";
    EXPECT_EQ(panel->text(), QStringLiteral("选定第一栏，再添加项目节"));
    EXPECT_GE(panel->font().pointSizeF(), 7.0);
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    // With no room left on the bar: smaller, down to 7 pt, then cut with its whole text as its tip.
    form.StatusBar1.Panel("file").SetWidth(9000 - 1300);
    qftest::ProcessEvents();
    EXPECT_GE(panel->font().pointSizeF(), 7.0);
    // 0x2026 is the ellipsis. The label's own text is shortened, not just its drawing, so the
    // whole text has to be read from the tool tip.
    EXPECT_TRUE(panel->text().endsWith(QChar(0x2026))) << panel->text().toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    EXPECT_EQ(panel->toolTip().toStdString(), "选定第一栏，再添加项目节");
    form.StatusBar1.Panel("file").SetWidth(3000);
    form.StatusBar1.Panel("state").SetText("就绪");
    qftest::ProcessEvents();
    // With the room and the short text back, the panel must return to its first font and width and
    // drop the tip; nothing of the cut state may stick.
    EXPECT_EQ(panel->font().pointSizeF(), own);
    EXPECT_EQ(panel->width(), width);
    EXPECT_EQ(panel->toolTip(), QString());
}

// A list's entry cut at the list's edge shows whole as its tip when the pointer rests on it, as the
// user's does; an entry that fits shows the list's own tip.
TEST_F(ControlsTest, AListEntryCutAtTheListsEdgeShowsWholeAsItsTip) {
    auto* list = FindWidget<QListWidget>(window);
    ASSERT_NE(list, nullptr);
    form.List1.SetToolTipText("工料机");
    form.List1.AddItem("示例独立大桥示例独立大桥示例独立大桥.ggy");  // wider than the list's 160 px
    qftest::ProcessEvents();
    // Rests the pointer on an entry and returns the tip that comes up, or an empty text if none
    // does within 3 seconds.
    const auto tipOn = [&](int entry) {
        // hideText takes the tip away after a short delay, so the loop below waits up to 2 seconds
        // for it to go; otherwise the tip of the entry before could be read as this one's.
        QToolTip::hideText();
        QElapsedTimer clock;
        clock.start();
        while (QToolTip::isVisible() && clock.elapsed() < 2000) QTest::qWait(20);
        const QPoint at = list->visualItemRect(list->item(entry)).center();
        // Two moves, 2 px apart, make sure the pointer really moves onto the point even if it was
        // resting there already. Qt then shows the tip after its usual hover delay, hence the long
        // wait that follows.
        QTest::mouseMove(list->viewport(), at + QPoint(0, 2));
        QTest::mouseMove(list->viewport(), at);
        clock.restart();
        while (!QToolTip::isVisible() && clock.elapsed() < 3000) QTest::qWait(20);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    // The constructor adds three entries, 0 to 2, so the long one is entry 3. Asking for entry 0
    // afterwards shows that the list's own tip comes back after an entry's tip.
    EXPECT_EQ(tipOn(3), "示例独立大桥示例独立大桥示例独立大桥.ggy");
    EXPECT_EQ(tipOn(0), "工料机");
}

// A spinner of the legacy size draws both arrows, each in its own half.
TEST_F(ControlsTest, ASmallSpinnerDrawsItsArrows) {
    form.UpDown1.SetMin(0);
    form.UpDown1.SetMax(100);
    // A value in the middle of the range leaves room both up and down, so neither arrow stands for
    // a step that cannot be taken.
    form.UpDown1.SetValue(50);
    qftest::ProcessEvents();
    QWidget* spinner = nullptr;
    // The spinner is reached through its up arrow: the button with that arrow type is looked up
    // and its parent is taken as the whole control.
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->arrowType() == Qt::UpArrow) spinner = button->parentWidget();
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->size(), QSize(17, 22));
    const QImage image = spinner->grab().toImage();
    for (const auto& [name, top] : {std::pair{"up", 0}, {"down", 11}}) {
        SCOPED_TRACE(name);
        int ink = 0;
        // Counts dark pixels in a block of 9 by 5 in the middle of the half, away from the
        // button's edges: columns 4 to 12, and rows 3 to 7 for the upper half or 14 to 18 for the
        // lower. At least 6 of the 45 must be darker than grey 100, so an empty or clipped half
        // fails.
        for (int y = top + 3; y < top + 8; ++y)
            for (int x = 4; x < 13; ++x) ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GE(ink, 6) << "no arrow in the " << name << " half";
    }
}

TEST_F(ControlsTest, ToolbarButtonsAndMenusReachTheModel) {
    auto* bar = FindWidget<QToolBar>(window);
    ASSERT_NE(bar, nullptr);
    QAction* create = nullptr;
    QAction* ime = nullptr;
    // The actions are found by caption, so the separator, whose caption is empty, is passed over.
    for (QAction* action : bar->actions()) {
        if (action->text() == QStringLiteral("新建")) create = action;
        if (action->text() == QStringLiteral("输入法")) ime = action;
    }
    ASSERT_NE(create, nullptr);
    ASSERT_NE(ime, nullptr);
    create->trigger();
    // Triggering a checkable action toggles it, so the model's value goes to 1 and the action
    // stays checked.
    ime->trigger();
    EXPECT_EQ(form.Toolbar1.Button("ime").Value(), 1);
    EXPECT_TRUE(ime->isChecked());
    auto* drop = FindWidget<QToolButton>(bar, [](QToolButton* b) { return b->text() == QStringLiteral("打开"); });
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(drop->menu(), nullptr);
    ASSERT_EQ(drop->menu()->actions().size(), 1);
    drop->menu()->actions().at(0)->trigger();
    // Choosing the menu entry logs one ButtonMenuClick with the button's key and the entry's key,
    // and no ButtonClick for the button that holds the menu.
    EXPECT_EQ(form.events, (std::vector<std::string>{"ButtonClick:new", "ButtonClick:ime", "ButtonMenuClick:open/recent"}));
    form.Toolbar1.Button("new").SetEnabled(false);
    EXPECT_FALSE(create->isEnabled());
}

// A drop-down's entry "-" is a separator line between the entries, not an entry of its own.
TEST_F(ControlsTest, ADropDownEntryOfADashIsASeparator) {
    auto* bar = FindWidget<QToolBar>(window);
    ASSERT_NE(bar, nullptr);
    auto* drop = FindWidget<QToolButton>(bar, [](QToolButton* b) { return b->text() == QStringLiteral("费率"); });
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(drop->menu(), nullptr);
    const QList<QAction*> entries = drop->menu()->actions();
    // The separator counts as an action, so the entries keep the places in which they were added:
    // 0, the line at 1, and 2.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("费率计算"));
    EXPECT_TRUE(entries.at(1)->isSeparator());
    EXPECT_EQ(entries.at(1)->text(), QString());
    EXPECT_EQ(entries.at(2)->text(), QStringLiteral("分项取费"));
}

TEST_F(ControlsTest, StatusPanelsShowTheirTexts) {
    // Looks the label up anew by its present text at each call and skips hidden ones, so the
    // checks ask what a user could read on the bar.
    const auto panel = [&](const QString& text) {
        return FindWidget<QLabel>(window, [&](QLabel* l) { return l->text() == text && l->isVisible(); });
    };
    EXPECT_NE(panel(QStringLiteral("就绪")), nullptr);
    ASSERT_NE(panel(QStringLiteral("未命名.ggy")), nullptr);
    EXPECT_EQ(panel(QStringLiteral("未命名.ggy"))->width(), 200);
    form.StatusBar1.Panel("state").SetText("正在计算");
    EXPECT_NE(panel(QStringLiteral("正在计算")), nullptr);
    int clicked = 0;
    // The two amounts tell the cases apart in one number: 1 is a single report for the file panel,
    // 2 would be a double report, and 100 or more a report for another panel.
    form.StatusBar1.PanelClick = [&](ui::StatusPanel& p) { clicked += p.Key() == "file" ? 1 : 100; };
    QLabel* file = panel(QStringLiteral("未命名.ggy"));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->rect().center());
    EXPECT_EQ(clicked, 1);
}

TEST_F(ControlsTest, AnEnabledTimerTicks) {
    qftest::ProcessEvents(50);
    EXPECT_EQ(form.ticks, 0);
    form.Timer1.SetEnabled(true);
    // Waiting for two ticks, not one, shows that the timer repeats by itself.
    EXPECT_TRUE(qftest::WaitUntil([&] { return form.ticks >= 2; })) << "ticks " << form.ticks;
    form.Timer1.SetEnabled(false);
    // The count may have gone past 2 by now, so it is read after the timer is switched off and
    // must then stay the same while events go on being handled.
    const int stopped = form.ticks;
    qftest::ProcessEvents(60);
    EXPECT_EQ(form.ticks, stopped);
}

}  // namespace

namespace {

// Two toolbars in a rebar, the second on a row of its own, with a picture and a progress bar
// beside them. Heights collects what the rebar reports, so the test can compare the last report
// with the height the control holds.
class frmBars final : public ui::Form {
public:
    frmBars() : ui::Form("frmBars") {
        Move(0, 0, 9000, 6000);
        CoolBar1.Move(0, 0, 9000, 400);
        Toolbar1.Move(0, 0, 4000, 420);
        Toolbar1.AddButton("new", "新建");
        Toolbar2.Move(0, 0, 4000, 420);
        Toolbar2.AddButton("calc", "计算");
        CoolBar1.AddBand(&Toolbar1, 420);
        CoolBar1.AddBand(&Toolbar2, 420, true);
        // Assigned after both bands are added, so the heights collected come from the layout that
        // follows, not from the adding.
        CoolBar1.HeightChanged = [this](ui::Twips height) { heights.push_back(height); };
        Image1.Move(120, 3000, 300, 300);
        Progress1.Move(120, 4000, 3000, 300);
    }
    // The rebar has to stand before the toolbars: members are built in this order, and the
    // toolbars take it as their parent.
    ui::Rebar CoolBar1{*this, "CoolBar1"};
    ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
    ui::Toolbar Toolbar2{CoolBar1, "Toolbar2"};
    ui::Image Image1{*this, "Image1"};
    ui::ProgressBar Progress1{*this, "Progress1"};
    std::vector<ui::Twips> heights;
};

TEST(RebarAndPictures, BandsFillTheirRowsAndImagesTakeTheirPicturesSize) {
    qftest::QtTestApp();
    // Declared before the form, so the folder with the picture outlives the control that loads
    // from it.
    qftest::TempFolder folder;
    const std::filesystem::path file = folder / "图片.png";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));

    frmBars form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    // Both bars have the same type, so they are told apart by the caption of their one button.
    auto* first = FindWidget<QToolBar>(window, [](QToolBar* b) { return b->actions().size() == 1 && b->actions().at(0)->text() == QStringLiteral("新建"); });
    auto* second = FindWidget<QToolBar>(window, [](QToolBar* b) { return b->actions().size() == 1 && b->actions().at(0)->text() == QStringLiteral("计算"); });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->y(), first->y() + first->height() - 1) << "the second band starts a new row";
    EXPECT_EQ(second->x() + second->width(), first->parentWidget()->width() - 2) << "the last band of a row fills it";
    ASSERT_FALSE(form.heights.empty());
    // Each band asks for at least 420 twips, so two rows must come to more than 840. The last
    // reported height, the model's height and the widget's height must then all agree.
    EXPECT_GT(form.heights.back(), 2 * 420) << "two rows of bands";
    EXPECT_EQ(form.CoolBar1.Height(), form.heights.back());
    EXPECT_EQ(first->parentWidget()->height(), qtui::PxY(form.CoolBar1.Height())) << "the rebar is as tall as its rows";

    form.Image1.SetPicture(file.string());
    // The picture's 40 by 30 pixels replace the 300 by 300 twips the form gave: 40 * 15 = 600 wide
    // and 30 * 15 = 450 high.
    EXPECT_EQ(form.Image1.Width(), 40 * 15);
    EXPECT_EQ(form.Image1.Height(), 30 * 15);
    form.Progress1.SetMax(200);
    form.Progress1.SetValue(50);
    auto* progress = FindWidget<QProgressBar>(window);
    ASSERT_NE(progress, nullptr);
    // 50 of 200 is a quarter. Comparing the ratio keeps the check independent of the range the Qt
    // bar uses: 50 * 4 = 200, and 25 * 4 = 100 would pass as well.
    EXPECT_EQ(progress->value() * 4, progress->maximum());
    form.UnloadForm();
}


// A toolbar band followed by a fixed empty band on the same row, as the main window has them.
class frmToolbarRow : public ui::Form {
public:
    frmToolbarRow() : ui::Form("frmToolbarRow") {
        Move(0, 0, 9000, 3000);
        CoolBar1.Move(0, 0, 9000, 400);
        Toolbar1.Move(0, 0, 3000, 330);
        Toolbar1.AddButton("new", "新建");
        ui::RebarBand toolbar;
        toolbar.child = &Toolbar1;
        toolbar.minHeight = 330;
        CoolBar1.AddBand(toolbar);
        // This band has no child; it just holds 1440 twips of the row free. The toolbar's band
        // above sets no width, which leaves it to take what remains.
        ui::RebarBand empty;
        empty.minHeight = 360;
        empty.width = 1440;
        CoolBar1.AddBand(empty);
    }
    ui::Rebar CoolBar1{*this, "CoolBar1"};
    ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
};

TEST(RebarAndPictures, AToolbarBandStretchesUpToTheFixedBandAfterIt) {
    qftest::QtTestApp();
    frmToolbarRow form;
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* toolbar = FindWidget<QToolBar>(window);
    ASSERT_NE(toolbar, nullptr);
    const int rowWidth = toolbar->parentWidget()->width();
    // The empty band keeps its 1440 twips (96 px); the toolbar's band has the rest, less its
    // gripper and edge.
    EXPECT_GT(toolbar->width(), rowWidth - qtui::PxX(1440) - 20);
    EXPECT_LE(toolbar->x() + toolbar->width(), rowWidth - qtui::PxX(1440));
    form.UnloadForm();
}

}  // namespace

namespace {

// A bar of pictures with captions under them, as tall as its form makes it.
class frmCaptions final : public ui::Form {
public:
    explicit frmCaptions(ui::Twips height) : ui::Form("frmCaptions") {
        Move(0, 0, 9000, 3000);
        Toolbar1.Move(0, 0, 9000, height);
        Toolbar1.SetTextAlignment(ui::ToolbarTextAlign::Bottom);
        Toolbar1.SetImages(&ImageList1);
        // The picture is added after the toolbar was given the list, and the button names it by
        // the key gcjs in its last argument, which here equals the button's own key.
        ImageList1.Add("gcjs", ":calculate");
        Toolbar1.AddButton("gcjs", "计算", ui::ButtonStyle::Default, "gcjs");
    }
    // Stands before the toolbar, so it is destroyed after the toolbar that was handed its address.
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
};

TEST(ToolbarCaptions, GoBesideThePicturesWhenTheBarIsTooLowForThemUnder) {
    qftest::QtTestApp();
    struct Case {
        ui::Twips height;
        Qt::ToolButtonStyle want;
    };
    // 330 twips are 22 px, too low for a picture with a caption under it; 900 twips are 60 px,
    // enough for both.
    for (const Case c : {Case{330, Qt::ToolButtonTextBesideIcon}, Case{900, Qt::ToolButtonTextUnderIcon}}) {
        SCOPED_TRACE(c.height);
        frmCaptions form(c.height);
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        qtui::FormWindow* window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        auto* bar = FindWidget<QToolBar>(window);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 1);
        // The style is read from the button the Qt toolbar made for the action, since that is what
        // gets drawn.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(0)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(), c.want);
        EXPECT_FALSE(button->icon().isNull()) << "the built-in picture";
        EXPECT_EQ(button->text(), QStringLiteral("计算"));
        // The form's layout may change the height later.
        form.Toolbar1.SetHeight(c.height == 330 ? 900 : 330);
        // No events are handled between the new height and this check, so the style has to change
        // within SetHeight itself. The two cases cover both directions, low to high and high to
        // low.
        EXPECT_NE(button->toolButtonStyle(), c.want);
        form.UnloadForm();
    }
}

// A long entry put in a narrow drop-down shows from its start, whole in the tool tip; a label over
// a button and a frame drawn round a button that is not its own leave the button its clicks.
class frmReach final : public ui::Form {
public:
    frmReach() : ui::Form("frmReach") {
        Move(0, 0, 6000, 3000);
        Combo1.Move(120, 120, 1500, 300);
        Combo1.SetToolTipText("选择分项");
        // Far longer than a box of 1500 twips, 100 px, can show; the entry "1" is the one that
        // fits.
        Combo1.AddItem("103-1    临时道路修建、养护与拆除    /55");
        Combo1.AddItem("1");
        Command1.Move(120, 600, 1095, 375);
        Command1.SetCaption("转换");
        Command1.Click = [this] { ++clicks; };
        Label1.Move(120, 720, 3000, 255);
        Label1.SetCaption("提示");
        // The frame spans 2400 to 4800 across and 480 to 1680 down, so Command2 lies wholly inside
        // it while both are children of the form.
        Frame1.Move(2400, 480, 2400, 1200);
        Frame1.SetCaption("框");
        Command2.Move(2640, 840, 1095, 375);
        Command2.SetCaption("保存");
        Command2.Click = [this] { ++clicks; };
    }
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label1{*this, "Label1"};          // made after the button, over its left part
    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command2{*this, "Command2"};  // in the form, inside the frame's rectangle
    int clicks = 0;
};

// Shows the form on its own and finds its window and its editable drop-down (with the edit line).
void ShowWithEditableCombo(ui::Form& form, qtui::FormWindow*& window, QComboBox*& combo) {
    // The gtest ASSERT macros return from the function they stand in, so this one has to be void
    // and hands its results back through the references. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE, or they would go on with null pointers.
    qftest::QtUi().Show(form, false, nullptr);
    window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    combo = FindWidget<QComboBox>(window);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
}

TEST(ControlReach, DropDownTextsShowFromTheirStartAndCoveredButtonsTakeTheirClicks) {
    frmReach form;
    qtui::FormWindow* window = nullptr;
    QComboBox* combo = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowWithEditableCombo(form, window, combo));
    // The long entry is chosen again after the short one, so the line must be brought back to its
    // start on every change, not just the first time.
    for (int entry : {0, 1, 0}) {
        SCOPED_TRACE(entry);
        form.Combo1.SetListIndex(entry);
        qftest::ProcessEvents(20);
        // The character at the left edge of the line must be the first; a line scrolled to the end
        // of a long text would give a higher position.
        EXPECT_EQ(combo->lineEdit()->cursorPositionAt(QPoint(1, combo->lineEdit()->height() / 2)), 0);
        // A cut entry puts its whole text on a line above the box's own tip; the entry that fits
        // leaves the own tip alone.
        const std::string tip = entry == 0 ? form.Combo1.Text() + "\n选择分项" : "选择分项";
        EXPECT_EQ(combo->toolTip().toStdString(), tip);
    }
    for (ui::CommandButton* button : {&form.Command1, &form.Command2}) {
        SCOPED_TRACE(button->Name());
        QWidget* widget = window->BindingOf(*button)->Widget();
        const int before = form.clicks;
        // The button's left part, where the label or the frame lies too.
        const QPoint at = widget->mapTo(window, QPoint(10, widget->height() / 2));
        // Asks the window which child takes the mouse at this point and clicks that one. A click
        // sent directly to the button would succeed even with the label or frame in the way.
        QWidget* target = window->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        EXPECT_EQ(form.clicks, before + 1);
    }
    form.UnloadForm();
}

// An editable box completes what the user types from the list it holds, also after the program moved
// its choice and filled it afresh: "ro" typed shows the one entry of the new list that starts so,
// its rest chosen, ready to be typed over.
class frmTyping final : public ui::Form {
public:
    frmTyping() : ui::Form("frmTyping") {
        Move(0, 0, 6000, 3000);
        Combo1.Move(120, 120, 3000, 300);
        for (const char* item : {"tufang", "shifang"}) Combo1.AddItem(item);
    }
    ui::ComboBox Combo1{*this, "Combo1"};
};

TEST(EditableCombo, TypingCompletesFromTheListTheProgramFilledLast) {
    frmTyping form;
    qtui::FormWindow* window = nullptr;
    QComboBox* combo = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowWithEditableCombo(form, window, combo));
    // Choosing in the old list, then clearing, refilling and choosing again leaves completion with
    // earlier rows it could wrongly keep; the typing below must match the new three entries.
    form.Combo1.SetListIndex(1);
    form.Combo1.Clear();
    for (const char* item : {"lujitianfang", "roadbase", "lumian"}) form.Combo1.AddItem(item);
    form.Combo1.SetListIndex(2);
    qftest::ProcessEvents();
    combo->lineEdit()->setFocus();
    // The line holds "lumian" from the choice just made; selecting all of it lets the first key
    // replace it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "ro");
    // After "r" the line already reads "roadbase" with "oadbase" selected, and "o" replaces that
    // part and completes again. What stays selected is the six letters "adbase", which the next
    // key would overwrite.
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), "roadbase");
    EXPECT_EQ(combo->lineEdit()->selectedText().toStdString(), "adbase");
    form.UnloadForm();
}

}  // namespace
