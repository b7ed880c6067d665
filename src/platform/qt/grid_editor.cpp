// The in-cell editor of a grid's view (a line, a drop-down list, an ellipsis button) and the
// ellipsis button of its current cell: opened, closed and placed as the grid model's edit goes,
// and the user's typing in them reported to the model.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/grid_binding.h"
#include "platform/qt/qt_convert.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qtui {

// Keeps the widgets of an in-cell edit in step with the grid model. SyncEditor compares the
// model's edit with the cell held in editRow_ and editCol_, and closes, opens or refills the
// editor; OpenEditor builds it and PlaceEditor lays it out. Keys, typed text and button clicks go
// the other way, as User... calls on the model wrapped in Guarded. Such a call may end the edit or
// destroy the binding, so the key handlers test an alive token and Editing() before going on.
void GridBinding::UpdateCellButton() {
    const int row = grid_.Row();
    const int col = grid_.Col();
    bool show = !grid_.Editing() && grid_.Editable() != ui::GridEditable::None &&
                !grid_.IsFixedCell(row, col) && row < grid_.Rows() && col < grid_.Cols() &&
                ui::Grid::ComboIsEllipsis(grid_.ComboListFor(row, col));
    if (show) {
        const QRect cell = CellRectPx(row, col);
        // A cell scrolled out of the widget shows no button.
        show = cell.isValid() && widget_->contentsRect().intersects(cell);
        const int side = std::min(cell.height(), 18);
        // The button stands at the cell's right, as high as the cell and at most 18 pixels wide:
        // in a cell 30 pixels high whose right() is 199, it takes x 182 to 199.
        cellButton_->setGeometry(cell.right() - side + 1, cell.top(), side, cell.height());
        cellButton_->raise();
    }
    cellButton_->setVisible(show);
}

// True means the key is used up, false leaves it to the editor's widget. The order matters: menu
// shortcut, open list, key-down, then key-press, and a handler that sets the code or the character
// to 0 ends the key there.
bool GridBinding::EditorKey(QKeyEvent& event) {
    int code = VbKeyCode(event.key(), event.modifiers());
    const int shift = ShiftOf(event);
    if (code == 0) return EditorCharacter(event);
    const std::weak_ptr<char> alive = AliveToken();
    // A shortcut needs a modifier other than Shift here, so that plain keys go on editing the text
    // even where a menu item uses them. KeyPressed has no such condition.
    if (code != ui::key::Shift && code != ui::key::Control && code != ui::key::Menu && (shift & ~ui::ShiftMask) != 0) {
        if (ui::MenuItem* item = ui::FindShortcut(grid_.OwnerForm(), ui::Shortcut{code, shift})) {
            Guarded([&] { item->UserClicked(); });
            return true;
        }
    }
    // In an open drop-down list the arrows move through the list.
    if (list_ != nullptr && list_->view()->isVisible()) return false;
    Guarded([&] { grid_.UserKeyDownEdit(code, shift); });
    // The token is tested first, because grid_ cannot be read once the binding is gone.
    if (alive.expired() || code == 0 || !grid_.Editing()) return true;
    int character = VbCharacter(event);
    if (character != 0) {
        const int before = character;
        Guarded([&] { grid_.UserKeyPressEdit(character); });
        if (alive.expired() || character == 0 || !grid_.Editing()) return true;
        // A handler that turns "a" into "A" has its character inserted here, and true keeps the
        // widget from typing the first one as well.
        if (character != before) {
            const char32_t replaced = static_cast<char32_t>(character);
            if (line_ != nullptr) line_->insert(QString::fromUcs4(&replaced, 1));
            return true;
        }
    }
    return false;
}

// A character typed without a key of its own: only KeyPressEdit.
bool GridBinding::EditorCharacter(QKeyEvent& event) {
    int character = VbCharacter(event);
    if (character == 0) return false;
    const int before = character;
    const std::weak_ptr<char> alive = AliveToken();
    Guarded([&] { grid_.UserKeyPressEdit(character); });
    if (alive.expired() || character == 0 || !grid_.Editing()) return true;
    if (character != before && line_ != nullptr) {
        const char32_t replaced = static_cast<char32_t>(character);
        line_->insert(QString::fromUcs4(&replaced, 1));
        return true;
    }
    // An unchanged character is left for the widget to insert itself.
    return false;
}

void GridBinding::CloseEditor() {
    if (editor_ == nullptr) return;
    // Asked before hide(), since a hidden widget loses the focus and the grid would not get it
    // back.
    const bool hadFocus = editor_->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == editor_;
    editor_->hide();
    // Deleted later, not at once, because the closing can come from a signal or key event of the
    // editor that is still running. line_ and list_ are its children and go with it, so they are
    // cleared too.
    editor_->deleteLater();
    editor_ = nullptr;
    line_ = nullptr;
    list_ = nullptr;
    editRow_ = editCol_ = -1;
    if (hadFocus) widget_->setFocus(Qt::OtherFocusReason);
}

