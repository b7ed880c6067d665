// The grid's view over GridTableModel: fixed rows frozen above the body, merges as spans, hidden
// rows, cell looks as roles; clicks, typing, lists, ellipsis buttons and check boxes reach the
// grid model's entry points in its order; model changes after showing reach the view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QElapsedTimer>
#include <QFont>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

class frmGrid final : public ui::Form {
public:
    frmGrid() : ui::Form("frmGrid") {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 9000, 6000);
        Grid1.Move(0, 0, 8400, 4500);
        Grid1.SetCols(5);
        Grid1.SetRows(6);
        Grid1.SetFixedRows(1);
        Grid1.SetFixedCols(1);
        const char* heads[] = {"", "项号", "名称", "单位", "计算"};
        for (int c = 0; c < 5; ++c) {
            Grid1.SetTextMatrix(0, c, heads[c]);
            Grid1.SetColWidth(c, c == 0 ? 300 : 1500);
        }
        const char* numbers[] = {"第一部分", "第一部分", "第二部分", "第三部分", "第三部分"};
        const char* names[] = {"临时工程", "临时道路", "路基工程", "路面工程", "桥梁工程"};
        for (int r = 1; r < 6; ++r) {
            Grid1.SetTextMatrix(r, 1, numbers[r - 1]);
            Grid1.SetTextMatrix(r, 2, names[r - 1]);
            Grid1.SetTextMatrix(r, 3, "km");
            Grid1.SetCellChecked({r, 4}, ui::CellCheck::Unchecked);
        }
        Grid1.SetMergeCells(ui::MergeMode::Free);
        Grid1.SetMergeCol(1, true);
        Grid1.SetCellFontBold({2, 2}, true);
        Grid1.SetCellForeColor({2, 2}, ui::Rgb(0, 0, 255));
        Grid1.SetEditable(ui::GridEditable::KeyboardMouse);
        Grid1.Select(1, 2);

        Grid1.MouseDown = [this](int, int, double, double) { events.push_back("MouseDown"); };
        Grid1.MouseUp = [this](int, int, double, double) { events.push_back("MouseUp"); };
        Grid1.Click = [this] { events.push_back("Click"); };
        Grid1.DblClick = [this] { events.push_back("DblClick"); };
        Grid1.EnterCell = [this] { events.push_back("EnterCell"); };
        Grid1.LeaveCell = [this] { events.push_back("LeaveCell"); };
        Grid1.AfterRowColChange = [this](int, int, int, int) { events.push_back("AfterRowColChange"); };
        Grid1.BeforeEdit = [this](int, int, bool&) { events.push_back("BeforeEdit"); };
        Grid1.StartEdit = [this](int, int, bool&) { events.push_back("StartEdit"); };
        Grid1.ChangeEdit = [this] { events.push_back("ChangeEdit"); };
        Grid1.ValidateEdit = [this](int, int, bool&) { events.push_back("ValidateEdit"); };
        Grid1.AfterEdit = [this](int row, int col) {
            events.push_back("AfterEdit");
            edits.push_back({row, col, Grid1.TextMatrix(row, col)});
        };
        Grid1.CellButtonClick = [this](int row, int col) { buttons.push_back({row, col}); };
    }

    ui::Grid Grid1{*this, "Grid1"};
    struct Edit {
        int row, col;
        std::string text;
        friend bool operator==(const Edit&, const Edit&) = default;
    };
    std::vector<std::string> events;
    std::vector<Edit> edits;
    std::vector<std::pair<int, int>> buttons;
};

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        qftest::QtTestApp();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        ASSERT_NE(window, nullptr);
        body = Pane("body");
        fixedRows = Pane("fixedRows");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(fixedRows, nullptr);
        surface = body->parentWidget();
        form.events.clear();
    }
    void TearDown() override { form.UnloadForm(); }

    QTableView* Pane(const char* name) {
        return FindWidget<QTableView>(window, [&](QTableView* v) { return v->objectName() == QLatin1String(name); });
    }
    QVariant Data(int row, int col, int role = Qt::DisplayRole) { return body->model()->data(body->model()->index(row, col), role); }
    QPoint Centre(int row, int col) { return body->visualRect(body->model()->index(row, col)).center(); }
    QLineEdit* EditorLine() {
        QWidget* editor = FindWidget<QWidget>(surface, [](QWidget* w) { return w->objectName() == "cellEditor" && w->isVisible(); });
        return editor != nullptr ? FindWidget<QLineEdit>(editor) : nullptr;
    }

    frmGrid form;
    qtui::FormWindow* window = nullptr;
    QTableView* body = nullptr;
    QTableView* fixedRows = nullptr;
    QWidget* surface = nullptr;
};

