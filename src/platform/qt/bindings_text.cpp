// The bindings of the controls that show a text: labels, and text boxes of one line, of several and
// for a password.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/bindings_looks.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/ui_services.h"
#include "ui/controls.h"
#include "ui/long_work.h"

namespace qtui {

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

namespace {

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
            case ui::Property::Text: ApplyText(Pieces::Allowed); break;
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

    // A text of this many UTF-16 units or fewer goes into a box of several lines in one go (some
    // 15 ms of building its lines); a longer one a piece of about this size at a time.
    static constexpr qsizetype kTextPiece = 64 * 1024;

    // Whether a long text may go into the box piece by piece, the screen painted between the
    // pieces: not while the window builds its bindings (SyncAll), which no event may interrupt.
    enum class Pieces { Allowed, OneGo };

    void ApplyText(Pieces pieces = Pieces::OneGo) {
        const QString text = Shown(model_.Text());
        ++textsApplied_;
        if (line_ != nullptr && line_->text() != text) {
            Updating scope(updating_);
            line_->setText(text);
        }
        // The lengths first: a text of megabytes read back from the box only when they match.
        const auto differs = [&] {
            return plain_->document()->characterCount() - 1 != text.size() || plain_->toPlainText() != text;
        };
        if (plain_ != nullptr && differs()) {
            if (pieces == Pieces::Allowed && text.size() > 2 * kTextPiece) {
                if (!FillInPieces(text)) return;
            } else {
                Updating scope(updating_);
                plain_->setPlainText(text);
            }
        }
        Updating scope(updating_);
        ApplySelection();
        ApplyTextTip();
    }

    // Building the lines of 200,000 lines of text (5.8 MB) takes the box over half a second, all of
    // it in the document's own inserts: the text goes in as the long work of the program does, its
    // first piece as the box takes any text and the others added at its end, the window greyed and
    // painted between them and the user's input dropped meanwhile. The box shows its first lines
    // at once and stays at them. False when the box is no longer this text's to finish: the binding
    // is gone, or its widget or its text was replaced while the window was painted.
    bool FillInPieces(const QString& text) {
        const std::weak_ptr<char> alive = AliveToken();
        QPlainTextEdit* const box = plain_;
        const unsigned fill = textsApplied_;
        const auto current = [&] { return !alive.expired() && plain_ == box && textsApplied_ == fill; };
        // The piece ends after a line break, or inside a line too long for a piece, between two
        // characters.
        const auto pieceEnd = [&](qsizetype from) {
            qsizetype end = std::min(text.size(), from + kTextPiece);
            if (end == text.size()) return end;
            const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), end - 1);
            if (lineEnd >= from) return lineEnd + 1;
            if (text.at(end - 1).isHighSurrogate()) --end;
            return end;
        };
        const bool wasUpdating = updating_;
        updating_ = true;
        ui::Form* form = Window().Form();
        ui::LongWork work(Window().Services(), static_cast<ui::StatusPanel*>(nullptr), {form});
        if (!current()) {
            if (!alive.expired()) updating_ = wasUpdating;
            return false;
        }
        qsizetype from = pieceEnd(0);
        box->setPlainText(text.left(from));
        QTextDocument* const document = box->document();
        // The later pieces are no edit of the user's to undo, as the first is not.
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        bool whole = true;
        while (from < text.size()) {
            work.Step({});
            if (!current()) {
                whole = false;
                break;
            }
            const qsizetype to = pieceEnd(from);
            end.insertText(text.sliced(from, to - from));
            from = to;
        }
        if (alive.expired()) return false;
        updating_ = wasUpdating;
        if (plain_ == box) document->setUndoRedoEnabled(undo);
        if (whole) document->setModified(false);
        return whole;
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
            // A text of megabytes is read back only for a caret past its start.
            const bool atStart = model_.SelStart() == 0 && model_.SelLength() == 0;
            const QString text = atStart ? QString() : plain_->toPlainText();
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
    // Counts the texts given to the widget: a fill in pieces ends when another came meanwhile.
    unsigned textsApplied_ = 0;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeLabelBinding(FormWindow& window, ui::Label& model) {
    return std::make_unique<LabelBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeTextBoxBinding(FormWindow& window, ui::TextBox& model) {
    return std::make_unique<TextBoxBinding>(window, model);
}

}  // namespace qtui
