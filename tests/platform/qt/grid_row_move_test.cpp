// The grid's view and two model settings of the project sheet: a row dragged by its fixed cell
// reaches the model's row move, and the editor's input method follows the grid's switch.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <string>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

// Shows a small grid form in a real window, then drives it once with mouse events sent to the
// fixed column and once through the cell editor. The form records the moves it is told of, so a
// test can check the event, the model's texts and the view's data against each other. The fixture
// shows the form before each test and unloads it after.
class frmRows final : public ui::Form {
public:
    frmRows() : ui::Form("frmRows") {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 9000, 6000);
        Grid1.Move(0, 0, 8400, 4500);
        Grid1.SetCols(3);
        Grid1.SetRows(7);
        Grid1.SetFixedRows(1);
        Grid1.SetFixedCols(1);
        Grid1.SetColWidth(0, 400);
        for (int r = 1; r < 7; ++r) Grid1.SetTextMatrix(r, 1, "行" + std::to_string(r));
        Grid1.SetEditable(ui::GridEditable::KeyboardMouse);
        Grid1.SetRowMoveByDrag(true);
        // The handler leaves position as it came, so the row lands where it was dropped.
        Grid1.BeforeMoveRow = [this](int row, int& position) { moves.push_back({row, position}); };
    }
    ui::Grid Grid1{*this, "Grid1"};
    std::vector<std::pair<int, int>> moves;
};

class GridRowMove : public ::testing::Test {
protected:
    // The application must exist before Show makes widgets, and the panes can be looked up only
    // once the window is there. A failed ASSERT here skips the test body, but TearDown still
    // unloads the form.
    void SetUp() override {
        qftest::QtTestApp();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        fixedCols = FindWidget<QTableView>(window, [](QTableView* v) { return v->objectName() == "fixedCols"; });
        body = FindWidget<QTableView>(window, [](QTableView* v) { return v->objectName() == "body"; });
        ASSERT_NE(fixedCols, nullptr);
        ASSERT_NE(body, nullptr);
    }
    void TearDown() override { form.UnloadForm(); }
    // The point is in the viewport's coordinates, so the mouse events must go to the viewport and
    // not to the table itself. Row 0 is the heading.
    QPoint Handle(int row) { return fixedCols->visualRect(fixedCols->model()->index(row, 0)).center(); }

    frmRows form;
    qtui::FormWindow* window = nullptr;
    QTableView* fixedCols = nullptr;
    QTableView* body = nullptr;
};

TEST_F(GridRowMove, DraggingAHandleCellMovesTheRow) {
    QWidget* viewport = fixedCols->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, Handle(2));
    QTest::mouseMove(viewport, Handle(3));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, Handle(4));
    ASSERT_EQ(form.moves.size(), 1u);
    // Row 2 was dropped on row 4: passing over row 3 adds no entry of its own, and the old rows 3
    // and 4 each move up one.
    EXPECT_EQ(form.moves[0], (std::pair{2, 4}));
    EXPECT_EQ(form.Grid1.TextMatrix(4, 1), "行2");
    EXPECT_EQ(body->model()->data(body->model()->index(4, 1)).toString(), QStringLiteral("行2"));

    // Without the row-move mode the same gesture selects the row and moves nothing.
    form.Grid1.SetRowMoveByDrag(false);
    QTest::mousePress(viewport, Qt::LeftButton, {}, Handle(2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, Handle(4));
    // Still the one entry left by the first drag.
    EXPECT_EQ(form.moves.size(), 1u);
}

TEST_F(GridRowMove, TheEditorFollowsTheGridsInputMethodSwitch) {
    form.Grid1.Select(2, 1);
    ASSERT_TRUE(form.Grid1.EditCell());
    qftest::ProcessEvents();
    QLineEdit* line = FindWidget<QLineEdit>(window, [](QLineEdit* l) { return l->isVisible(); });
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->testAttribute(Qt::WA_InputMethodEnabled));
    // The switch acts on the editor already open, with no need to reopen it.
    form.Grid1.ToggleEditInputMethod();
    EXPECT_FALSE(line->testAttribute(Qt::WA_InputMethodEnabled));
    form.Grid1.EndEdit(true);

    // The next editor opens with the switched state, and switching back restores it.
    ASSERT_TRUE(form.Grid1.EditCell());
    qftest::ProcessEvents();
    // Looked up again, since the second edit need not reuse the first one's widget.
    line = FindWidget<QLineEdit>(window, [](QLineEdit* l) { return l->isVisible(); });
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->testAttribute(Qt::WA_InputMethodEnabled));
    form.Grid1.ToggleEditInputMethod();
    EXPECT_TRUE(line->testAttribute(Qt::WA_InputMethodEnabled));
    form.Grid1.EndEdit(true);
}

}  // namespace
