#include "support/qt/whole_window_reading.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "ui/cell_text_fit.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qftest {

namespace {

std::string Rect(const QRect& rect) {
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << "×" << rect.height() << " px";
    return out.str();
}

std::string OneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎")).replace(QLatin1Char('\n'), QStringLiteral("⏎"));
    return text.toStdString();
}

// A cell's text keeps off the two pixels at its left and the three at its right (the line and the
// margin); text that reaches the first pixels inside them ran into the cell's edge and was cut
// there. A text is drawn from the side it is aligned to, so it is cut at the other side (both
// sides when it is centred).
bool Ink(const QImage& image, int x, int y, QRgb ground) {
    if (!image.rect().contains(x, y)) return false;
    const QRgb pixel = image.pixel(x, y);
    const int difference = std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                                     std::abs(qBlue(pixel) - qBlue(ground))});
    return difference > 96;
}

bool InkInColumn(const QImage& image, int x, int top, int bottom, QRgb ground) {
    for (int y = top; y <= bottom; ++y)
        if (Ink(image, x, y, ground)) return true;
    return false;
}

bool InkInRow(const QImage& image, int y, int left, int right, QRgb ground) {
    for (int x = left; x <= right; ++x)
        if (Ink(image, x, y, ground)) return true;
    return false;
}

constexpr int kLeftMargin = 2, kRightMargin = 3;

bool TooSmallToLookAt(const QRect& cell) { return cell.width() <= kLeftMargin + kRightMargin + 2 || cell.height() < 4; }

// Whether a cell's text reaches its top or bottom edge where its vertical alignment would cut it:
// a text drawn from the top is cut at the bottom, one centred at both.
bool CutAtTopAndBottom(const QImage& image, const QRect& cell, int alignment) {
    if (TooSmallToLookAt(cell)) return false;
    const QRgb ground = image.pixel(cell.left() + 1, cell.center().y());
    const int left = cell.left() + kLeftMargin;
    const int right = cell.right() - kRightMargin;
    const bool atTop = InkInRow(image, cell.top(), left + 1, right - 1, ground);
    const bool atBottom = InkInRow(image, cell.bottom() - 1, left + 1, right - 1, ground);
    const int vertical = alignment & Qt::AlignVertical_Mask;
    return vertical & Qt::AlignTop ? atBottom : vertical & Qt::AlignBottom ? atTop : atTop && atBottom;
}

// Where a cell's text stops short of its edges: "" when it is whole, else the sides it reaches.
std::string CutSides(const QImage& image, const QRect& cell, int alignment) {
    if (TooSmallToLookAt(cell)) return {};
    const QRgb ground = image.pixel(cell.left() + 1, cell.center().y());
    const int left = cell.left() + kLeftMargin;
    const int right = cell.right() - kRightMargin;
    const int top = cell.top();
    const int bottom = cell.bottom() - 1;
    const bool atLeft = InkInColumn(image, left, top + 1, bottom - 1, ground);
    const bool atRight = InkInColumn(image, right, top + 1, bottom - 1, ground);
    std::string sides;
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignLeft ? atRight : horizontal & Qt::AlignRight ? atLeft : atLeft && atRight)
        sides += "its sides";
    if (CutAtTopAndBottom(image, cell, alignment))
        sides += sides.empty() ? "its top and bottom" : " and its top and bottom";
    return sides;
}

// The head panes of a grid as they show now: its fixed rows, its fixed columns and their corner.
void LookAtShownHeads(const std::string& who, QWidget* grid, std::set<std::string>& offences) {
    for (QTableView* pane : grid->findChildren<QTableView*>()) {
        const QString name = pane->objectName();
        if (!pane->isVisible() || (name != QLatin1String("fixedRows") && name != QLatin1String("fixedCols") &&
                                   name != QLatin1String("corner")))
            continue;
        QAbstractItemModel* model = pane->model();
        if (model == nullptr) continue;
        const QImage image = pane->viewport()->grab().toImage();
        const QRect shown = pane->viewport()->rect();
        std::set<std::pair<int, int>> looked;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (pane->isRowHidden(row) || pane->rowHeight(row) <= 0) continue;
            for (int col = 0; col < model->columnCount(); ++col) {
                if (pane->isColumnHidden(col) || pane->columnWidth(col) <= 0) continue;
                const QModelIndex index = model->index(row, col);
                const QRect cell = pane->visualRect(index);
                // Cells scrolled partly out of the pane are cut by the scroll, not by their room.
                if (cell.isEmpty() || !shown.contains(cell) || !looked.insert({cell.left(), cell.top()}).second) continue;
                const QString text = model->data(index, Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                const std::string sides = CutSides(image, cell, model->data(index, Qt::TextAlignmentRole).toInt());
                if (sides.empty()) continue;
                offences.insert(who + " head (" + std::to_string(row) + "," + std::to_string(col) + ") \"" + OneLine(text) +
                                "\": cut at " + sides + " of its cell of " +
                                std::to_string(cell.width()) + "×" + std::to_string(cell.height()) + " px");
            }
        }
    }
}

