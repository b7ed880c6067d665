// The bindings of the controls that offer entries: combo boxes, list boxes and file lists.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/bindings_looks.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_tips.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"

namespace qtui {

namespace {

// ---- ComboBox ----

class ModelComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> beforePopup;  // false: the list stays closed
    std::function<void()> resized;

    // The width the box draws its own text in.
    int TextRoom() const {
        if (const QLineEdit* line = lineEdit()) return qtui::TextRoom(*line);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        constexpr int kLabelMargin = 1;  // the style's label keeps a pixel clear either side
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() -
               2 * kLabelMargin;
    }

    void showPopup() override {
        if (beforePopup && !beforePopup()) return;
        FitListToEntries();
        QComboBox::showPopup();
    }

    // The drop-down list as wide as its longest entry (never narrower than the box), measured once
    // per turn of the event loop however many entries came in it.
    void EntriesChanged() {
        if (fitPending_) return;
        fitPending_ = true;
        QTimer::singleShot(0, this, [this] { FitListToEntries(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QComboBox::resizeEvent(event);
        if (resized) resized();
    }

private:
    void FitListToEntries() {
        fitPending_ = false;
        const QFontMetrics metrics(view()->font());
        int widest = 0;
        for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        // The list's frame and each entry's margins, as the view draws them.
        constexpr int kEntryMargins = 12;
        view()->setMinimumWidth(widest > 0 ? widest + kEntryMargins + scrollBar : 0);
    }

    bool fitPending_ = false;
};

class ComboBinding final : public ControlBinding {
public:
    ComboBinding(FormWindow& window, ui::ComboBox& model) : ControlBinding(window, model), model_(model) {
        combo_ = new ModelComboBox(window.HostFor(model));
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(16);
        combo_->beforePopup = [this] {
            const std::weak_ptr<char> alive = AliveToken();
            Guarded([&] { model_.UserDroppedDown(); });
            return !alive.expired() && !model_.Locked();
        };
        QObject::connect(combo_, &QComboBox::activated, Context(), [this](int index) {
            if (updating_) return;
            const std::weak_ptr<char> alive = AliveToken();
            Guarded([&] { model_.UserSelected(index); });
            if (!alive.expired()) ShowTextFromStart();
        });
        combo_->resized = [this, alive = AliveToken()] {
            if (!alive.expired()) ApplyTextTip();
        };
        SetWidget(combo_);
    }

    void SyncAll() override {
        SyncCommon();
        ApplyStyle();
        SyncItems();
        ApplySelection();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) {
            if (property == ui::Property::ToolTip || property == ui::Property::Font) ApplyTextTip();
            return;
        }
        Updating scope(updating_);
        ParkCompleter();
        switch (property) {
            case ui::Property::ItemAdded:
                if (item >= 0 && item <= combo_->count() && combo_->count() + 1 == model_.ListCount()) {
                    combo_->insertItem(item, Q(model_.List(item)));
                    combo_->EntriesChanged();
                    // The shown item moved with the insertion, as the model's did. Only the first
                    // item (which the view selects by itself) or one named by an editable box's
                    // text can change what the view must hold; looking the text up in the whole
                    // list for every other item would cost a filling the list's length each time.
                    if (combo_->isEditable() && combo_->count() > 1 && model_.List(item) != model_.Text()) break;
                } else {
                    SyncItems();
                }
                // The view selects the first item put into an empty list by itself; the model's
                // selection (none, until the user picks) is what it shows.
                ApplySelection();
                break;
            case ui::Property::ItemRemoved:
                if (item >= 0 && item < combo_->count() && combo_->count() - 1 == model_.ListCount()) {
                    combo_->removeItem(item);
                } else {
                    SyncItems();
                }
                ApplySelection();
                break;
            case ui::Property::ItemChanged:
                if (item >= 0 && item < combo_->count()) combo_->setItemText(item, Q(model_.List(item)));
                combo_->EntriesChanged();
                break;
            case ui::Property::ItemsCleared: combo_->clear(); combo_->EntriesChanged(); break;
            case ui::Property::Text:
            case ui::Property::Selection: ApplySelection(); break;
            default: ApplyStyle(); ApplySelection(); break;
        }
    }

    // The key reaches the box's edit line after the model's handlers, with its completer on the
    // box's list again.
    bool KeyPressed(QKeyEvent& event, QWidget& receiver) override {
        const std::weak_ptr<char> alive = AliveToken();
        const bool taken = ControlBinding::KeyPressed(event, receiver);
        if (!taken && !alive.expired()) UnparkCompleter();
        return taken;
    }

protected:
    bool TypesCharacters() const override { return model_.Style() != ui::ComboStyle::DropdownList; }

private:
    // An editable box's completer (Qt's inline completion as the user types) looks at an empty list
    // from the first change the program makes to the box until the user's next key into it: the
    // completer filters its whole list again whenever the box's text is set from an item and
    // whenever an item comes or goes, which no one sees until a key is typed. A print walk of
    // 附14 or 附18 over the generated bill (6,663 sheets) moves a picker of thousands of items at
    // every sheet, and refills 附18's item picker at every 项: the filtering took 5-6 % of the walk
    // (screen_walks_bench, medians of three: 附18 16.7 s before, 14.9 s after; 附14 13.8 s, 13.5 s).
    // The completer sets its prefix as before (on the empty list, at no cost) and filters the
    // box's list once the key comes.
    void ParkCompleter() {
        QCompleter* completer = combo_->completer();
        if (completer == nullptr || completer->model() == &parkedList_) return;
        completer->setModel(&parkedList_);
    }
    void UnparkCompleter() {
        QCompleter* completer = combo_->completer();
        if (completer == nullptr || completer->model() != &parkedList_) return;
        completer->setModel(combo_->model());
    }

    void ApplyStyle() {
        Updating scope(updating_);
        const bool editable = model_.Style() != ui::ComboStyle::DropdownList;
        if (combo_->isEditable() != editable) {
            combo_->setEditable(editable);
            if (editable) {
                QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, Context(), [this](const QString& text) {
                    if (updating_) return;
                    Updating typing(typing_);
                    const std::weak_ptr<char> alive = AliveToken();
                    Guarded([&] { model_.UserTyped(S(text)); });
                    // The edit line completes the typed text next, also after a handler changed the box.
                    if (!alive.expired()) UnparkCompleter();
                });
            }
        }
        if (editable && combo_->lineEdit() != nullptr) combo_->lineEdit()->setReadOnly(model_.Locked());
        ApplyColours({QPalette::Base}, {QPalette::Text}, false);
    }

    void SyncItems() {
        Updating scope(updating_);
        ParkCompleter();
        QStringList items;
        items.reserve(model_.ListCount());
        for (int i = 0; i < model_.ListCount(); ++i) items << Q(model_.List(i));
        combo_->clear();
        combo_->addItems(items);
        combo_->EntriesChanged();
    }

    void ApplySelection() {
        Updating scope(updating_);
        ParkCompleter();
        const int shown = ShownIndex();
        if (combo_->currentIndex() != shown) combo_->setCurrentIndex(shown);
        if (combo_->isEditable() && combo_->currentText() != Q(model_.Text())) combo_->setEditText(Q(model_.Text()));
        ShowTextFromStart();
    }

    // A text put in the box (by code, or by a choice from its list) shows from its start, as the
    // legacy box shows it; the edit line would scroll to its end. What the user types stays where
    // the caret is.
    void ShowTextFromStart() {
        QLineEdit* line = combo_->lineEdit();
        if (line != nullptr && !typing_) {
            const int length = static_cast<int>(line->text().size());
            if (length > 0 && line->selectedText().size() == length) {
                line->setSelection(length, -length);  // all of it chosen, the caret at the start
            } else if (line->cursorPosition() != 0) {
                line->setCursorPosition(0);
            }
        }
        ApplyTextTip();
    }

    void ApplyTextTip() {
        const QString tip = TipShowingText(combo_->currentText(), combo_->TextRoom(), combo_->font(), model_.ToolTipText());
        if (combo_->toolTip() != tip) combo_->setToolTip(tip);
    }

    // The item the view holds as current. An editable box whose text was set by code (or typed)
    // has no chosen item in the model, but when its text names an item the view must hold that
    // one: when its edit line finishes (it loses the focus, Enter is pressed) the view looks up the
    // item of the text and, finding one other than its current item, reports it as chosen, which
    // would run the box's Click on a choice nobody made.
    int ShownIndex() const {
        if (!combo_->isEditable()) return model_.ListIndex();
        const std::string& text = model_.Text();
        const int index = model_.ListIndex();
        if (index >= 0 && index < model_.ListCount() && model_.List(index) == text) return index;
        const int named = combo_->findText(Q(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        return named >= 0 ? named : index;
    }

    ui::ComboBox& model_;
    ModelComboBox* combo_;
    QStandardItemModel parkedList_;
    bool typing_ = false;  // the user's typing is being handed to the model
};

// ---- ListBox and FileListBox ----

// The list boxes: the model decides every selection, so presses on items go to it and the view
// only shows what it says.
// A list whose entry cut at its edge shows whole as its tool tip.
class ModelList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            if (ShowCutItemTip(*this, option, static_cast<QHelpEvent&>(*event))) return true;
        }
        return QListWidget::viewportEvent(event);
    }
};

class ListBinding final : public ControlBinding {
public:
    ListBinding(FormWindow& window, ui::ListBox& model)
        : ControlBinding(window, model), list_(model), listBox_(&model) { Build(); }
    ListBinding(FormWindow& window, ui::FileListBox& model)
        : ControlBinding(window, model), list_(model), fileList_(&model) { Build(); }

    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
        SyncItems();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) return;
        Updating scope(updating_);
        switch (property) {
            // The selection is shown once the handler that changes it has returned: a handler
            // that fills a list and selects each item as it goes would otherwise have the view
            // select over the whole list again for every item.
            case ui::Property::ItemAdded:
                if (item >= 0 && item <= view_->count() && view_->count() + 1 == list_.ListCount()) {
                    view_->insertItem(item, MakeItem(item));
                    ApplyLater();
                } else {
                    SyncItems();
                }
                break;
            case ui::Property::ItemRemoved:
                if (item >= 0 && item < view_->count() && view_->count() - 1 == list_.ListCount()) {
                    delete view_->takeItem(item);
                    ApplyLater();
                } else {
                    SyncItems();
                }
                break;
            case ui::Property::ItemChanged:
                if (item >= 0 && item < view_->count()) view_->item(item)->setText(Q(list_.List(item)));
                break;
            case ui::Property::ItemsCleared: view_->clear(); break;
            case ui::Property::Selection: ApplyLater(); break;
            case ui::Property::Path: SyncItems(); break;
            default: ApplyLooks(); SyncItems(); break;
        }
    }

    bool KeyPressed(QKeyEvent& event, QWidget& receiver) override {
        if (ControlBinding::KeyPressed(event, receiver)) return true;
        // Moving with the keys selects as a click does.
        int index = list_.ListIndex();
        const int page = std::max(1, view_->viewport()->height() / std::max(1, view_->sizeHintForRow(0)));
        switch (event.key()) {
            case Qt::Key_Up: index -= 1; break;
            case Qt::Key_Down: index += 1; break;
            case Qt::Key_PageUp: index -= page; break;
            case Qt::Key_PageDown: index += page; break;
            case Qt::Key_Home: index = 0; break;
            case Qt::Key_End: index = list_.ListCount() - 1; break;
            default: return false;
        }
        index = std::clamp(index, 0, list_.ListCount() - 1);
        if (list_.ListCount() > 0 && index != list_.ListIndex()) ClickItem(index, ShiftOf(event) & ui::ShiftMask, false);
        return true;
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        const std::weak_ptr<char> alive = AliveToken();
        if (ControlBinding::Mouse(event, receiver) || alive.expired()) return true;
        if (&receiver != view_->viewport()) return false;
        const QPoint at = view_->viewport()->mapFromGlobal(event.globalPosition().toPoint());
        QListWidgetItem* item = view_->itemAt(at);
        const int index = item != nullptr ? view_->row(item) : -1;
        if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
            if (index >= 0) {
                const bool onCheckBox = listBox_ != nullptr && listBox_->CheckBoxes() &&
                                        at.x() - view_->visualItemRect(item).left() < view_->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
                ClickItem(index, ShiftOf(event), onCheckBox);
            }
            return true;
        }
        if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton) {
            // The press before it was the click.
            if (index >= 0) {
                Guarded([&] {
                    if (listBox_ != nullptr) listBox_->UserDblClickItemAfterClick(index);
                    if (fileList_ != nullptr) fileList_->UserDblClickItemAfterClick(index);
                });
            }
            return true;
        }
        if (event.type() == QEvent::MouseMove && (event.buttons() & Qt::LeftButton)) return true;
        return false;
    }