TEST_F(GridViewTest, ShowsCellsFixedRowsMergesAndLooks) {
    EXPECT_EQ(Data(0, 2).toString(), QStringLiteral("名称"));
    EXPECT_EQ(Data(3, 2).toString(), QStringLiteral("路基工程"));
    // The fixed row is frozen above the body, with the grid's own heading texts.
    EXPECT_TRUE(fixedRows->isVisible());
    EXPECT_EQ(fixedRows->height(), body->rowHeight(0));
    EXPECT_EQ(fixedRows->model()->data(fixedRows->model()->index(0, 3)).toString(), QStringLiteral("单位"));
    EXPECT_TRUE(Data(0, 2, qtui::GridTableModel::FixedRole).toBool());
    EXPECT_FALSE(Data(1, 2, qtui::GridTableModel::FixedRole).toBool());
    // Equal texts down a merging column become one block.
    EXPECT_EQ(body->rowSpan(1, 1), 2);
    EXPECT_EQ(body->rowSpan(4, 1), 2);
    EXPECT_EQ(body->rowSpan(3, 1), 1);
    EXPECT_EQ(Data(2, 4, Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Unchecked));
    EXPECT_FALSE(Data(2, 3, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(Data(2, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Data(2, 2, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(body->columnWidth(2), 100);
}

TEST_F(GridViewTest, ModelChangesAfterShowingReachTheView) {
    form.Grid1.SetTextMatrix(3, 2, "隧道工程");
    EXPECT_EQ(Data(3, 2).toString(), QStringLiteral("隧道工程"));

    form.Grid1.SetRowHeight(3, 0);
    EXPECT_TRUE(body->isRowHidden(3));
    form.Grid1.SetRowHeight(3, 450);
    EXPECT_FALSE(body->isRowHidden(3));
    EXPECT_EQ(body->rowHeight(3), 30);

    form.Grid1.SetColWidth(3, 0);
    EXPECT_TRUE(body->isColumnHidden(3));
    EXPECT_TRUE(fixedRows->isColumnHidden(3));

    // A batch reaches the view as one reset.
    QSignalSpy resets(body->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(body->model(), &QAbstractItemModel::dataChanged);
    {
        ui::GridBatch batch(form.Grid1);
        for (int r = 1; r < 6; ++r) form.Grid1.SetTextMatrix(r, 3, "m" + std::to_string(r));
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Data(5, 3).toString(), QStringLiteral("m5"));

    form.Grid1.InsertRows(2, 1);
    EXPECT_EQ(body->model()->rowCount(), 7);
    EXPECT_EQ(Data(4, 2).toString(), QStringLiteral("隧道工程"));
    EXPECT_EQ(Data(2, 2).toString(), QString());

    form.Grid1.SetEnabled(false);
    EXPECT_FALSE(surface->isEnabled());
}

// Rows taken out: the rows below move up with their own heights and their merged blocks, and a
// row that comes up into the fixed rows is shown there at its height.
TEST_F(GridViewTest, RowsTakenOutMoveTheRowsBelowWithTheirSizesAndBlocks) {
    ui::Grid& grid = form.Grid1;
    grid.SetRowHeight(2, 750);  // 临时道路, 50 px
    grid.SetRowHeight(3, 450);  // 路基工程, 30 px
    grid.SetRowHeight(5, 600);  // 桥梁工程, 40 px
    grid.RemoveRows(1, 1);
    ASSERT_EQ(body->model()->rowCount(), 5);
    for (auto [row, name, height, span] : {std::tuple{1, "临时道路", 50, 1}, {2, "路基工程", 30, 1}, {3, "路面工程", body->rowHeight(0), 2},
                                           {4, "桥梁工程", 40, 1}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Data(row, 2).toString().toStdString(), name);
        EXPECT_EQ(body->rowHeight(row), height);
        if (row != 4) {
            EXPECT_EQ(body->rowSpan(row, 1), span);
        }
    }
    // The heading row taken out: 临时道路 becomes the fixed row, drawn above the body at its height.
    grid.RemoveRows(0, 1);
    ASSERT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(fixedRows->model()->data(fixedRows->model()->index(0, 2)).toString(), QStringLiteral("临时道路"));
    EXPECT_EQ(fixedRows->rowHeight(0), 50);
    EXPECT_EQ(fixedRows->height(), 50);
    EXPECT_EQ(body->rowHeight(1), 30);
    EXPECT_EQ(body->rowHeight(3), 40);
    EXPECT_EQ(body->rowSpan(2, 1), 2);
}

// Where only fixed cells merge, the blocks of the fixed column follow each change of its texts and
// each row inserted or taken out, however far a block reaches past the rows that changed.
TEST_F(GridViewTest, FixedOnlyBlocksFollowTheFixedColumnsChanges) {
    ui::Grid& grid = form.Grid1;
    grid.SetMergeCells(ui::MergeMode::FixedOnly);
    grid.SetMergeCol(0, true);
    for (int r = 1; r < 6; ++r) grid.SetTextMatrix(r, 0, r < 3 ? "甲" : "乙");
    // The row span each row of the fixed column shows, rows 1 on.
    const auto spans = [&] {
        qftest::ProcessEvents();
        std::vector<int> found;
        for (int r = 1; r < grid.Rows(); ++r) found.push_back(body->rowSpan(r, 0));
        return found;
    };
    EXPECT_EQ(spans(), (std::vector<int>{2, 2, 3, 3, 3}));
    // An empty row splits the block it lands in.
    grid.InsertRows(4, 1);
    EXPECT_EQ(spans(), (std::vector<int>{2, 2, 1, 1, 2, 2}));
    grid.SetTextMatrix(4, 0, "乙");
    EXPECT_EQ(spans(), (std::vector<int>{2, 2, 4, 4, 4, 4}));
    // One text changed joins the block below it, which reaches four rows past it.
    grid.SetTextMatrix(2, 0, "乙");
    EXPECT_EQ(spans(), (std::vector<int>{1, 5, 5, 5, 5, 5}));
    grid.RemoveRows(3, 2);
    EXPECT_EQ(spans(), (std::vector<int>{1, 3, 3, 3}));
    // A cell past the fixed column merges with nothing.
    grid.SetTextMatrix(3, 2, "乙");
    EXPECT_EQ(spans(), (std::vector<int>{1, 3, 3, 3}));
    grid.SetTextMatrix(3, 0, "丙");
    EXPECT_EQ(spans(), (std::vector<int>{1, 1, 1, 1}));
    grid.SetTextMatrix(1, 0, "乙");
    EXPECT_EQ(spans(), (std::vector<int>{2, 2, 1, 1}));
    // The rows on either side of a row taken out come together and merge.
    grid.RemoveRows(3, 1);
    EXPECT_EQ(spans(), (std::vector<int>{3, 3, 3}));
}

TEST_F(GridViewTest, AClickMovesTheCurrentCellInTheModelsOrder) {
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, Centre(3, 3));
    EXPECT_EQ(form.Grid1.Row(), 3);
    EXPECT_EQ(form.Grid1.Col(), 3);
    const std::vector<std::string> want = {"MouseDown", "LeaveCell", "EnterCell", "AfterRowColChange", "MouseUp", "Click"};
    EXPECT_EQ(form.events, want);
    EXPECT_EQ(form.Grid1.MouseRow(), 3);
    EXPECT_EQ(form.Grid1.MouseCol(), 3);
}

TEST_F(GridViewTest, ATypedEditReachesAfterEditWithTheNewText) {
    form.Grid1.Select(3, 2);
    surface->setFocus();
    form.events.clear();
    QTest::keyClick(surface, Qt::Key_X, Qt::NoModifier);
    ASSERT_TRUE(form.Grid1.Editing());
    QLineEdit* line = EditorLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("x"));
    qftest::TypeText(line, QStringLiteral("隧道"));
    EXPECT_EQ(form.Grid1.EditText(), "x隧道");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_FALSE(form.Grid1.Editing());
    ASSERT_EQ(form.edits.size(), 1u);
    EXPECT_EQ(form.edits[0], (frmGrid::Edit{3, 2, "x隧道"}));
    EXPECT_EQ(Data(3, 2).toString(), QStringLiteral("x隧道"));
    EXPECT_EQ(EditorLine(), nullptr);
    const std::vector<std::string> want = {"BeforeEdit", "StartEdit", "ChangeEdit", "ChangeEdit", "ValidateEdit", "AfterEdit"};
    EXPECT_EQ(form.events, want);
}

TEST_F(GridViewTest, ADoubleClickEditsTheCellAndEscCancels) {
    // As the window system delivers it: a click, then the double-click and its release.
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, Centre(4, 2));
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, Centre(4, 2));
    QTest::mouseRelease(body->viewport(), Qt::LeftButton, {}, Centre(4, 2));
    ASSERT_TRUE(form.Grid1.Editing()) << ::testing::PrintToString(form.events);
    QLineEdit* line = EditorLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("路面工程"));
    const std::vector<std::string> clicks = {"MouseDown", "LeaveCell", "EnterCell", "AfterRowColChange", "MouseUp", "Click",
                                             "DblClick",  "BeforeEdit", "StartEdit", "MouseUp"};
    EXPECT_EQ(form.events, clicks) << "one Click in a double-click, the edit before the last MouseUp";
    qftest::TypeText(line, QStringLiteral("改"));
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_FALSE(form.Grid1.Editing());
    EXPECT_TRUE(form.edits.empty());
    EXPECT_EQ(form.Grid1.TextMatrix(4, 2), "路面工程");
}

TEST_F(GridViewTest, ADropDownListCellTakesTheChosenItem) {
    form.Grid1.SetColComboList(3, "km|m|m2");
    form.Grid1.Select(2, 3);
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_F2);
    ASSERT_TRUE(form.Grid1.Editing());
    auto* list = FindWidget<QComboBox>(surface, [](QComboBox* c) { return c->isVisible(); });
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), QStringLiteral("m2"));
    emit list->activated(2);
    EXPECT_FALSE(form.Grid1.Editing());
    ASSERT_EQ(form.edits.size(), 1u);
    EXPECT_EQ(form.edits[0], (frmGrid::Edit{2, 3, "m2"}));
}