// The body cells of a grid as they show now: a text either fits its row or stands on one line
// (cut at the side, it shows whole as its tip); a wrapped text whose lines run past the row's top
// and bottom shows half lines. The current cell is left out: its focus frame runs along its top.
void LookAtShownBody(const std::string& who, QWidget* grid, const ui::Grid& model, std::set<std::string>& offences) {
    for (QTableView* pane : grid->findChildren<QTableView*>()) {
        if (!pane->isVisible() || pane->objectName() != QLatin1String("body") || pane->model() == nullptr) continue;
        QAbstractItemModel* cells = pane->model();
        const QImage image = pane->viewport()->grab().toImage();
        const QRect shown = pane->viewport()->rect();
        const QModelIndex first = pane->indexAt(QPoint(0, 0));
        if (!first.isValid()) continue;
        for (int row = first.row(); row < cells->rowCount(); ++row) {
            if (pane->isRowHidden(row) || pane->rowHeight(row) <= 0) continue;
            if (pane->rowViewportPosition(row) > shown.bottom()) break;
            for (int col = 0; col < cells->columnCount(); ++col) {
                if (pane->isColumnHidden(col) || pane->columnWidth(col) <= 0) continue;
                if (row == model.Row() && col == model.Col()) continue;
                const QModelIndex index = cells->index(row, col);
                const QRect cell = pane->visualRect(index);
                if (cell.isEmpty() || !shown.contains(cell)) continue;
                const QString text = cells->data(index, Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                if (!CutAtTopAndBottom(image, cell, cells->data(index, Qt::TextAlignmentRole).toInt())) continue;
                offences.insert(who + " cell (" + std::to_string(row) + "," + std::to_string(col) + ") \"" + OneLine(text) +
                                "\": half lines, cut at its top and bottom in its cell of " + std::to_string(cell.width()) +
                                "×" + std::to_string(cell.height()) + " px");
            }
        }
    }
}

// Every head of a grid, its columns scrolled into view one after another as the user scrolls them
// with the grid's scroll bar, and back.
void LookAtGridHeads(const std::string& who, QWidget* grid, std::set<std::string>& offences) {
    LookAtShownHeads(who, grid, offences);
    QScrollBar* bar = nullptr;
    for (QScrollBar* child : grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (child->orientation() == Qt::Horizontal && child->isVisible() && child->maximum() > child->minimum()) bar = child;
    if (bar == nullptr) return;
    const int start = bar->value();
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        if (value == start) continue;
        bar->setValue(value);
        LookAtShownHeads(who, grid, offences);
    }
    bar->setValue(start);
}

// A grid opens with its first columns in view: a body scrolled to the side hides them, and a grid
// of a few columns (a dialog's list, not a sheet the user scrolls through) shows them all, none
// of them starting past its right edge.
constexpr int kFewColumns = 6;

// Columns that take what the others leave of their grid, and no room at all in the width their
// window gives it: the item adder's 定额数据 on 定额库 (each norm's data line of the file chosen
// with 定额数据's "...", kept for the norm's insertion), the grid's default width past its edge.
struct ColumnBeyondByDesign {
    const char* form;
    const char* grid;
    int col;
};
constexpr ColumnBeyondByDesign kColumnsBeyond[] = {{"frmxmtj", "VSFlexGrid2", 4}};

bool BeyondByDesign(const std::string& who, int col) {
    for (const ColumnBeyondByDesign& entry : kColumnsBeyond) {
        const std::string grid = std::string(" ") + entry.grid;
        if (entry.col == col && who.rfind(entry.form, 0) == 0 && who.size() >= grid.size() &&
            who.compare(who.size() - grid.size(), grid.size(), grid) == 0)
            return true;
    }
    return false;
}

void LookAtFirstColumns(const std::string& who, QWidget* grid, std::set<std::string>& offences) {
    for (QTableView* pane : grid->findChildren<QTableView*>()) {
        if (!pane->isVisible() || pane->objectName() != QLatin1String("body") || pane->model() == nullptr) continue;
        const int offset = pane->horizontalScrollBar()->value();
        if (offset > 0) {
            const QModelIndex first = pane->indexAt(QPoint(0, 0));
            offences.insert(who + ": body scrolled " + std::to_string(offset) + " px to the side, its first columns out of view" +
                            (first.isValid() ? " (column " + std::to_string(first.column()) + " shown first)" : ""));
            continue;
        }
        std::vector<int> shown;
        for (int col = 0; col < pane->model()->columnCount(); ++col)
            if (!pane->isColumnHidden(col) && pane->columnWidth(col) > 0) shown.push_back(col);
        if (shown.empty() || static_cast<int>(shown.size()) > kFewColumns) continue;
        std::string beyond;
        const int right = pane->viewport()->width();
        for (int col : shown) {
            if (pane->columnViewportPosition(col) < right || BeyondByDesign(who, col)) continue;
            beyond += (beyond.empty() ? "" : ", ") + std::to_string(col) + " \"" +
                      OneLine(pane->model()->index(0, col).data(Qt::DisplayRole).toString()) + "\"";
        }
        if (!beyond.empty())
            offences.insert(who + ": columns " + beyond + " of its " + std::to_string(shown.size()) +
                            " open past its right edge (" + std::to_string(right) + " px)");
    }
}

// A dialog is centred on the window it came from (the screen's edge may push it aside): standing
// off it, it is looked for where it is not.
void LookAtPlaceOverOwner(const std::string& title, qtui::FormWindow& window, std::set<std::string>& offences) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->transientParent() == nullptr || handle->modality() == Qt::NonModal) return;
    const QRect owner = handle->transientParent()->frameGeometry();
    const QRect frame = window.frameGeometry();
    if (owner.isEmpty() || frame.isEmpty()) return;
    const QPoint off = frame.center() - owner.center();
    // Where the owner stands near the screen's edge the dialog moves in by what it lacks there:
    // an eighth of the owner's size is more than the frames' differences and less than any corner.
    if (std::abs(off.x()) <= owner.width() / 8 && std::abs(off.y()) <= owner.height() / 8) return;
    offences.insert(title + ": dialog at " + Rect(frame) + " off the middle of its owner " + Rect(owner) + " by " +
                    std::to_string(off.x()) + "," + std::to_string(off.y()) + " px");
}

}  // namespace

