// A double-click through the binding fires the model's events in the model's own order: the window
// system's first press and release are the click, its double-click event only the double-click's
// part. The same double-click through the model's UserDblClick... entry point is the reference.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;
using Log = std::vector<std::string>;

// Each handler writes one line to the log, so comparing two logs compares which events fired, in
// what order and with what arguments. A new handler belongs here only if the screen and the model
// are both expected to fire it.
class frmClicks final : public ui::Form {
public:
    frmClicks() : ui::Form("frmClicks") {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 9000, 7500);
        Grid1.Move(0, 0, 4500, 2400);
        Grid1.SetCols(3);
        Grid1.SetRows(5);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) Grid1.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
        }
        Grid1.SetEditable(ui::GridEditable::KeyboardMouse);
        // The current cell is set before the handlers are, so the selection leaves nothing in the
        // log. The cases rely on 1,1 being current: a double-click there differs from one on 3,2,
        // which has to move first.
        Grid1.Select(1, 1);
        Grid1.MouseDown = [this](int, int, double, double) { Note("Grid MouseDown"); };
        Grid1.MouseUp = [this](int, int, double, double) { Note("Grid MouseUp"); };
        Grid1.Click = [this] { Note("Grid Click"); };
        Grid1.DblClick = [this] { Note("Grid DblClick"); };
        Grid1.EnterCell = [this] { Note("Grid EnterCell " + std::to_string(Grid1.Row()) + "," + std::to_string(Grid1.Col())); };
        // The flag is left as it came, so recording the event does not change whether the edit
        // starts.
        Grid1.BeforeEdit = [this](int row, int col, bool&) { Note("Grid BeforeEdit " + std::to_string(row) + "," + std::to_string(col)); };

        Tree1.Move(4800, 0, 4000, 2400);
        Tree1.AddRoot("gs", "概算");
        // The root needs a child to be able to open and close; gs01 has none and serves as the
        // leaf.
        Tree1.AddChild(Tree1.Node("gs"), "gs01", "第一部分");
        Tree1.NodeClick = [this](ui::TreeNode& node) { Note("Tree NodeClick " + node.Key()); };
        Tree1.Click = [this] { Note("Tree Click"); };
        Tree1.DblClick = [this] { Note("Tree DblClick"); };
        Tree1.Expand = [this](ui::TreeNode& node) { Note("Tree Expand " + node.Key()); };
        Tree1.Collapse = [this](ui::TreeNode& node) { Note("Tree Collapse " + node.Key()); };

        List1.Move(0, 2700, 4500, 1800);
        for (const char* item : {"人工", "材料", "机械"}) List1.AddItem(item);
        // The index is read while the event fires, so the log also shows whether the selection had
        // already moved by then.
        List1.Click = [this] { Note("List Click " + std::to_string(List1.ListIndex())); };
        List1.DblClick = [this] { Note("List DblClick " + std::to_string(List1.ListIndex())); };

        StatusBar1.Move(0, 6900, 9000, 330);
        StatusBar1.AddPanel("state", "就绪").SetWidth(2000);
        // The on-screen case finds this panel's label by its text, so the text must stay unique
        // among the form's labels and equal to the one searched for.
        StatusBar1.AddPanel("file", "未命名.ggy").SetWidth(3000);
        StatusBar1.PanelClick = [this](ui::StatusPanel& panel) { Note("Status PanelClick " + panel.Key()); };
        StatusBar1.PanelDblClick = [this](ui::StatusPanel& panel) { Note("Status PanelDblClick " + panel.Key()); };
        StatusBar1.Click = [this] { Note("Status Click"); };
        StatusBar1.DblClick = [this] { Note("Status DblClick"); };
    }

    void Note(std::string event) { log.push_back(std::move(event)); }

    ui::Grid Grid1{*this, "Grid1"};
    ui::TreeView Tree1{*this, "Tree1"};
    ui::ListBox List1{*this, "List1"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    Log log;
};

