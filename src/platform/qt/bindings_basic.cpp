// The bindings of the plain controls: labels, text boxes, buttons, check and option boxes, frames,
// combo and list boxes, file lists, pictures, images, timers, progress bars, spinners, the page
// view and image lists; and the one factory of every binding.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_tips.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace qtui {

namespace {

// A control whose own properties all show through one ApplyLooks: whatever the shared properties
// leave over redraws the whole look.
class LooksBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
    }

    void Changed(ui::Property property, int item) override {
        if (!ChangedCommon(property, item)) ApplyLooks();
    }

protected:
    virtual void ApplyLooks() = 0;
};

// A box whose text is wider than its room shows the text whole as its tool tip, above the tip the
// form gives it; one that fits shows the form's tip alone (a password box passes its own tip alone).
QString TipShowingText(const QString& text, int room, const QFont& font, const std::string& ownTip) {
    const QString own = Q(ownTip);
    if (text.isEmpty() || QFontMetrics(font).horizontalAdvance(text) <= room) return own;
    return own.isEmpty() ? text : text + QLatin1Char('\n') + own;
}

// The width a line edit draws its text in: inside its frame and its margins, and the two pixels it
// keeps clear on either side.
int TextRoom(const QLineEdit& line) {
    constexpr int kInnerMargin = 2;
    const int frame = line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &line) : 0;
    const QMargins margins = line.textMargins();
    return line.width() - 2 * frame - margins.left() - margins.right() - 2 * kInnerMargin;
}

// ---- Label ----

class LabelBinding final : public ControlBinding {
public:
    LabelBinding(FormWindow& window, ui::Label& model) : ControlBinding(window, model), model_(model) {
        label_ = new QLabel(window.HostFor(model));
        label_->setTextFormat(Qt::PlainText);
        // Legacy labels always break their lines at the label's width.
        label_->setWordWrap(true);
        SetWidget(label_);
    }

    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
        ApplyCaption();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) {
            if (property == ui::Property::Font) ApplyAutoSize();
            return;
        }
        switch (property) {
            case ui::Property::Caption: ApplyCaption(); break;
            default: ApplyLooks(); break;
        }
    }

    bool LiesBeneath() const override { return true; }

protected:
    void Clicked() override { model_.UserClicked(); }
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void ApplyCaption() {
        label_->setText(WithoutAccessMarks(model_.Caption()));
        ApplyAutoSize();
    }
    void ApplyLooks() {
        label_->setAlignment(ToQtAlignment(model_.Alignment()) | Qt::AlignTop);
        label_->setFrameStyle(model_.Border() == ui::BorderKind::FixedSingle ? (QFrame::Panel | QFrame::Sunken)
                                                                             : QFrame::NoFrame);
        ApplyColours({QPalette::Window}, {QPalette::WindowText},
                     !model_.Transparent() && !ui::IsSystemColour(model_.BackColor()));
    }
    void ApplyAutoSize() {
        if (!model_.AutoSize()) return;
        // An auto-sized label takes the size of its caption: wrapped at its width when WordWrap
        // is set, on one line otherwise.
        const QFontMetrics metrics(label_->font());
        QSize size;
        if (model_.WordWrap()) {
            size = QSize(label_->width(), label_->heightForWidth(label_->width()));
        } else {
            size = metrics.size(0, label_->text()) + QSize(2 * label_->frameWidth(), 2 * label_->frameWidth());
        }
        label_->resize(size);
        ui::Rect rect = model_.Geometry();
        rect.width = TwipsX(size.width());
        rect.height = TwipsY(size.height());
        model_.UserMoved(rect);
    }

    ui::Label& model_;
    QLabel* label_;
};

// ---- TextBox ----

