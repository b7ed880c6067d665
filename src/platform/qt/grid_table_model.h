// platform/qt/grid_table_model.h — the one Qt item model over any ui::Grid: every cell of the grid,
// fixed rows and columns included, with its text and looks as roles. The grid's view (grid_view.cpp)
// shows the fixed part frozen; forms never write Qt code for their grids.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <optional>

#include "ui/types.h"

namespace ui {
class Grid;
struct CellRange;
}  // namespace ui

namespace qtui {

class GridTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Roles beside Qt's own: whether the cell is fixed (drawn like a heading), and where its
    // picture goes (ui::PictureAlign).
    enum Role { FixedRole = Qt::UserRole + 1, PictureAlignmentRole };

    explicit GridTableModel(ui::Grid& grid, QObject* parent = nullptr);

    ui::Grid& Grid() const { return grid_; }
    // Whether the grid's redraw is on (a forgotten grid draws as it is: empty).
    bool Redrawing() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid's notices, passed on by its view: the counts the views know are kept here, so that
    // they always match what the views were told.
    void CellsChanged(const ui::CellRange& range);
    // Whether the rows were told to the views as rows, not as a reset (the counts the views know
    // did not match the notice).
    bool RowsInserted(int row, int count);
    bool RowsRemoved(int row, int count);
    void Reset();
    // Forgets the grid (it is being destroyed): the model then has no rows.
    void Detach();

private:
    QFont FontOf(int row, int col) const;

    ui::Grid& grid_;
    // The font asked last and what it made: a paint asks for every cell's font, nearly all alike.
    mutable std::optional<ui::Font> lastFont_;
    mutable QFont lastQFont_;
    int rows_ = 0;
    int cols_ = 0;
    bool attached_ = true;
};

}  // namespace qtui
