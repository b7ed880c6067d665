#include "sheet/frmFlexNote.h"

#include <algorithm>

#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {

namespace {

// The popup around its text: the text's size and this margin.
constexpr ui::Twips kNoteMarginWidth = 300;
constexpr ui::Twips kNoteMarginHeight = 150;
// The shadow edge at the right and at the bottom.
constexpr ui::Twips kShadowEdge = 20;
// The popup opens this far right of the cell's right edge (or of its middle) and below its top.
constexpr ui::Twips kNoteOffsetX = 100;
constexpr ui::Twips kNoteOffsetY = 300;
// Beyond any note's length: the caret goes to the end.
constexpr int kCaretAtEnd = 32000;

}  // namespace

std::string SavedNoteText(std::string_view text) {
    std::string saved;
    saved.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ',' || text[i] == '|') {
            saved += "、";
            ++i;
        } else if (text.substr(i, 3) == "，") {
            saved += "、";
            i += 3;
        } else {
            saved += text[i];
            ++i;
        }
    }
    return saved;
}

frmFlexNote::frmFlexNote(core::QfroadApp& app) : ui::Form("frmFlexNote"), app_(app) {
    SetCaption("Flex Cell Note");
    SetBorder(ui::BorderStyle::None);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::Manual);
    SetBackColor(ui::colour::ButtonShadow);
    Move(0, 0, 1500, 435);

    txtNote.Move(0, 0, 1480, 415);
    txtNote.SetBackColor(ui::colour::InfoBackground);
    lblNote.Move(0, 0, 0, 0);
    lblNote.SetAutoSize(true);
    lblNote.SetVisible(false);

    Resize = [this] { Form_Resize(); };
    Deactivate = [this] { Form_Deactivate(); };
    txtNote.Change = [this] { txtNote_Change(); };
    txtNote.KeyPress = [this](int& keyAscii) { txtNote_KeyPress(keyAscii); };
}

void frmFlexNote::MeasureNote(const std::string& text) {
    lblNote.SetCaption(text);
    const ui::TextExtent size = app_.Ui().MeasureText(lblNote.GetFont(), text);
    lblNote.Move(lblNote.Left(), lblNote.Top(), size.width, size.height);
}

void frmFlexNote::FitToNote() {
    Move(Left(), Top(), lblNote.Width() + kNoteMarginWidth, lblNote.Height() + kNoteMarginHeight);
}

void frmFlexNote::ShowNote(ui::Grid& grid, std::int32_t row, std::int32_t col) {
    ui::trapSilently(app_.Ui(), [&] {
        targetGrid_ = &grid;
        targetRow_ = row;
        targetCol_ = col;
        txtNote.SetFont(grid.GetFont());
        lblNote.SetFont(grid.GetFont());

        // The window's outer corner, the grid's place in what holds it and the cell's place in
        // the grid; nothing is added for the title bar, the menu bar or borders in between, so on
        // the main window the popup stands by the cell's row rather than 300 twips below it.
        const ui::Form& window = grid.OwnerForm();
        const ui::Rect cell = grid.CellRect(row, col);
        const bool marked = grid.CellPicture(row, col) == app_.Main().imgNote.GetPicture();
        const ui::Twips width = grid.ColWidth(col);
        const ui::Twips left =
            window.Left() + grid.Left() + cell.left + (marked ? width : width / 2) + kNoteOffsetX;
        const ui::Twips top = window.Top() + grid.Top() + cell.top + kNoteOffsetY;

        MeasureNote(txtNote.Text());
        Move(left, top, lblNote.Width() + kNoteMarginWidth, lblNote.Height() + kNoteMarginHeight);
        txtNote.SetSelStart(kCaretAtEnd);
        app_.Ui().Show(*this, false, &grid.OwnerForm());
    });
}

void frmFlexNote::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        txtNote.Move(0, 0, std::max(0, ScaleWidth() - kShadowEdge), std::max(0, ScaleHeight() - kShadowEdge));
    });
}

void frmFlexNote::txtNote_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        MeasureNote(txtNote.Text());
        FitToNote();
    });
}

void frmFlexNote::txtNote_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        // Esc is a character too: the project counts as changed even though nothing is saved.
        app_.State().identity.ProjectModified = 1;
        if (keyAscii == ui::key::Escape) {
            keyAscii = 0;
            UnloadForm();
        }
    });
}

void frmFlexNote::Form_Deactivate() {
    // The unload after Esc (or the owner closing) takes the activation away too; that is no
    // closing with saving.
    if (!Loaded()) return;
    ui::trapSilently(app_.Ui(), [&] {
        if (targetGrid_ == nullptr) return;
        ui::Grid& grid = *targetGrid_;
        const ui::CellRange cell(targetRow_, targetCol_);
        const bool hadNote = grid.CellHasData(targetRow_, targetCol_);
        const std::string before = grid.CellData(targetRow_, targetCol_);
        const std::string& text = txtNote.Text();
        if (!text.empty()) {
            const std::string saved = SavedNoteText(text);
            grid.SetCellDataText(cell, saved);
            if (!hadNote || before != saved) app_.State().identity.ProjectModified = 1;
        } else {
            grid.SetCellPicture(cell, {});
            grid.ClearCellOwn(cell, ui::CellProperty::Data);
            if (hadNote) app_.State().identity.ProjectModified = 1;
        }
    });
    // A write-back that failed (the cell gone) still closes the popup: it would fail again at
    // every deactivation.
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

}  // namespace sheet