private:
    void Build() {
        view_ = new ModelList(Window().HostFor(static_cast<ui::Control&>(list_)));
        view_->setSelectionMode(QAbstractItemView::MultiSelection);
        view_->setUniformItemSizes(true);
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, Context(), [this](int value) {
            if (updating_ || listBox_ == nullptr) return;
            Guarded([&] { listBox_->UserScrolled(value); });
        });
        SetWidget(view_);
    }

    void ClickItem(int index, int shift, bool onCheckBox) {
        Guarded([&] {
            if (listBox_ != nullptr) listBox_->UserClickItem(index, shift, onCheckBox);
            if (fileList_ != nullptr) fileList_->UserClickItem(index);
        });
    }

    QListWidgetItem* MakeItem(int index) {
        auto* item = new QListWidgetItem(Q(list_.List(index)));
        if (listBox_ != nullptr && listBox_->CheckBoxes()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(listBox_->Selected(index) ? Qt::Checked : Qt::Unchecked);
        }
        return item;
    }

    void SyncItems() {
        Updating scope(updating_);
        view_->clear();
        for (int i = 0; i < list_.ListCount(); ++i) view_->addItem(MakeItem(i));
        ApplySelection();
    }

    void ApplyDeferred() override { ApplySelection(); }

    // The model's selection in one selection of the view's: each item selected one at a time would
    // have the view merge and compare its whole selection again for every one.
    void ApplySelection() {
        Updating scope(updating_);
        const bool checks = listBox_ != nullptr && listBox_->CheckBoxes();
        const int count = std::min(view_->count(), list_.ListCount());
        const int current = list_.ListIndex();
        QItemSelection selection;
        int runStart = -1;
        for (int i = 0; i <= count; ++i) {
            bool shown = false;
            if (i < count) {
                const bool selected = listBox_ != nullptr ? listBox_->Selected(i) : i == current;
                if (checks) {
                    QListWidgetItem* item = view_->item(i);
                    const Qt::CheckState state = selected ? Qt::Checked : Qt::Unchecked;
                    if (item->checkState() != state) item->setCheckState(state);
                    shown = i == current;
                } else {
                    shown = selected;
                }
            }
            if (shown && runStart < 0) runStart = i;
            if (!shown && runStart >= 0) {
                selection.select(view_->model()->index(runStart, 0), view_->model()->index(i - 1, 0));
                runStart = -1;
            }
        }
        view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        if (current >= 0 && current < view_->count()) {
            view_->setCurrentRow(current, QItemSelectionModel::NoUpdate);
            view_->scrollToItem(view_->item(current));
        }
        if (listBox_ != nullptr && listBox_->TopIndex() >= 0 && listBox_->TopIndex() < view_->count() && current < 0) {
            view_->scrollToItem(view_->item(listBox_->TopIndex()), QAbstractItemView::PositionAtTop);
        }
    }

    void ApplyLooks() {
        ApplyColours({QPalette::Base}, {QPalette::Text}, false);
        if (listBox_ != nullptr && listBox_->Columns() > 0) {
            view_->setFlow(QListView::TopToBottom);
            view_->setWrapping(true);
        } else {
            view_->setFlow(QListView::TopToBottom);
            view_->setWrapping(false);
        }
    }

    ui::ListControl& list_;
    ui::ListBox* listBox_ = nullptr;
    ui::FileListBox* fileList_ = nullptr;
    QListWidget* view_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeComboBinding(FormWindow& window, ui::ComboBox& model) {
    return std::make_unique<ComboBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::ListBox& model) {
    return std::make_unique<ListBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::FileListBox& model) {
    return std::make_unique<ListBinding>(window, model);
}

}  // namespace qtui