void GridBinding::SyncEditor() {
    // The editor opening or closing shows or hides the current cell's frame: its rows are
    // repainted, not the whole sheet (the editor's own place is repainted as it hides).
    if (!grid_.Editing()) {
        CloseEditor();
        RepaintMove();
        return;
    }
    if (editor_ != nullptr && (editRow_ != grid_.EditRow() || editCol_ != grid_.EditCol())) CloseEditor();
    if (editor_ == nullptr) OpenEditor();
    // Held until the method returns: the handlers connected in OpenEditor ignore what these writes
    // from the model set off.
    Updating scope(updating_);
    const QString text = Q(grid_.EditText());
    // Set only when it differs, because setText moves the cursor and clears the undo history.
    if (line_ != nullptr && line_->text() != text) line_->setText(text);
    if (line_ != nullptr) {
        // QString counts UTF-16 units, and some characters take two. Start and end are therefore
        // converted each from the text's beginning, not the length by itself.
        const int start = Utf16Position(text, grid_.EditSelStart());
        const int end = Utf16Position(text, grid_.EditSelStart() + grid_.EditSelLength());
        if (end > start) {
            line_->setSelection(start, end - start);
        } else {
            line_->setCursorPosition(start);
        }
        // A limit of 0 or less means none, and restores QLineEdit's default of 32767.
        line_->setMaxLength(grid_.EditMaxLength() > 0 ? grid_.EditMaxLength() : 32767);
    }
    ApplyInputMethod();
    if (list_ != nullptr) {
        // A text not in the list gives -1, no item chosen. A change of index rewrites an editable
        // list's line, so the text is set after it.
        const int found = list_->findText(text);
        if (found != list_->currentIndex()) list_->setCurrentIndex(found);
        if (list_->isEditable() && list_->currentText() != text) list_->setEditText(text);
    }
    RepaintMove();
}

// Expects no open editor, since it overwrites editor_; SyncEditor closes the former one first.
void GridBinding::OpenEditor() {
    editRow_ = grid_.EditRow();
    editCol_ = grid_.EditCol();
    const std::string list = grid_.ComboListFor(editRow_, editCol_);
    const QFont font = ToQFont(grid_.CellFont(editRow_, editCol_));
    editor_ = new QWidget(widget_);
    editor_->setObjectName(QStringLiteral("cellEditor"));
    if (!list.empty() && !ui::Grid::ComboIsEllipsis(list)) {
        auto* combo = new ListEditor(editor_);
        list_ = combo;
        combo->setEditable(ui::Grid::ComboIsEditable(list));
        for (const std::string& item : ui::Grid::ComboItems(list)) combo->addItem(Q(item));
        // Adding items can make the first one current; this undoes it, and SyncEditor then picks
        // the item that matches the text.
        combo->setCurrentIndex(-1);
        combo->beforePopup = [this] { Guarded([&] { grid_.UserComboDropDown(); }); };
        QObject::connect(combo, &QComboBox::activated, Context(), [this](int index) {
            if (!updating_) Guarded([&] { grid_.UserChooseComboItem(index); });
        });
        if (combo->isEditable()) {
            // This line belongs to the combo box. A list that is not editable leaves line_ null,
            // which is why its users test it.
            line_ = combo->lineEdit();
        }
        combo->setFont(font);
    } else {
        line_ = new QLineEdit(editor_);
        line_->setFrame(false);
        line_->setFont(font);
        // The same role the delegate draws with, so the text keeps its side of the cell when the
        // edit opens.
        line_->setAlignment(static_cast<Qt::Alignment>(model_->data(model_->index(editRow_, editCol_), Qt::TextAlignmentRole).toInt()));
        if (ui::Grid::ComboIsEllipsis(list)) {
            auto* button = new QToolButton(editor_);
            button->setObjectName(QStringLiteral("ellipsis"));
            button->setText(QStringLiteral("..."));
            // A click on the button leaves the focus in the line.
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QToolButton::clicked, Context(), [this] { Guarded([&] { grid_.UserCellButtonClick(); }); });
        }
    }
    if (line_ != nullptr) {
        QObject::connect(line_, &QLineEdit::textEdited, Context(), [this](const QString& text) {
            if (!updating_) Guarded([&] { grid_.UserChangeEdit(S(text)); });
        });
    }
    PlaceEditor();
    editor_->show();
    QWidget* focus = list_ != nullptr ? static_cast<QWidget*>(list_) : line_;
    if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

// The grid's input-method switch reaches its own editor only, never the window with the focus.
void GridBinding::ApplyInputMethod() {
    if (line_ == nullptr) return;
    const bool on = grid_.EditInputMethod();
    if (line_->testAttribute(Qt::WA_InputMethodEnabled) == on) return;
    line_->setAttribute(Qt::WA_InputMethodEnabled, on);
    // Qt asks a widget for this when it gets the focus; a change while it has the focus must be
    // announced.
    if (line_->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void GridBinding::PlaceEditor() {
    if (editor_ == nullptr || editRow_ < 0 || editRow_ >= grid_.Rows() || editCol_ >= grid_.Cols()) return;
    // Leaves the cell's right and bottom pixels to its grid lines: a cell of 100 by 20 gets an
    // editor of 99 by 19.
    const QRect cell = CellRectPx(editRow_, editCol_).adjusted(0, 0, -1, -1);
    editor_->setGeometry(cell);
    editor_->raise();
    const QSize size = cell.size();
    if (list_ != nullptr) {
        list_->setGeometry(0, 0, size.width(), size.height());
        return;
    }
    // No member holds the button: it is found by the name OpenEditor gave it, and the two must
    // agree. In an editor of 99 by 19 it takes the last 18 pixels and the line the first 81.
    auto* button = editor_->findChild<QToolButton*>(QStringLiteral("ellipsis"));
    const int side = button != nullptr ? std::min(size.height(), 18) : 0;
    if (line_ != nullptr) line_->setGeometry(0, 0, size.width() - side, size.height());
    if (button != nullptr) button->setGeometry(size.width() - side, 0, side, size.height());
}

}  // namespace qtui