TEST_F(GridViewTest, TheEllipsisButtonFiresCellButtonClick) {
    form.Grid1.SetColComboList(2, "...");
    form.Grid1.Select(4, 2);
    qftest::ProcessEvents();
    auto* button = FindWidget<QToolButton>(surface, [](QToolButton* b) { return b->isVisible() && b->text() == "..."; });
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(form.buttons, (std::vector<std::pair<int, int>>{{4, 2}}));
}

TEST_F(GridViewTest, AClickOnACheckBoxTogglesIt) {
    const QRect cell = body->visualRect(body->model()->index(3, 4));
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 9, cell.center().y()));
    EXPECT_EQ(form.Grid1.CellChecked(3, 4), ui::CellCheck::Checked);
    EXPECT_EQ(Data(3, 4, Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
    ASSERT_EQ(form.edits.size(), 1u);
    EXPECT_EQ(form.edits[0].row, 3);
    EXPECT_EQ(form.edits[0].col, 4);
}

TEST_F(GridViewTest, TheOutlineButtonOfANodeRowFoldsItsRows) {
    ui::Grid& grid = form.Grid1;
    grid.SetColWidth(0, 1300);
    grid.SetIsSubtotal(1, true);
    grid.SetRowOutlineLevel(1, 0);
    grid.SetIsSubtotal(3, true);
    grid.SetRowOutlineLevel(3, 0);
    QTableView* left = Pane("fixedCols");
    ASSERT_NE(left, nullptr);
    auto buttonAt = [&](int row) {
        const QRect cell = left->visualRect(left->model()->index(row, 0));
        return QPoint(cell.left() + 7, cell.center().y());
    };
    // Without the outline tree a press there is an ordinary press.
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, buttonAt(1));
    EXPECT_FALSE(grid.IsCollapsed(1));
    grid.SetOutlineBar(ui::OutlineBarStyle::Complete);
    qftest::ProcessEvents();
    form.events.clear();
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, buttonAt(1));
    EXPECT_TRUE(grid.IsCollapsed(1));
    EXPECT_TRUE(body->isRowHidden(2));
    EXPECT_FALSE(body->isRowHidden(3));
    EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "MouseDown"), 0);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, buttonAt(1));
    EXPECT_FALSE(grid.IsCollapsed(1));
    EXPECT_FALSE(body->isRowHidden(2));
}