void LookAtWhatTheUserReads(qtui::FormWindow& window, const std::string& title, std::set<std::string>& offences) {
    ui::Form* form = window.Form();
    if (form == nullptr) return;
    LookAtPlaceOverOwner(title, window, offences);
    for (ui::Component* component : form->Components()) {
        auto* control = dynamic_cast<ui::Control*>(component);
        if (control == nullptr) continue;
        qtui::ControlBinding* binding = window.BindingOf(*control);
        QWidget* widget = binding != nullptr ? binding->Widget() : nullptr;
        if (widget == nullptr || !widget->isVisible()) continue;
        std::string who = title + " " + control->Name();
        if (control->Index() >= 0) who += "(" + std::to_string(control->Index()) + ")";
        if (control->Kind() == ui::ComponentKind::Grid) {
            LookAtFirstColumns(who, widget, offences);
            LookAtGridHeads(who, widget, offences);
            LookAtShownBody(who, widget, static_cast<const ui::Grid&>(*control), offences);
        }
        if (control->Kind() == ui::ComponentKind::StatusBar) {
            for (QLabel* panel : widget->findChildren<QLabel*>()) {
                if (!panel->isVisible() || panel->text().isEmpty() || panel->font().pointSizeF() >= ui::kLeastScreenTextSize)
                    continue;
                offences.insert(who + " panel \"" + panel->text().toStdString() + "\": drawn at " +
                                std::to_string(panel->font().pointSizeF()) + " pt, below the least size that reads");
            }
        }
        if (control->Kind() != ui::ComponentKind::TabControl) continue;
        for (qtui::TabHeader* tabs : widget->findChildren<qtui::TabHeader*>()) {
            if (!tabs->isVisible()) continue;
            for (int tab = 0; tab < tabs->Count(); ++tab) {
                if (tabs->TabRect(tab).isEmpty()) continue;
                if (tabs->ShownFont(tab).pointSizeF() < ui::kLeastScreenTextSize)
                    offences.insert(who + " tab \"" + tabs->TabAt(tab).text.toStdString() + "\": drawn at " +
                                    std::to_string(tabs->ShownFont(tab).pointSizeF()) + " pt, below the least size that reads");
                const QString shown = tabs->ShownText(tab);
                if (shown == tabs->TabAt(tab).text) continue;
                offences.insert(who + " tab \"" + tabs->TabAt(tab).text.toStdString() + "\": shown as \"" +
                                shown.toStdString() + "\" in " + Rect(tabs->TabRect(tab)));
            }
        }
    }
}

}  // namespace qftest