class TextBoxBinding final : public ControlBinding {
public:
    TextBoxBinding(FormWindow& window, ui::TextBox& model) : ControlBinding(window, model), model_(model) { Build(); }

    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
        ApplyText();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) {
            if (property == ui::Property::ToolTip || property == ui::Property::Font) ApplyTextTip();
            return;
        }
        switch (property) {
            case ui::Property::Text: ApplyText(); break;
            case ui::Property::Selection: ApplySelection(); break;
            case ui::Property::Appearance:
                if (model_.MultiLine() != (plain_ != nullptr)) {
                    Build();
                    SyncAll();
                    Window().Place(model_);
                    Window().ApplyTabOrder();
                } else {
                    ApplyLooks();
                }
                break;
            default: ApplyLooks(); break;
        }
    }

protected:
    bool TypesCharacters() const override { return true; }
    void Clicked() override { model_.UserClicked(); }
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void Build() {
        QWidget* host = Window().HostFor(model_);
        line_ = nullptr;
        plain_ = nullptr;
        if (model_.MultiLine()) {
            plain_ = new QPlainTextEdit(host);
            QObject::connect(plain_, &QPlainTextEdit::textChanged, Context(), [this] {
                if (updating_) return;
                const QTextCursor cursor = plain_->textCursor();
                const QString text = plain_->toPlainText();
                const int start = ModelPosition(text, cursor.selectionStart());
                const int end = ModelPosition(text, cursor.selectionEnd());
                Guarded([&] { model_.UserTyped(ModelText(text), start, end - start); });
                if (ModelText(plain_->toPlainText()) != model_.Text()) ApplyText();
            });
            QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, Context(), [this] { ReportSelection(); });
            QObject::connect(plain_, &QPlainTextEdit::selectionChanged, Context(), [this] { ReportSelection(); });
            SetWidget(plain_);
        } else {
            auto* line = new ResizeNotifying<QLineEdit>(host);
            // The widget may outlive the binding until the event loop deletes it.
            line->resized = [this, alive = AliveToken()] {
                if (!alive.expired()) ApplyTextTip();
            };
            line_ = line;
            QObject::connect(line_, &QLineEdit::textEdited, Context(), [this](const QString& text) {
                if (updating_) return;
                const int start = CharacterPosition(text, line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition());
                const int length = CharacterPosition(text, line_->selectionEnd()) - CharacterPosition(text, line_->selectionStart());
                Guarded([&] { model_.UserTyped(S(text), start, line_->hasSelectedText() ? length : 0); });
                // The model may have cut the text (MaxLength) or a Change handler rewritten it.
                if (line_ != nullptr && line_->text() != Q(model_.Text())) ApplyText();
            });
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, Context(), [this] { ReportSelection(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, Context(), [this] { ReportSelection(); });
            SetWidget(line_);
        }
    }

    void ReportSelection() {
        if (updating_) return;
        int start = 0;
        int length = 0;
        if (line_ != nullptr) {
            const QString text = line_->text();
            if (line_->hasSelectedText()) {
                start = CharacterPosition(text, line_->selectionStart());
                length = CharacterPosition(text, line_->selectionEnd()) - start;
            } else {
                start = CharacterPosition(text, line_->cursorPosition());
            }
        } else if (plain_ != nullptr) {
            const QString text = plain_->toPlainText();
            const QTextCursor cursor = plain_->textCursor();
            start = ModelPosition(text, cursor.selectionStart());
            length = ModelPosition(text, cursor.selectionEnd()) - start;
        }
        Guarded([&] { model_.UserSelected(start, length); });
    }

    // The model keeps CR LF line ends as the legacy box does, and counts them as two characters;
    // the editor shows plain line breaks.
    static QString Shown(const std::string& text) {
        QString shown = Q(text);
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return shown;
    }
    static std::string ModelText(QString shown) {
        shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return S(shown);
    }
    static int ModelPosition(const QString& shown, int utf16) {
        const int breaks = static_cast<int>(shown.left(utf16).count(QLatin1Char('\n')));
        return CharacterPosition(shown, utf16) + breaks;
    }
    static int ShownPosition(const QString& shown, int characters) {
        int units = 0;
        for (int counted = 0; counted < characters && units < shown.size(); ++counted) {
            if (shown.at(units) == QLatin1Char('\n')) ++counted;  // CR LF in the model
            units += shown.at(units).isHighSurrogate() && units + 1 < shown.size() ? 2 : 1;
        }
        return units;
    }

    void ApplyText() {
        Updating scope(updating_);
        const QString text = Shown(model_.Text());
        if (line_ != nullptr && line_->text() != text) line_->setText(text);
        if (plain_ != nullptr && plain_->toPlainText() != text) plain_->setPlainText(text);
        ApplySelection();
        ApplyTextTip();
    }

    // A one-line box's text that does not fit, whole in its tool tip.
    void ApplyTextTip() {
        if (line_ == nullptr) return;
        const QString tip = line_->echoMode() == QLineEdit::Normal
                                ? TipShowingText(line_->text(), TextRoom(*line_), line_->font(), model_.ToolTipText())
                                : Q(model_.ToolTipText());
        if (line_->toolTip() != tip) line_->setToolTip(tip);
    }

    void ApplySelection() {
        Updating scope(updating_);
        if (line_ != nullptr) {
            const QString text = line_->text();
            const int start = Utf16Position(text, model_.SelStart());
            const int end = Utf16Position(text, model_.SelStart() + model_.SelLength());
            if (end > start) {
                line_->setSelection(start, end - start);
            } else {
                line_->setCursorPosition(start);
            }
        } else if (plain_ != nullptr) {
            const QString text = plain_->toPlainText();
            QTextCursor cursor = plain_->textCursor();
            cursor.setPosition(ShownPosition(text, model_.SelStart()));
            cursor.setPosition(ShownPosition(text, model_.SelStart() + model_.SelLength()), QTextCursor::KeepAnchor);
            plain_->setTextCursor(cursor);
        }
    }

    void ApplyLooks() {
        // Setting the maximum length sets the editor's text again, which moves its caret: that is
        // no selection of the user's, and the model's selection is put back below.
        Updating scope(updating_);
        ApplyColours({QPalette::Base}, {QPalette::Text}, false);
        const bool border = model_.Border() == ui::BorderKind::FixedSingle;
        if (line_ != nullptr) {
            line_->setReadOnly(model_.Locked());
            line_->setMaxLength(model_.MaxLength() > 0 ? model_.MaxLength() : 32767);
            line_->setEchoMode(model_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
            line_->setAlignment(ToQtAlignment(model_.Alignment()) | Qt::AlignVCenter);
            line_->setFrame(border);
        }
        if (plain_ != nullptr) {
            plain_->setReadOnly(model_.Locked());
            plain_->setFrameStyle(border ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
            const ui::ScrollBarsKind bars = model_.ScrollBars();
            const bool horizontal = bars == ui::ScrollBarsKind::Horizontal || bars == ui::ScrollBarsKind::Both;
            const bool vertical = bars == ui::ScrollBarsKind::Vertical || bars == ui::ScrollBarsKind::Both;
            plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Without a horizontal scroll bar the legacy box wraps its lines.
            plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        }
        ApplySelection();
        ApplyTextTip();
    }

    ui::TextBox& model_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

// ---- CommandButton ----

class ButtonBinding final : public LooksBinding {
public:
    ButtonBinding(FormWindow& window, ui::CommandButton& model) : LooksBinding(window, model), model_(model) {
        button_ = new QPushButton(window.HostFor(model));
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(button_);
    }

private:
    void ApplyLooks() override {
        button_->setText(Q(model_.Caption()));
        button_->setDefault(model_.Default());
        const QPixmap picture = LoadPicture(model_.GetPicture());
        button_->setIcon(model_.Graphical() && !picture.isNull() ? QIcon(picture) : QIcon());
        if (!picture.isNull()) button_->setIconSize(picture.size());
        if (model_.Graphical()) ApplyColours({QPalette::Button}, {QPalette::ButtonText}, false);
    }

    ui::CommandButton& model_;
    QPushButton* button_;
};

// ---- CheckBox and OptionButton ----

// Boxes whose state only the model changes: a click asks the model, whose notice sets the box.
class ModelCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class ModelRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

class CheckBoxBinding final : public LooksBinding {
public:
    CheckBoxBinding(FormWindow& window, ui::CheckBox& model) : LooksBinding(window, model), model_(model) {
        box_ = new ModelCheckBox(window.HostFor(model));
        box_->setTristate(true);
        QObject::connect(box_, &QCheckBox::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(box_);
    }

private:
    void ApplyLooks() override {
        box_->setText(Q(model_.Caption()));
        const int value = model_.Value();
        box_->setCheckState(value == ui::CheckBox::Checked ? Qt::Checked
                            : value == ui::CheckBox::Grayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
        box_->setLayoutDirection(model_.Alignment() == ui::TextAlign::Right ? Qt::RightToLeft : Qt::LeftToRight);
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::CheckBox& model_;
    ModelCheckBox* box_;
};

class OptionBinding final : public LooksBinding {
public:
    OptionBinding(FormWindow& window, ui::OptionButton& model) : LooksBinding(window, model), model_(model) {
        button_ = new ModelRadioButton(window.HostFor(model));
        // The model keeps each container's buttons exclusive.
        button_->setAutoExclusive(false);
        QObject::connect(button_, &QRadioButton::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(button_);
    }

protected:
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void ApplyLooks() override {
        button_->setText(Q(model_.Caption()));
        button_->setChecked(model_.Value());
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::OptionButton& model_;
    ModelRadioButton* button_;
};

// ---- Frame ----

// A frame drawn as the forms are laid out for: the ink of its caption from the frame's top down,
// the border line through the middle of that ink, the caption on the line. The forms place a
// frame's first row of controls the height of their caption's letters below its top; the desktop
// style draws the caption above the line and the line a whole line of text down, through that row.
class FrameBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    bool bordered = true;  // a frame without border shows neither the line nor its caption

protected:
    void paintEvent(QPaintEvent*) override {
        if (!bordered) return;
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QString caption = title();
        constexpr int kCaptionLeft = 8;
        constexpr int kCaptionGap = 2;  // the line stops short of the caption on either side
        constexpr int kInkTop = 1;
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        int line = 0;
        QRegion lined(rect());
        QRect captionRect;
        if (!caption.isEmpty()) {
            QString letters = caption;
            letters.remove(QLatin1Char('&'));
            const QRect ink = metrics.tightBoundingRect(letters);  // from the baseline
            const int lineTop = kInkTop - ink.top() - metrics.ascent();
            line = kInkTop + ink.height() / 2;
            captionRect = style()->itemTextRect(metrics, QRect(kCaptionLeft, lineTop, width() - 2 * kCaptionLeft, metrics.height()),
                                                flags, isEnabled(), caption);
            lined -= captionRect.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        }
        // An etched line: a shadow and, a pixel further in, a light one.
        painter.setClipRegion(lined);
        const QRect border = rect().adjusted(0, line, 0, 0);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(border.adjusted(0, 0, -2, -2));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(border.adjusted(1, 1, -1, -1));
        painter.setClipping(false);
        if (!caption.isEmpty())
            style()->drawItemText(&painter, captionRect, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

class FrameBinding final : public LooksBinding {
public:
    FrameBinding(FormWindow& window, ui::Frame& model) : LooksBinding(window, model), model_(model) {
        box_ = new FrameBox(window.HostFor(model));
        SetWidget(box_);
    }

    bool LiesBeneath() const override { return true; }

protected:
    void Clicked() override { model_.UserClicked(); }
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void ApplyLooks() override {
        const bool border = model_.Border() == ui::BorderKind::FixedSingle;
        box_->bordered = border;
        box_->setTitle(border ? Q(model_.Caption()) : QString());
        box_->update();
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::Frame& model_;
    FrameBox* box_;
};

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

// ---- PictureBox, Image ----

// A surface that shows a picture at its top left (stretched for a stretching image) over its
// back colour; the picture box holds controls too.
class PictureSurface final : public QFrame {
public:
    using QFrame::QFrame;
    QPixmap picture;
    bool stretch = false;
    QColor back;

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            const QRect inside = contentsRect();
            if (back.isValid()) painter.fillRect(inside, back);
            if (!picture.isNull()) {
                if (stretch) {
                    painter.drawPixmap(inside, picture);
                } else {
                    painter.drawPixmap(inside.topLeft(), picture);
                }
            }
        }
        QFrame::paintEvent(event);
    }
};

class PictureBinding final : public LooksBinding {
public:
    PictureBinding(FormWindow& window, ui::PictureBox& model) : LooksBinding(window, model), picture_(&model) { Build(); }
    PictureBinding(FormWindow& window, ui::Image& model) : LooksBinding(window, model), image_(&model) { Build(); }

    // An image is drawn on its container, as a label is; a picture box holds controls of its own.
    bool LiesBeneath() const override { return image_ != nullptr; }
    QWidget* ChildHost(int) override { return surface_; }
    // Controls in a picture box are placed from the inside of its border.
    QPoint ChildOrigin(int) override { return surface_->contentsRect().topLeft(); }

protected:
    void Clicked() override {
        if (picture_ != nullptr) picture_->UserClicked();
        if (image_ != nullptr) image_->UserClicked();
    }
    void DoubleClicked() override {
        if (picture_ != nullptr) picture_->UserDblClicked();
        if (image_ != nullptr) image_->UserDblClicked();
    }

private:
    void Build() {
        ui::Control& control = picture_ != nullptr ? static_cast<ui::Control&>(*picture_)
                                                   : static_cast<ui::Control&>(*image_);
        surface_ = new PictureSurface(Window().HostFor(control));
        SetWidget(surface_);
    }

    void ApplyLooks() override {
        ui::BorderKind border = ui::BorderKind::FixedSingle;
        if (picture_ != nullptr) {
            surface_->picture = LoadPicture(picture_->GetPicture());
            border = picture_->Border();
            surface_->back = ToQColor(picture_->BackColor());
        } else if (image_ != nullptr) {
            surface_->picture = LoadPicture(image_->GetPicture());
            surface_->stretch = image_->Stretch();
            border = image_->Border();
            surface_->back = QColor();
        }
        surface_->setFrameStyle(border == ui::BorderKind::FixedSingle ? (QFrame::StyledPanel | QFrame::Sunken)
                                                                      : QFrame::NoFrame);
        // An image that does not stretch, and an auto-sized picture box, take the picture's size.
        const bool autoSize = (image_ != nullptr && !image_->Stretch()) || (picture_ != nullptr && picture_->AutoSize());
        if (autoSize && !surface_->picture.isNull()) {
            ui::Control& control = image_ != nullptr ? static_cast<ui::Control&>(*image_) : *picture_;
            const int frame = 2 * surface_->frameWidth();
            ui::Rect rect = control.Geometry();
            rect.width = TwipsX(surface_->picture.width() + frame);
            rect.height = TwipsY(surface_->picture.height() + frame);
            control.UserMoved(rect);
            Window().Place(control);
        }
        surface_->update();
    }

    ui::PictureBox* picture_ = nullptr;
    ui::Image* image_ = nullptr;
    PictureSurface* surface_ = nullptr;
};

// ---- Timer ----

class TimerBinding final : public ControlBinding {
public:
    TimerBinding(FormWindow& window, ui::Timer& model) : ControlBinding(window, model), model_(model) {
        QObject::connect(&timer_, &QTimer::timeout, Context(), [this] { Guarded([&] { model_.UserElapsed(); }); });
    }

    void SyncAll() override { Apply(); }
    void Changed(ui::Property, int) override { Apply(); }

private:
    void Apply() {
        if (model_.Enabled() && model_.Interval() > 0) {
            // Setting the interval or enabling again restarts the count, as the legacy timer does.
            timer_.start(model_.Interval());
        } else {
            timer_.stop();
        }
    }

    ui::Timer& model_;
    QTimer timer_;
};

// ---- ProgressBar ----

class ProgressBinding final : public LooksBinding {
public:
    ProgressBinding(FormWindow& window, ui::ProgressBar& model) : LooksBinding(window, model), model_(model) {
        bar_ = new QProgressBar(window.HostFor(model));
        bar_->setTextVisible(false);
        bar_->setRange(0, kSteps);
        SetWidget(bar_);
    }

private:
    static constexpr int kSteps = 1000;

    void ApplyLooks() override {
        const double span = model_.Max() - model_.Min();
        const double share = span > 0 ? (model_.Value() - model_.Min()) / span : 0.0;
        const int value = static_cast<int>(share * kSteps + 0.5);
        if (bar_->value() == value) return;
        bar_->setValue(value);
        // The progress of a handler's long work is seen while it goes on.
        PaintWhileWorking(*bar_);
    }

    ui::ProgressBar& model_;
    QProgressBar* bar_;
};

// ---- UpDown ----

// A spinner's half: a button with its arrow drawn to the button's size. The style's own arrow needs
// more room than the legacy spinner's halves of 17 × 11 pixels have and leaves them empty boxes.
class SpinArrow final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        bevel.rect = rect();
        if (isDown()) bevel.state |= QStyle::State_Sunken;
        else bevel.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);
        // A triangle as large as the button's inside lets it (its base twice its height), centred;
        // pressed, it moves a pixel.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
        const bool vertical = arrowType() == Qt::UpArrow || arrowType() == Qt::DownArrow;
        const double across = vertical ? std::min(box.width(), 2 * box.height()) : std::min(box.height(), 2 * box.width());
        const QPointF c = box.center();
        const double h = std::max(1.0, across * 0.7 / 2);  // half the base, the whole height
        QPolygonF arrow;
        switch (arrowType()) {
            case Qt::UpArrow: arrow << QPointF(c.x() - h, c.y() + h / 2) << QPointF(c.x() + h, c.y() + h / 2) << QPointF(c.x(), c.y() - h / 2); break;
            case Qt::DownArrow: arrow << QPointF(c.x() - h, c.y() - h / 2) << QPointF(c.x() + h, c.y() - h / 2) << QPointF(c.x(), c.y() + h / 2); break;
            case Qt::LeftArrow: arrow << QPointF(c.x() + h / 2, c.y() - h) << QPointF(c.x() + h / 2, c.y() + h) << QPointF(c.x() - h / 2, c.y()); break;
            default: arrow << QPointF(c.x() - h / 2, c.y() - h) << QPointF(c.x() - h / 2, c.y() + h) << QPointF(c.x() + h / 2, c.y()); break;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawPolygon(arrow);
    }
};

class UpDownBinding final : public ControlBinding {
public:
    UpDownBinding(FormWindow& window, ui::UpDown& model) : ControlBinding(window, model), model_(model) {
        auto* surface = new ResizeNotifying<QWidget>(window.HostFor(model));
        surface->resized = [this] { Arrange(); };
        surface_ = surface;
        up_ = new SpinArrow(surface_);
        down_ = new SpinArrow(surface_);
        for (QToolButton* button : {up_, down_}) {
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        QObject::connect(up_, &QToolButton::clicked, Context(), [this] { Guarded([&] { model_.UserUp(); }); });
        QObject::connect(down_, &QToolButton::clicked, Context(), [this] { Guarded([&] { model_.UserDown(); }); });
        SetWidget(surface_);
    }

    void SyncAll() override {
        SyncCommon();
        Arrange();
    }

    void Changed(ui::Property property, int item) override {
        ChangedCommon(property, item);
        Arrange();
    }

private:
    void Arrange() {
        const QSize size = surface_->size();
        if (model_.Horizontal()) {
            up_->setArrowType(Qt::RightArrow);
            down_->setArrowType(Qt::LeftArrow);
            down_->setGeometry(0, 0, size.width() / 2, size.height());
            up_->setGeometry(size.width() / 2, 0, size.width() - size.width() / 2, size.height());
        } else {
            up_->setArrowType(Qt::UpArrow);
            down_->setArrowType(Qt::DownArrow);
            up_->setGeometry(0, 0, size.width(), size.height() / 2);
            down_->setGeometry(0, size.height() / 2, size.width(), size.height() - size.height() / 2);
        }
        up_->setEnabled(model_.Wrap() || model_.Value() < model_.Max());
        down_->setEnabled(model_.Wrap() || model_.Value() > model_.Min());
    }

    ui::UpDown& model_;
    QWidget* surface_;
    QToolButton* up_;
    QToolButton* down_;
};

// ---- ImageList ----

// An image list has no widget: its changes reach the toolbars and trees that draw from it.
class ImageListBinding final : public ControlBinding {
public:
    ImageListBinding(FormWindow& window, ui::ImageList& model) : ControlBinding(window, model) {}

    void Changed(ui::Property, int) override {
        ui::Form* form = Window().Form();
        if (form == nullptr) return;
        for (ui::Component* component : form->Components()) {
            const ui::ComponentKind kind = component->Kind();
            if (kind != ui::ComponentKind::Toolbar && kind != ui::ComponentKind::TreeView) continue;
            if (ControlBinding* binding = Window().BindingOf(*component)) binding->ImagesChanged();
        }
    }
};

}  // namespace

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, ui::Component& component) {
    switch (component.Kind()) {
        case ui::ComponentKind::Label: return std::make_unique<LabelBinding>(window, static_cast<ui::Label&>(component));
        case ui::ComponentKind::TextBox: return std::make_unique<TextBoxBinding>(window, static_cast<ui::TextBox&>(component));
        case ui::ComponentKind::CommandButton:
            return std::make_unique<ButtonBinding>(window, static_cast<ui::CommandButton&>(component));
        case ui::ComponentKind::CheckBox: return std::make_unique<CheckBoxBinding>(window, static_cast<ui::CheckBox&>(component));
        case ui::ComponentKind::OptionButton:
            return std::make_unique<OptionBinding>(window, static_cast<ui::OptionButton&>(component));
        case ui::ComponentKind::Frame: return std::make_unique<FrameBinding>(window, static_cast<ui::Frame&>(component));
        case ui::ComponentKind::ComboBox: return std::make_unique<ComboBinding>(window, static_cast<ui::ComboBox&>(component));
        case ui::ComponentKind::ListBox: return std::make_unique<ListBinding>(window, static_cast<ui::ListBox&>(component));
        case ui::ComponentKind::FileListBox:
            return std::make_unique<ListBinding>(window, static_cast<ui::FileListBox&>(component));
        case ui::ComponentKind::PictureBox:
            return std::make_unique<PictureBinding>(window, static_cast<ui::PictureBox&>(component));
        case ui::ComponentKind::Image: return std::make_unique<PictureBinding>(window, static_cast<ui::Image&>(component));
        case ui::ComponentKind::PageView: return MakePageViewBinding(window, static_cast<ui::PageView&>(component));
        case ui::ComponentKind::Timer: return std::make_unique<TimerBinding>(window, static_cast<ui::Timer&>(component));
        case ui::ComponentKind::ProgressBar:
            return std::make_unique<ProgressBinding>(window, static_cast<ui::ProgressBar&>(component));
        case ui::ComponentKind::UpDown: return std::make_unique<UpDownBinding>(window, static_cast<ui::UpDown&>(component));
        case ui::ComponentKind::ImageList:
            return std::make_unique<ImageListBinding>(window, static_cast<ui::ImageList&>(component));
        case ui::ComponentKind::TabControl: return MakeTabBinding(window, static_cast<ui::TabControl&>(component));
        case ui::ComponentKind::TreeView: return MakeTreeBinding(window, static_cast<ui::TreeView&>(component));
        case ui::ComponentKind::Toolbar: return MakeToolbarBinding(window, static_cast<ui::Toolbar&>(component));
        case ui::ComponentKind::Rebar: return MakeRebarBinding(window, static_cast<ui::Rebar&>(component));
        case ui::ComponentKind::StatusBar: return MakeStatusBarBinding(window, static_cast<ui::StatusBar&>(component));
        case ui::ComponentKind::Grid: return MakeGridBinding(window, static_cast<ui::Grid&>(component));
        case ui::ComponentKind::MenuItem: return nullptr;
    }
    return nullptr;
}

}  // namespace qtui