TEST_F(GridViewTest, ScrollingFollowsTheModelBothWays) {
    {
        ui::GridBatch batch(form.Grid1);
        form.Grid1.SetRows(101);
        for (int r = 1; r < 101; ++r) form.Grid1.SetTextMatrix(r, 2, "第" + std::to_string(r) + "行");
    }
    qftest::ProcessEvents();
    const int fixedHeight = body->rowHeight(0);
    form.Grid1.SetTopRow(50);
    EXPECT_EQ(body->rowAt(fixedHeight + 1), 50) << "row 50 lies just below the fixed row";
    auto* bar = FindWidget<QScrollBar>(surface, [](QScrollBar* b) { return b->orientation() == Qt::Vertical && b->isVisible(); });
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 50);
    int scrolled = 0;
    form.Grid1.AfterScroll = [&](int, int, int, int) { ++scrolled; };
    bar->setValue(60);
    EXPECT_EQ(form.Grid1.TopRow(), 60);
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(body->rowAt(fixedHeight + 1), 60);
    // The last rows may scroll up to the fixed row's edge.
    form.Grid1.SetTopRow(100);
    EXPECT_EQ(body->rowAt(fixedHeight + 1), form.Grid1.TopRow());
}

TEST_F(GridViewTest, TheSelectionIsDrawnAsTheModelHoldsIt) {
    form.Grid1.Select(2, 2, 3, 3);
    qftest::ProcessEvents();
    const QImage shown = body->viewport()->grab().toImage();
    const auto colourAt = [&](int row, int col) {
        const QRect cell = body->visualRect(body->model()->index(row, col));
        return shown.pixelColor(cell.left() + 3, cell.top() + 3);
    };
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(colourAt(3, 3), highlight);
    EXPECT_EQ(colourAt(2, 3), highlight);
    EXPECT_NE(colourAt(2, 2), highlight) << "the current cell shows its frame, not the highlight";
    EXPECT_NE(colourAt(4, 3), highlight);
    // A click with Shift extends it from the current cell.
    QTest::mouseClick(body->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(4, 4));
    EXPECT_EQ(form.Grid1.Row(), 2);
    EXPECT_EQ(form.Grid1.RowSel(), 4);
    EXPECT_EQ(form.Grid1.ColSel(), 4);
}