// As the window system delivers a double-click: press, release, the double-click, release.
void DoubleClick(QWidget* widget, QPoint at) {
    // The first press and release. The position is in the coordinates of the widget given, which
    // for item views has to be the viewport.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// One action in two forms. Both functions must start from the same form state and do the same
// thing, or the logs differ for reasons that have nothing to do with the binding.
struct Case {
    const char* what;
    std::function<void(frmClicks&, qtui::FormWindow&)> onScreen;  // through the widgets
    std::function<void(frmClicks&)> inModel;                      // the model's entry point
};

// The grid is drawn by more than one table view, so the object name is needed to pick the one with
// the ordinary cells.
QTableView* Body(qtui::FormWindow& window) {
    return FindWidget<QTableView>(&window, [](QTableView* v) { return v->objectName() == QLatin1String("body"); });
}

// Row and column count from the grid's first row, headings included, so they are the same numbers
// the model's entry points take. The result is in viewport coordinates.
QPoint CellCentre(QTableView* body, int row, int col) { return body->visualRect(body->model()->index(row, col)).center(); }

QTreeWidgetItem* Item(qtui::FormWindow& window, int child) {
    auto* tree = FindWidget<QTreeWidget>(&window);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // A negative child means the root itself, as in Item(w, -1).
    return child < 0 ? root : root->child(child);
}

TEST(DoubleClicks, ThroughTheBindingInTheModelsOrder) {
    qftest::QtTestApp();
    const std::vector<Case> cases = {
        {"a grid cell other than the current one, which the double-click edits",
         [](frmClicks&, qtui::FormWindow& w) { DoubleClick(Body(w)->viewport(), CellCentre(Body(w), 3, 2)); },
         [](frmClicks& f) { f.Grid1.UserDblClickCell(3, 2); }},
        {"the current grid cell",
         [](frmClicks&, qtui::FormWindow& w) { DoubleClick(Body(w)->viewport(), CellCentre(Body(w), 1, 1)); },
         [](frmClicks& f) { f.Grid1.UserDblClickCell(1, 1); }},
        {"a heading cell, which is not edited",
         [](frmClicks&, qtui::FormWindow& w) {
             // The heading row has a view of its own, so a click meant for row 0 goes there and
             // not to the body.
             auto* top = FindWidget<QTableView>(&w, [](QTableView* v) { return v->objectName() == QLatin1String("fixedRows"); });
             DoubleClick(top->viewport(), CellCentre(top, 0, 2));
         },
         [](frmClicks& f) { f.Grid1.UserDblClickCell(0, 2); }},
        {"a tree node with children, which opens",
         [](frmClicks&, qtui::FormWindow& w) {
             auto* tree = FindWidget<QTreeWidget>(&w);
             DoubleClick(tree->viewport(), tree->visualItemRect(Item(w, -1)).center());
         },
         [](frmClicks& f) { f.Tree1.UserDblClickNode(&f.Tree1.Node("gs")); }},
        {"an open tree node, which closes",
         [](frmClicks& f, qtui::FormWindow& w) {
             // Opening the node by code may log an Expand of its own; clearing the log leaves just
             // what the double-click causes. The model's side below does the same, so both start
             // from an open node and an empty log.
             f.Tree1.Node("gs").SetExpanded(true);
             f.log.clear();
             auto* tree = FindWidget<QTreeWidget>(&w);
             DoubleClick(tree->viewport(), tree->visualItemRect(Item(w, -1)).center());
         },
         [](frmClicks& f) {
             f.Tree1.Node("gs").SetExpanded(true);
             f.log.clear();
             f.Tree1.UserDblClickNode(&f.Tree1.Node("gs"));
         }},
        {"a list item",
         [](frmClicks&, qtui::FormWindow& w) {
             auto* list = FindWidget<QListWidget>(&w);
             DoubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
         },
         [](frmClicks& f) { f.List1.UserDblClickItem(2); }},
        {"a status bar panel",
         [](frmClicks&, qtui::FormWindow& w) {
             // A label is a plain widget without a viewport, so the click goes straight to it.
             auto* panel = FindWidget<QLabel>(&w, [](QLabel* l) { return l->text() == QStringLiteral("未命名.ggy"); });
             DoubleClick(panel, panel->rect().center());
         },
         [](frmClicks& f) { f.StatusBar1.UserDblClickPanel(f.StatusBar1.Panel("file")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference form is never shown: its events come from the model alone, with no widget
        // taking part.
        frmClicks reference;
        c.inModel(reference);
        // Two empty logs would compare equal, so a case that fires nothing must stop here.
        ASSERT_FALSE(reference.log.empty());

        // A second, fresh form, so the cell, node and list item start out as they did in the
        // reference.
        frmClicks form;
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        qtui::FormWindow* window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        // Showing the form may fire events too, and they are not part of the double-click.
        form.log.clear();
        c.onScreen(form, *window);
        // Work the clicks have queued must be done before the logs are compared.
        qftest::ProcessEvents();
        EXPECT_EQ(form.log, reference.log);
        // The log tells that an edit or an expansion was announced; these two checks tell that the
        // state afterwards agrees as well.
        EXPECT_EQ(form.Grid1.Editing(), reference.Grid1.Editing());
        EXPECT_EQ(form.Tree1.Node("gs").Expanded(), reference.Tree1.Node("gs").Expanded());
        form.UnloadForm();
    }
}

TEST(DoubleClicks, TheDoubleClickPartAlone) {
    // What the binding calls on the window system's double-click event, after the click.
    frmClicks form;
    struct Part {
        const char* what;
        std::function<void()> run;
        Log want;
    };
    // The parts share one form and run in this order, so state carries over. No click precedes
    // them: the current cell stays 1,1, which is why 2,2 gives no BeforeEdit, and nothing is
    // selected in the list, which is why its index is -1. The node gs is still closed when its
    // part runs, so it expands.
    const std::vector<Part> parts = {
        {"the current cell", [&] { form.Grid1.UserDblClickAfterClick(1, 1); }, {"Grid DblClick", "Grid BeforeEdit 1,1"}},
        {"a cell that is not current", [&] { form.Grid1.UserDblClickAfterClick(2, 2); }, {"Grid DblClick"}},
        {"a heading cell", [&] { form.Grid1.UserDblClickAfterClick(0, 1); }, {"Grid DblClick"}},
        {"the grid's last release", [&] { form.Grid1.UserMouseUpAfterDblClick(ui::LeftButton, 0, 30, 30, 1, 1); }, {"Grid MouseUp"}},
        {"a node", [&] { form.Tree1.UserDblClickNodeAfterClick(&form.Tree1.Node("gs")); }, {"Tree DblClick", "Tree Expand gs"}},
        {"a leaf", [&] { form.Tree1.UserDblClickNodeAfterClick(&form.Tree1.Node("gs01")); }, {"Tree DblClick"}},
        {"beside every node", [&] { form.Tree1.UserDblClickNodeAfterClick(nullptr); }, {"Tree DblClick"}},
        {"a list item", [&] { form.List1.UserDblClickItemAfterClick(1); }, {"List DblClick -1"}},
        {"a panel", [&] { form.StatusBar1.UserDblClickPanelAfterClick(&form.StatusBar1.Panel("state")); },
         {"Status PanelDblClick state", "Status DblClick"}},
        {"beside every panel", [&] { form.StatusBar1.UserDblClickPanelAfterClick(nullptr); }, {"Status DblClick"}},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        // The first part leaves an edit open. It is ended before the log is cleared, so that
        // whatever ending it fires is not counted for the next part.
        form.Grid1.EndEdit(true);
        form.log.clear();
        part.run();
        EXPECT_EQ(form.log, part.want);
    }
    // The last grid part, the release, passed row 1 after the heading part had passed row 0.
    EXPECT_EQ(form.Grid1.MouseRow(), 1);
    // The list has items 0 to 2, so 3 is the first index past its end.
    EXPECT_THROW(form.List1.UserDblClickItemAfterClick(3), std::exception) << "no such item";
}

}  // namespace
