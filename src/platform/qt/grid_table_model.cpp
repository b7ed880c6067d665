/*
 * Answers Qt's views from a ui::Grid, reading each cell's text, colours, font and picture from the
 * grid when asked. The row and column counts are kept here apart from the grid's, and change only
 * inside Qt's begin and end calls, so the views never meet a size they were not told of. The
 * grid's notices come after the grid has changed; one that does not fit the kept counts ends in a
 * reset.
 */
#include "platform/qt/grid_table_model.h"

#include <QPixmap>

#include <algorithm>
#include <utility>

#include "platform/qt/qt_convert.h"
#include "ui/cell_text_fit.h"
#include "ui/grid.h"

namespace qtui {

GridTableModel::GridTableModel(ui::Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows()), cols_(grid.Cols()) {}

// A detached model counts as redrawing without asking the grid, so a pane does not hold on to its
// last picture.
bool GridTableModel::Redrawing() const { return !attached_ || grid_.Redraw(); }

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Editing and selection belong to the grid model; the views only show them.
    return Qt::ItemIsEnabled;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!attached_ || !index.isValid()) return {};
    const int row = index.row();
    const int col = index.column();
    // The grid may already have lost rows the views have not been told of, so an index within the
    // kept counts can lie past its end.
    if (row >= grid_.Rows() || col >= grid_.Cols()) return {};
    switch (role) {
        case Qt::DisplayRole: return Q(grid_.DisplayText(row, col));
        case Qt::EditRole: return Q(grid_.TextMatrix(row, col));
        case Qt::FontRole: return FontOf(row, col);
        case Qt::ForegroundRole: return ToQColor(grid_.CellForeColor(row, col));
        case Qt::BackgroundRole: return ToQColor(grid_.CellBackColor(row, col));
        case Qt::TextAlignmentRole: {
            const ui::Alignment alignment = grid_.CellAlignment(row, col);
            // The cell's text is made only where the general alignment needs it.
            if (alignment != ui::AlignGeneral) return static_cast<int>(ToQtAlignment(alignment));
            return static_cast<int>(ToQtAlignment(ui::ShownAlignment(alignment, grid_.DisplayText(row, col))));
        }
        case Qt::DecorationRole: {
            const ui::Picture& picture = grid_.CellPicture(row, col);
            if (picture.empty()) return {};
            const QPixmap pixmap = LoadPicture(picture);
            // A picture that gives no pixmap is answered like a cell without one.
            return pixmap.isNull() ? QVariant() : QVariant(pixmap);
        }
        case Qt::CheckStateRole:
            switch (grid_.CellChecked(row, col)) {
                case ui::CellCheck::None: return {};
                case ui::CellCheck::Checked:
                case ui::CellCheck::TriChecked: return static_cast<int>(Qt::Checked);
                case ui::CellCheck::Unchecked:
                case ui::CellCheck::TriUnchecked: return static_cast<int>(Qt::Unchecked);
                case ui::CellCheck::TriGrayed: return static_cast<int>(Qt::PartiallyChecked);
            }
            return {};
        case Qt::ToolTipRole: return {};
        case FixedRole: return grid_.IsFixedCell(row, col);
        case PictureAlignmentRole: return static_cast<int>(grid_.CellPictureAlignment(row, col));
        default: return {};
    }
}

// Keeps the last font converted, so a run of cells sharing one font converts it once. The move
// comes last because the conversion still reads the font.
QFont GridTableModel::FontOf(int row, int col) const {
    ui::Font font = grid_.CellFont(row, col);
    if (lastFont_ != font) {
        lastQFont_ = ToQFont(font);
        lastFont_ = std::move(font);
    }
    return lastQFont_;
}

void GridTableModel::CellsChanged(const ui::CellRange& range) {
    // With no rows or columns the upper bounds below would be -1, which std::clamp does not allow.
    if (!attached_ || rows_ == 0 || cols_ == 0) return;
    const ui::CellRange n = range.Normalized();
    const int row1 = std::clamp(n.row1, 0, rows_ - 1);
    const int row2 = std::clamp(n.row2, 0, rows_ - 1);
    const int col1 = std::clamp(n.col1, 0, cols_ - 1);
    const int col2 = std::clamp(n.col2, 0, cols_ - 1);
    emit dataChanged(index(row1, col1), index(row2, col2));
}

// The grid must already hold the new rows: with 10 kept and 3 inserted at 4 it must count 13, and
// the views hear of rows 4 to 6. If it counts 15, another change came in between, and everything
// is read anew. False means the model was reset.
bool GridTableModel::RowsInserted(int row, int count) {
    if (!attached_ || count <= 0) return true;
    if (row < 0 || row > rows_ || rows_ + count != grid_.Rows() || cols_ != grid_.Cols()) {
        Reset();
        return false;
    }
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_ += count;
    endInsertRows();
    return true;
}

bool GridTableModel::RowsRemoved(int row, int count) {
    if (!attached_ || count <= 0) return true;
    if (row < 0 || row + count > rows_ || rows_ - count != grid_.Rows() || cols_ != grid_.Cols()) {
        Reset();
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_ -= count;
    endRemoveRows();
    return true;
}

void GridTableModel::Reset() {
    beginResetModel();
    rows_ = attached_ ? grid_.Rows() : 0;
    cols_ = attached_ ? grid_.Cols() : 0;
    endResetModel();
}

void GridTableModel::Detach() {
    beginResetModel();
    // Cleared within the reset, so views asking again at its end find an empty table and the grid
    // is not read.
    attached_ = false;
    rows_ = 0;
    cols_ = 0;
    endResetModel();
}

}  // namespace qtui