// Beside and below its cells the view shows the grid's background colour, and each cell its own,
// and where rows were before they were taken out: the view paints every pixel itself.
TEST_F(GridViewTest, TheGroundBesideAndBelowTheCellsIsTheGridsBackground) {
    const QColor ground(10, 120, 200);
    form.Grid1.SetRows(10);
    form.Grid1.SetBackColorBkg(ui::Rgb(10, 120, 200));
    qftest::ProcessEvents();
    const auto look = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage shown = body->viewport()->grab().toImage();
        const QRect last = body->visualRect(body->model()->index(9, 4));
        const QRect name = body->visualRect(body->model()->index(9, 2));
        EXPECT_LT(last.right() + 5, shown.width());
        EXPECT_LT(last.bottom() + 5, shown.height());
        if (last.right() + 5 >= shown.width() || last.bottom() + 5 >= shown.height()) return last;
        EXPECT_EQ(shown.pixelColor(last.right() + 5, last.center().y()), ground) << "beside the last column";
        EXPECT_EQ(shown.pixelColor(name.left() + 3, last.bottom() + 5), ground) << "below the last row";
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), ground) << "the far corner";
        EXPECT_NE(shown.pixelColor(name.left() + 3, name.top() + 3), ground) << "a cell shows its own colour";
        return last;
    };
    const QRect before = look("ten rows");
    form.Grid1.SetRows(3);
    qftest::ProcessEvents();
    const QImage shown = body->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(before.left() + 3, before.top() + 3), ground) << "where the last row was";
    EXPECT_NE(shown.pixelColor(body->visualRect(body->model()->index(2, 2)).topLeft() + QPoint(3, 3)), ground);
}

