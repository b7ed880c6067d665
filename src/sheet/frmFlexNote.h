// sheet/frmFlexNote.h — the note popup of a cell: a small borderless window beside a cell of the
// project sheet or of the report grid that shows the cell's note, lets the user edit it in place
// and writes it back when it stops being the program's active window. No Qt.
//
//   the sheet           | popup (100 twips right of a marked cell, 300 below its top)
//   +--------------+----+---------------------------+
//   | cell    note▘|    | txtNote                   |#   20 twips of the window's own
//   +--------------+    +---------------------------+#   background show as a shadow
//                        ############################
//
// A cell has a note exactly when its data value is a text (CellHasData), the empty text included;
// the note mark is imgNote's picture in the cell's top right corner. The caller (a grid's mouse
// move) puts the note into txtNote and calls ShowNote; giving the focus back to its grid closes
// the popup through its Deactivate, which saves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// The note text as the popup saves it: every "," "，" and "|" becomes "、", so that a note never
// holds the field separators of the project file.
std::string SavedNoteText(std::string_view text);

class frmFlexNote : public ui::Form {
public:
    explicit frmFlexNote(core::QfroadApp& app);

    ui::TextBox txtNote{*this, "txtNote"};
    ui::Label lblNote{*this, "lblNote"};  // hidden: measures the note in the grid's font

    // Keeps grid, row and col as the cell the note is written back to, places the popup beside
    // that cell, sizes it to the text of txtNote and shows it as the active window.
    void ShowNote(ui::Grid& grid, std::int32_t row, std::int32_t col);

    // The cell ShowNote was given (nullptr before the first call).
    ui::Grid* TargetGrid() const { return targetGrid_; }
    std::int32_t TargetRow() const { return targetRow_; }
    std::int32_t TargetCol() const { return targetCol_; }

    void Form_Resize();
    void Form_Deactivate();
    void txtNote_Change();
    void txtNote_KeyPress(int& keyAscii);

private:
    core::QfroadApp& app_;
    ui::Grid* targetGrid_ = nullptr;
    std::int32_t targetRow_ = 0;
    std::int32_t targetCol_ = 0;

    // Sets lblNote's caption and sizes the label to it, as an auto-sized label does.
    void MeasureNote(const std::string& text);
    // The popup as large as the measured text and a margin.
    void FitToNote();
};

}  // namespace sheet
