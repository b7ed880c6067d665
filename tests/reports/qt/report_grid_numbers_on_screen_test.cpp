// Every table of the computed sample bill and budget on the desktop binding, as the user chooses
// them from the report window's list: no number of the report grid is drawn cut at its cell's
// edge. Each number cell is drawn by the grid's own painter into an image of the cell's size; ink
// in the margin at either edge means the number ran over its cell ("50000.00" read as "50000.0").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_window_on_screen.h"

#include <QAbstractItemDelegate>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

namespace report_grid_numbers_on_screen_test {

using reportsqt::Settle;

// Digits, a sign, a point and thousands separators only, and at least one digit.
bool IsNumber(const std::string& text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != '.' && c != '-' && c != ',' && c != ' ') {
            return false;
        }
    }
    return digit;
}

// The scrolling pane of the grid's widget, where its body cells are drawn.
QTableView* BodyOf(QWidget* grid) {
    for (QTableView* view : grid->findChildren<QTableView*>())
        if (view->objectName() == QLatin1String("body")) return view;
    return nullptr;
}

class ReportGridNumbers : public reportsqt::ReportWindowScreen {
protected:
    // The number cells of the table on show drawn cut, as "row,col text" (the first rows of a long
    // table are enough: every row of a table has the same columns).
    static std::vector<std::string> CutNumbers(const ui::Grid& grid, QTableView* body) {
        std::vector<std::string> cut;
        QAbstractItemDelegate* delegate = body->itemDelegate();
        const int rows = std::min(grid.Rows(), 150);
        for (int row = grid.FixedRows(); row < rows; ++row)
            for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                const std::string text = grid.DisplayText(row, col);
                if (!IsNumber(text) || grid.ColWidth(col) <= 0 || grid.RowHeight(row) <= 0) continue;
                const ui::CellRange block = grid.MergedRange(row, col).Normalized();
                if (block.row1 != block.row2 || block.col1 != block.col2) continue;
                if (grid.Selection().Normalized().Contains(row, col)) continue;
                const int width = body->columnWidth(col);
                const int height = body->rowHeight(row);
                if (width < 8 || height < 4) continue;
                QImage image(width, height, QImage::Format_RGB32);
                // The screen's resolution, so that the points of the cell's font are the pixels the
                // grid draws (an image has 72 dots an inch of its own).
                image.setDotsPerMeterX(qRound(body->logicalDpiX() / 0.0254));
                image.setDotsPerMeterY(qRound(body->logicalDpiY() / 0.0254));
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    QStyleOptionViewItem option;
                    option.rect = QRect(0, 0, width, height);
                    delegate->paint(&painter, option, body->model()->index(row, col));
                }
                const QColor back(image.pixel(width / 2, 0));
                if (back.lightness() < 230) continue;  // a coloured cell: its ink is not told from it
                bool inked = false;
                for (int y = 0; y + 1 < height && !inked; ++y)
                    for (int x : {0, 1, width - 3, width - 2})
                        if (QColor(image.pixel(x, y)).lightness() < 170) inked = true;
                if (inked) cut.push_back(std::to_string(row) + "," + std::to_string(col) + " " + text);
            }
        return cut;
    }

    void ExpectNoNumberCut() {
        bool looked = false;
        QTimer::singleShot(500, [&] {
            reports::frmdywj* w = ShownReportWindow();
            ASSERT_NE(w, nullptr);
            qtui::FormWindow* shown = qt.FindWindow(*w);
            qtui::ControlBinding* binding = shown->BindingOf(w->VSFlexGrid1);
            QTableView* body = binding != nullptr ? BodyOf(binding->Widget()) : nullptr;
            int checked = 0;
            for (int i = 0; i < w->Combo11.ListCount(); ++i) {
                const std::string table = w->Combo11.List(i);
                SCOPED_TRACE(table);
                w->Combo11.UserSelected(i);
                Settle(50);
                if (body == nullptr) break;
                const std::vector<std::string> cut = CutNumbers(w->VSFlexGrid1, body);
                EXPECT_TRUE(cut.empty()) << cut.size() << " cut, the first " << (cut.empty() ? "" : cut.front());
                ++checked;
            }
            EXPECT_NE(body, nullptr);
            EXPECT_GT(checked, 10);
            looked = true;
            w->UnloadForm();
        });
        ChooseMenuItem(QStringLiteral("工程报表"));
        EXPECT_TRUE(looked);
    }
};

TEST_F(ReportGridNumbers, SampleBillNumbersFitTheirCells) {
    ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf")));
    ExpectNoNumberCut();
}

TEST_F(ReportGridNumbers, SampleBudgetNumbersFitTheirCells) {
    ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::Budget, Sample("示例预算.ggy")));
    ExpectNoNumberCut();
}

}  // namespace report_grid_numbers_on_screen_test