// The picture the display options set behind the sheet: tiled behind the cells of the grid's own
// colour, covered by fixed cells and cells of their own colour; a picture that cannot be loaded
// leaves the cells as they were.
TEST_F(GridViewTest, TheWallPaperShowsBehindTheBodyCells) {
    qftest::TempFolder folder;
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(QColor(200, 30, 40));
    const std::filesystem::path picture = folder.Path() / "墙纸.png";
    ASSERT_TRUE(tile.save(QString::fromStdString(picture.string()), "PNG"));
    form.Grid1.SetCellBackColor({3, 3}, ui::Rgb(0, 255, 0));
    const auto colourAt = [&](QTableView* pane, int row, int col) {
        const QImage shown = pane->viewport()->grab().toImage();
        const QRect cell = pane->visualRect(pane->model()->index(row, col));
        return shown.pixelColor(cell.left() + 5, cell.top() + 5);
    };
    const QColor red(200, 30, 40);
    const QColor plain = colourAt(body, 4, 3);
    form.Grid1.SetWallPaper(picture.string());
    form.Grid1.SetWallPaperAlignment(static_cast<int>(ui::PictureAlign::Tile));
    qftest::ProcessEvents();
    EXPECT_EQ(colourAt(body, 4, 3), red);
    EXPECT_EQ(colourAt(body, 2, 3), red);
    EXPECT_EQ(colourAt(body, 3, 3), QColor(0, 255, 0)) << "a cell of its own colour covers the picture";
    EXPECT_NE(colourAt(fixedRows, 0, 3), red) << "the heading row covers the picture";
    form.Grid1.SetWallPaper((folder.Path() / "不存在.png").string());
    qftest::ProcessEvents();
    EXPECT_EQ(colourAt(body, 4, 3), plain);
    form.Grid1.SetWallPaper({});
    qftest::ProcessEvents();
    EXPECT_EQ(colourAt(body, 4, 3), plain);
}

TEST_F(GridViewTest, TextFromAnInputMethodStartsAnEdit) {
    form.Grid1.Select(3, 2);
    surface->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("隧"));
    QApplication::sendEvent(surface, &commit);
    ASSERT_TRUE(form.Grid1.Editing());
    EXPECT_EQ(form.Grid1.EditText(), "隧");
    ASSERT_NE(EditorLine(), nullptr);
    EXPECT_EQ(EditorLine()->text(), QStringLiteral("隧"));
}

// A name wider than its cell shows whole as the cell's tool tip; a name that fits shows the grid's
// own tip. The pointer rests on the cell as the user's does.
TEST_F(GridViewTest, ANameCutInItsCellShowsWholeAsItsToolTip) {
    form.Grid1.SetToolTipText("表格");
    form.Grid1.SetTextMatrix(3, 2, "135kW以内履带式推土机");  // 100 px wide: about seven characters
    qftest::ProcessEvents();
    for (const auto& [row, tip] : {std::pair{3, "135kW以内履带式推土机"}, {4, "表格"}}) {
        SCOPED_TRACE(form.Grid1.TextMatrix(row, 2));
        QToolTip::hideText();
        const QPoint at = Centre(row, 2);
        QHelpEvent help(QEvent::ToolTip, at, body->viewport()->mapToGlobal(at));
        QApplication::sendEvent(body->viewport(), &help);
        qftest::ProcessEvents();
        EXPECT_EQ(QToolTip::text().toStdString(), tip);
    }
}

// The room a cell leaves its text is one for what draws it, its tip and its row's height: a check
// box at the cell's left takes its part of the room for all three. A text that fits the width of a
// plain cell and not the width beside a box is cut beside the box and shows whole as its tip, or,
// where the grid wraps its texts, stands on two lines in a row grown to hold them, with no tip.
// The pointer rests on the cell as the user's does.
TEST_F(GridViewTest, ABoxInACellTakesItsPartOfTheTextsRoomForTheTipAndTheRowHeight) {
    const QString text = QStringLiteral("路基挖方工程");
    const QFont font = Data(3, 3, Qt::FontRole).value<QFont>();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    // The plain room (the cell less 2 px at its left and 3 at its right) holds the text with 6 px
    // to spare; the box (13 px, 3 px in from the cell's left, 4 px before the text) takes 18.
    const int cellPx = advance + 2 + 3 + 6;
    form.Grid1.SetToolTipText("表格");
    form.Grid1.SetColWidth(3, cellPx * 15);
    form.Grid1.SetColWidth(4, cellPx * 15);
    const auto tipOf = [&](int row, int col) {
        QToolTip::hideText();
        QElapsedTimer hiding;
        hiding.start();
        while (QToolTip::isVisible() && hiding.elapsed() < 2000) QTest::qWait(20);
        QTest::mouseMove(body->viewport(), Centre(row, col) + QPoint(0, 3));
        QTest::mouseMove(body->viewport(), Centre(row, col));
        QElapsedTimer clock;
        clock.start();
        while (!QToolTip::isVisible() && clock.elapsed() < 3000) QTest::qWait(20);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    struct Case {
        bool wrap;
        int col;
        const char* tip;
        int lines;
    };
    for (const Case c : {Case{false, 3, "表格", 1}, Case{false, 4, "路基挖方工程", 1}, Case{true, 3, "表格", 1},
                         Case{true, 4, "表格", 2}}) {
        SCOPED_TRACE(std::string(c.wrap ? "wrapped, " : "one line, ") + (c.col == 4 ? "beside a box" : "plain"));
        form.Grid1.SetWordWrap(c.wrap);
        form.Grid1.SetTextMatrix(3, 3, c.col == 3 ? text.toStdString() : "km");
        form.Grid1.SetTextMatrix(3, 4, c.col == 4 ? text.toStdString() : "");
        qftest::ProcessEvents();
        EXPECT_EQ(tipOf(3, c.col), c.tip);
        const int line = QFontMetrics(font).lineSpacing();
        const int height = body->rowHeight(3);
        if (c.lines == 2) EXPECT_GE(height, 2 * line) << "the row holds both lines";
        else EXPECT_EQ(height, body->rowHeight(2)) << "the row keeps its height";
    }
}

TEST(GridViewLarge, ABigSheetShowsAndUpdatesQuickly) {
    qftest::QtTestApp();
    frmGrid form;
    QElapsedTimer clock;
    clock.start();
    {
        ui::GridBatch batch(form.Grid1);
        form.Grid1.SetMergeCells(ui::MergeMode::Never);
        form.Grid1.SetCols(26);
        form.Grid1.SetRows(20001);
        for (int r = 1; r < 20001; ++r) {
            for (int c = 1; c < 26; ++c) form.Grid1.SetTextMatrix(r, c, "12.5");
        }
    }
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    form.Grid1.SetTopRow(15000);
    form.Grid1.SetTextMatrix(15000, 3, "路面");
    form.Grid1.InsertRows(100, 10);
    qftest::ProcessEvents();
    EXPECT_LT(clock.elapsed(), 15000) << "a generous bound: filling, showing and updating 20,000 rows";
    auto* body = FindWidget<QTableView>(qftest::WindowOf(form), [](QTableView* v) { return v->objectName() == "body"; });
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->model()->rowCount(), 20011);
    EXPECT_EQ(body->model()->data(body->model()->index(15010, 3)).toString(), QStringLiteral("路面"));
    form.UnloadForm();
}

}  // namespace
