// Toolbars with keyed buttons and button menus, the rebar that lays its bands out in rows, and the
// status bar with keyed panels.
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/cell_text_fit.h"
#include "ui/image_list.h"
#include "ui/toolbar.h"

namespace qtui {

namespace {

// ---- Toolbar ----

class ToolbarBinding final : public ControlBinding {
public:
    // The constructor makes only an empty bar inside the widget the window names as host. Its
    // buttons appear with the first Rebuild, which SyncAll runs.
    ToolbarBinding(FormWindow& window, ui::Toolbar& model) : ControlBinding(window, model), model_(model) {
        bar_ = new QToolBar(window.HostFor(model));
        bar_->setMovable(false);
        bar_->setFloatable(false);
        SetWidget(bar_);
    }

    void SyncAll() override {
        SyncCommon();
        Rebuild();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) {
            // Another height may leave room for captions under the pictures, or take it.
            if (property == ui::Property::Geometry) {
                // The entries date from the last Rebuild, while the model may have gained or lost
                // buttons since, so the loop stops at the smaller of the two counts.
                for (int index = 1; index <= static_cast<int>(actions_.size()) && index <= model_.ButtonCount(); ++index) Update(index);
            }
            return;
        }
        switch (property) {
            case ui::Property::ItemChanged:
                // A button can be updated in place only while its style is the one its entry was
                // built for, since another style needs another kind of action or widget. An item
                // outside either count also ends in a rebuild.
                if (item >= 1 && item <= static_cast<int>(actions_.size()) && item <= model_.ButtonCount() &&
                    StyleOf(item) == model_.Button(item).Style()) {
                    Update(item);
                } else {
                    Rebuild();
                }
                break;
            default: Rebuild(); break;
        }
    }

    void ImagesChanged() override { Rebuild(); }

    void ChildChanged(const ui::Control& child) override {
        // Controls the toolbar holds (a formula box, a progress bar) sit above its buttons.
        if (ControlBinding* binding = Window().BindingOf(child); binding != nullptr && binding->Widget() != nullptr) {
            binding->Widget()->raise();
        }
    }

private:
    // One entry per model button, in the model's order: the button with index 1 is actions_[0].
    // Separators and placeholders have an entry too, which keeps the two numberings in step.
    struct Entry {
        QAction* action = nullptr;      // what the toolbar holds
        QToolButton* button = nullptr;  // the drop-down button, for a DropDown style
        ui::ButtonStyle style = ui::ButtonStyle::Default;
    };

    // Gives the style the entry was built with, which may differ from the model's present one. The
    // caller must have checked that index lies between 1 and the number of entries.
    ui::ButtonStyle StyleOf(int index) const { return actions_[static_cast<std::size_t>(index - 1)].style; }

    // Whether the bar is tall enough for captions under the pictures. The legacy bar grew to fit
    // them; here the form's own layout decides the height, and a caption cut in half helps nobody,
    // so a bar too low for them shows the captions beside the pictures.
    bool RoomUnderPictures() const {
        const int picture = model_.Images() != nullptr ? model_.Images()->ImageHeight() : 16;
        // With pictures 16 pixels high and a font 15 pixels high, the bar needs 16 + 15 + 8 = 39
        // pixels; at 38 the captions go beside the pictures.
        return PxY(model_.Height()) >= picture + bar_->fontMetrics().height() + 8;
    }

    // Gives a null icon when there is no image list, no key, or no image under the key. Update
    // then shows a button with a caption as text only.
    QIcon IconOf(const ui::ToolbarButton& button) const {
        if (model_.Images() == nullptr || button.ImageKey().empty()) return {};
        const ui::ImageListItem* image = model_.Images()->Find(button.ImageKey());
        if (image == nullptr) return {};
        return LoadIcon(image->picture);
    }

    void Rebuild() {
        Updating scope(updating_);
        bar_->clear();
        for (Entry& entry : actions_) {
            // A rebuild can start from a handler run by this very button's click, so the button is
            // deleted only once control is back in the event loop.
            if (entry.button != nullptr) entry.button->deleteLater();
        }
        actions_.clear();
        if (model_.Images() != nullptr) {
            bar_->setIconSize(QSize(model_.Images()->ImageWidth(), model_.Images()->ImageHeight()));
        }
        for (int index = 1; index <= model_.ButtonCount(); ++index) {
            ui::ToolbarButton& button = model_.Button(index);
            Entry entry;
            entry.style = button.Style();
            // The lambdas connected below keep this pointer, so the model's button must stay at
            // its address for as long as they can be called.
            ui::ToolbarButton* model = &button;
            switch (button.Style()) {
                case ui::ButtonStyle::Separator: entry.action = bar_->addSeparator(); break;
                case ui::ButtonStyle::Placeholder: {
                    auto* space = new QWidget(bar_);
                    // Qt widgets take no negative size, so a negative width counts as none.
                    space->setFixedWidth(std::max(0, PxX(button.Width())));
                    entry.action = bar_->addWidget(space);
                    break;
                }
                // A split button: its face sends clicked, which goes to the model as a button
                // click, and its arrow opens the menu.
                case ui::ButtonStyle::DropDown: {
                    auto* tool = new QToolButton(bar_);
                    tool->setPopupMode(QToolButton::MenuButtonPopup);
                    auto* menu = new QMenu(tool);
                    tool->setMenu(menu);
                    // The model's drop-down handler runs first and may change the entries. The
                    // menu is filled after it, so it opens with what the handler left.
                    QObject::connect(menu, &QMenu::aboutToShow, Context(), [this, model, menu] {
                        Guarded([&] { model_.UserDropDown(*model); });
                        FillMenu(*model, *menu);
                    });
                    QObject::connect(tool, &QToolButton::clicked, Context(), [this, model] {
                        if (!updating_) Guarded([&] { model_.UserClickButton(*model); });
                    });
                    FillMenu(button, *menu);
                    entry.button = tool;
                    entry.action = bar_->addWidget(tool);
                    break;
                }
                // The remaining styles need only an action. The toolbar makes a tool button for it
                // by itself, which Update finds again through widgetForAction.
                default: {
                    entry.action = bar_->addAction(QString());
                    QAction* action = entry.action;
                    // Qt flips a checkable action before it sends this signal, so the action may
                    // already disagree with the model, and Update sets it right. The index is
                    // checked afterwards because the handler may have removed buttons.
                    QObject::connect(action, &QAction::triggered, Context(), [this, model, index] {
                        if (updating_) return;
                        Guarded([&] { model_.UserClickButton(*model); });
                        // The model decides the pressed state of check and group buttons.
                        if (index <= static_cast<int>(actions_.size()) && index <= model_.ButtonCount()) Update(index);
                    });
                    break;
                }
            }
            // The entry must be in the list before Update runs, as Update looks it up by index.
            actions_.push_back(entry);
            Update(index);
        }
    }

    void FillMenu(ui::ToolbarButton& button, QMenu& menu) {
        menu.clear();
        ui::ToolbarButton* model = &button;
        for (int i = 1; i <= button.MenuCount(); ++i) {
            ui::ButtonMenu& entry = button.Menu(i);
            if (!entry.Visible()) continue;
            // An entry whose text is "-" is a separator line, as in a menu.
            if (entry.Text() == "-") {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(Q(entry.Text()));
            action->setEnabled(entry.Enabled());
            // The choice keeps a copy of the key, not a reference to the entry, and looks the
            // entry up when it is made. An entry that has gone by then is not found, and nothing
            // happens.
            const std::string key = entry.Key();
            QObject::connect(action, &QAction::triggered, Context(), [this, model, key] {
                if (ui::ButtonMenu* chosen = model->FindMenu(key)) Guarded([&] { model_.UserClickButtonMenu(*model, *chosen); });
            });
        }
    }

    // Carries one button's state from the model to its action or drop-down button without
    // replacing either. The index must be valid both in the model and in actions_, which Rebuild
    // ensures by adding the entry first and the other callers by testing both counts.
    void Update(int index) {
        Updating scope(updating_);
        const ui::ToolbarButton& button = model_.Button(index);
        Entry& entry = actions_[static_cast<std::size_t>(index - 1)];
        QAction* action = entry.action;
        action->setVisible(button.Visible());
        action->setEnabled(button.Enabled());
        // Separators and placeholders have neither caption nor picture; visibility and the enabled
        // state are all they take.
        if (button.Style() == ui::ButtonStyle::Separator || button.Style() == ui::ButtonStyle::Placeholder) return;
        const QIcon icon = IconOf(button);
        const QString text = Q(button.Caption());
        const QString tip = model_.ShowTips() ? Q(button.ToolTipText()) : QString();
        QToolButton* tool = entry.button != nullptr ? entry.button : qobject_cast<QToolButton*>(bar_->widgetForAction(action));
        if (entry.button != nullptr) {
            tool->setText(text);
            tool->setIcon(icon);
            tool->setToolTip(tip);
            tool->setEnabled(button.Enabled());
        } else {
            action->setText(text);
            action->setIcon(icon);
            // An action without a tip of its own offers its text as the tip. The blank keeps the
            // caption from showing there.
            action->setToolTip(tip.isEmpty() ? QString(" ") : tip);
            // No QActionGroup ties the group buttons together, so the bar itself does not make
            // them exclusive. Each one shows what its own value in the model says.
            action->setCheckable(button.Style() == ui::ButtonStyle::Check || button.Style() == ui::ButtonStyle::ButtonGroup);
            action->setChecked(button.Value() != 0);
        }
        if (tool != nullptr) {
            // No caption gives a picture alone, and a caption without a picture gives text alone.
            // With both, the caption goes below only if the model does not ask for it at the right
            // and the bar is high enough.
            Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
            if (icon.isNull() && !text.isEmpty()) style = Qt::ToolButtonTextOnly;
            else if (!text.isEmpty())
                style = model_.TextAlignment() == ui::ToolbarTextAlign::Right || !RoomUnderPictures() ? Qt::ToolButtonTextBesideIcon
                                                                                                     : Qt::ToolButtonTextUnderIcon;
            tool->setToolButtonStyle(style);
            tool->setAutoRaise(model_.Style() == ui::ToolbarStyle::Flat);
        }
    }

    ui::Toolbar& model_;
    QToolBar* bar_;
    std::vector<Entry> actions_;
};

// ---- Rebar ----

class RebarSurface final : public ResizeNotifying<QFrame> {
public:
    using ResizeNotifying::ResizeNotifying;
    std::vector<QRect> bands;  // where the bands lie, for their borders
    bool borders = true;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!borders) return;
        QPainter painter(this);
        for (const QRect& band : bands) {
            // An etched edge around each band and its gripper at the left.
            painter.setPen(palette().color(QPalette::Mid));
            // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's
            // size, so it is made a pixel smaller each way to stay inside its band.
            painter.drawRect(band.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::Light));
            // The gripper is a light line at 3 pixels and a dark one at 4, inside the kGripper
            // pixels that Arrange keeps free of the child.
            painter.drawLine(band.left() + 3, band.top() + 3, band.left() + 3, band.bottom() - 3);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(band.left() + 4, band.top() + 3, band.left() + 4, band.bottom() - 3);
        }
    }
};

// Arrange does all the work here: it splits the visible bands into rows, shares out each row's
// width, places the children, leaves the rectangles for the surface to paint and reports the
// resulting height to the model. A resize, a change of the model or a change of a child runs it
// again.
class RebarBinding final : public ControlBinding {
public:
    RebarBinding(FormWindow& window, ui::Rebar& model) : ControlBinding(window, model), model_(model) {
        surface_ = new RebarSurface(window.HostFor(model));
        surface_->resized = [this] { Arrange(); };
        SetWidget(surface_);
    }

    void SyncAll() override {
        SyncCommon();
        Arrange();
    }

    void Changed(ui::Property property, int item) override {
        // The shared part handles a geometry change, yet the bands depend on the bar's width and
        // must be laid out again, so this one property goes on.
        if (ChangedCommon(property, item) && property != ui::Property::Geometry) return;
        Arrange();
    }

    // True for a child that a band holds, since Arrange decides its place. Hidden bands count too,
    // although Arrange leaves their children where they are.
    bool PlacesChild(const ui::Control& child) const override {
        for (int i = 1; i <= model_.BandCount(); ++i) {
            if (model_.Band(i).child == &child) return true;
        }
        return false;
    }

    void ChildChanged(const ui::Control&) override {
        // Arrange moves the children itself, and a notice of such a move must not start another
        // arrangement inside the first.
        if (!arranging_) Arrange();
    }

private:
    static constexpr int kGripper = 9;  // pixels left of each band's child
    static constexpr int kSpacing = 2;

    void Arrange() {
        if (arranging_) return;
        arranging_ = true;
        const int width = surface_->width();
        std::vector<std::vector<int>> rows;
        for (int i = 1; i <= model_.BandCount(); ++i) {
            const ui::RebarBand& band = model_.Band(i);
            if (!band.visible) continue;
            // Bands 1, 2 and 3 with newRow set on 3 give the rows {1, 2} and {3}. The first
            // visible band opens a row whether it asks or not, and a hidden band is passed over
            // together with its newRow.
            if (rows.empty() || band.newRow) rows.emplace_back();
            rows.back().push_back(i);
        }
        surface_->bands.clear();
        int y = 0;
        for (const std::vector<int>& row : rows) {
            int height = 0;
            for (int i : row) {
                const ui::RebarBand& band = model_.Band(i);
                // The row is as high as its most demanding band, by the band's least height or its
                // child's height in the model. Children in the row are then given that common
                // height.
                int h = PxY(band.minHeight);
                if (band.child != nullptr) h = std::max(h, PxY(band.child->Height()));
                height = std::max(height, h);
            }
            // A band is as wide as it asks, or as its child needs (not the child's width, which
            // the arrangement itself sets). The first band of a row that asks for no width takes
            // what the row has left, so a toolbar stretches up to the fixed bands after it; without
            // one, the last band of the row takes the rest.
            std::vector<int> widths;
            int asked = 0;
            int flexible = -1;
            for (std::size_t n = 0; n < row.size(); ++n) {
                const ui::RebarBand& band = model_.Band(row[n]);
                int w = PxX(band.width);
                if (w <= 0 && flexible < 0 && band.child != nullptr) flexible = static_cast<int>(n);
                if (w <= 0 && band.child != nullptr) {
                    ControlBinding* binding = Window().BindingOf(*band.child);
                    if (binding != nullptr && binding->Widget() != nullptr) w = binding->Widget()->sizeHint().width() + kGripper + 4;
                }
                w = std::max(w, PxX(band.minWidth));
                widths.push_back(w);
                asked += w;
            }
            // In a bar 800 pixels wide, a toolbar band without a width whose child hints at 200
            // counts 200 + 9 + 4 = 213. With a fixed band of 300 after it, 513 are asked, and the
            // toolbar gets the other 287, making 500. If more is asked than there is, nothing
            // shrinks and the row runs past the right edge.
            if (flexible >= 0 && width > asked) widths[static_cast<std::size_t>(flexible)] += width - asked;
            int x = 0;
            for (std::size_t n = 0; n < row.size(); ++n) {
                const ui::RebarBand& band = model_.Band(row[n]);
                const bool last = n + 1 == row.size();
                int w = widths[n];
                // This matters when no band is flexible: bands of 200 and 300 in a width of 800
                // end as 200 and 600. After a flexible band has taken the rest, it changes
                // nothing.
                if (last) w = std::max(w, width - x);
                const QRect rect(x, y, w, height + 2 * kSpacing);
                surface_->bands.push_back(rect);
                if (band.child != nullptr) {
                    const QRect inside(x + kGripper, y + kSpacing, std::max(0, w - kGripper - 2), height);
                    if (ControlBinding* binding = Window().BindingOf(*band.child); binding != nullptr && binding->Widget() != nullptr) {
                        binding->Widget()->setGeometry(inside);
                    }
                    // The widget was placed directly in pixels, so the model is told its new place
                    // here, in twips.
                    Guarded([&] { band.child->UserMoved(TwipsRect(inside)); });
                }
                x += w;
            }
            y += height + 2 * kSpacing;
        }
        surface_->borders = model_.BandBorders();
        surface_->update();
        // Cleared before the height is reported, because placing the bar resizes the surface, and
        // the resize must be able to arrange the bands again.
        arranging_ = false;
        // Reported only when both the twips and the pixels differ, so rounding between the units
        // alone does not count as a change. Once the surface has the new height, the next pass
        // finds y equal to it and stops there.
        if (TwipsY(y) != model_.Height() && y != surface_->height()) {
            // The model's handlers can destroy this binding, so nothing of it may be touched
            // afterwards unless the token is still alive.
            const std::weak_ptr<char> alive = AliveToken();
            Guarded([&] { model_.UserHeightChanged(TwipsY(y)); });
            // The model takes the height without a notice back: the widget follows it here.
            if (!alive.expired()) Window().Place(model_);
        }
    }

    ui::Rebar& model_;
    RebarSurface* surface_;
    bool arranging_ = false;
};

// ---- StatusBar ----

using StatusSurface = ResizeNotifying<QFrame>;

// There is one label per panel, hidden panels included, so labels_[i] belongs to Panel(i + 1), and
// one more label for the simple style. ApplyTexts fills the labels, Arrange gives them their
// widths, and both end in FitTexts, which adapts each text to the width its label has by then.
class StatusBarBinding final : public ControlBinding {
public:
    StatusBarBinding(FormWindow& window, ui::StatusBar& model) : ControlBinding(window, model), model_(model) {
        surface_ = new StatusSurface(window.HostFor(model));
        surface_->resized = [this] { Arrange(); };
        simple_ = new QLabel(surface_);
        simple_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Each tick writes the texts again but leaves the widths alone. The clock shows minutes,
        // so ticking every second keeps it at most about a second late.
        QObject::connect(&clock_, &QTimer::timeout, Context(), [this] { ApplyTexts(); });
        SetWidget(surface_);
    }

    void SyncAll() override {
        SyncCommon();
        Rebuild();
    }

    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) return;
        // Labels can be kept only while there is exactly one for each panel; otherwise the
        // numbering would be off, and Rebuild makes them anew.
        if (property == ui::Property::ItemChanged && item >= 1 && item <= static_cast<int>(labels_.size()) &&
            static_cast<int>(labels_.size()) == model_.PanelCount()) {
            ApplyTexts();
            Arrange();
            // A handler's progress texts are seen while it works on.
            if (Widget() != nullptr) PaintWhileWorking(*Widget());
            return;
        }
        Rebuild();
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
            // Clicked and DoubleClicked are given no position, so the panel under the press is
            // remembered for them. The event may arrive at a label and not at the surface, hence
            // the way through global coordinates.
            pressed_ = PanelAt(surface_->mapFromGlobal(event.globalPosition().toPoint()));
        }
        return ControlBinding::Mouse(event, receiver);
    }

protected:
    void Clicked() override {
        // A click beside the panels, or on a bar in simple style, has no panel and fires the bar's
        // own Click.
        if (ui::StatusPanel* panel = Pressed()) {
            model_.UserClickPanel(*panel);
        } else {
            model_.Click.Fire();
        }
    }

    // The press and release before it were the click.
    void DoubleClicked() override { model_.UserDblClickPanelAfterClick(Pressed()); }

private:
    // The number is checked against the present count, since panels may have gone between the
    // press and the click. Null means no panel.
    ui::StatusPanel* Pressed() const {
        return pressed_ >= 1 && pressed_ <= model_.PanelCount() ? &model_.Panel(pressed_) : nullptr;
    }

    int PanelAt(const QPoint& at) const {
        if (model_.Style() == ui::StatusBarStyle::Simple) return 0;
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            // A hidden panel's label is not moved by Arrange and may keep an old rectangle lying
            // over a visible panel, so visibility must be tested as well.
            if (labels_[i]->isVisible() && labels_[i]->geometry().contains(at)) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    void Rebuild() {
        // Hidden at once: a label is deleted only when the event loop it was left in turns again,
        // and until then it would show beside its successor.
        for (QLabel* label : labels_) {
            label->hide();
            label->deleteLater();
        }
        labels_.clear();
        bool clock = false;
        for (int i = 1; i <= model_.PanelCount(); ++i) {
            auto* label = new QLabel(surface_);
            label->setTextFormat(Qt::PlainText);
            label->setContentsMargins(3, 0, 3, 0);
            label->show();
            labels_.push_back(label);
            const ui::PanelStyle style = model_.Panel(i).Style();
            clock = clock || style == ui::PanelStyle::Time || style == ui::PanelStyle::Date;
        }
        // The timer runs only when some panel shows the time or the date, and a rebuild without
        // one stops it.
        if (clock) {
            clock_.start(1000);
        } else {
            clock_.stop();
        }
        // The texts and frames come first; Arrange then sizes the labels and fits the texts once
        // more to their final widths.
        ApplyTexts();
        Arrange();
    }

    QString PanelText(const ui::StatusPanel& panel) const {
        switch (panel.Style()) {
            case ui::PanelStyle::Caps: return QStringLiteral("CAPS");
            case ui::PanelStyle::Num: return QStringLiteral("NUM");
            case ui::PanelStyle::Ins: return QStringLiteral("INS");
            case ui::PanelStyle::Scroll: return QStringLiteral("SCRL");
            case ui::PanelStyle::Time: return QTime::currentTime().toString(QStringLiteral("H:mm"));
            case ui::PanelStyle::Date: return QDate::currentDate().toString(QStringLiteral("yyyy-M-d"));
            case ui::PanelStyle::Text: break;
        }
        return Q(panel.Text());
    }

    void ApplyTexts() {
        simple_->setText(Q(model_.SimpleText()));
        for (std::size_t i = 0; i < labels_.size() && static_cast<int>(i) < model_.PanelCount(); ++i) {
            const ui::StatusPanel& panel = model_.Panel(static_cast<int>(i) + 1);
            QLabel* label = labels_[i];
            // This puts the whole text back in place of one that FitTexts may have cut, and
            // FitTexts below cuts it again if it still has to.
            label->setText(PanelText(panel));
            label->setEnabled(panel.Enabled());
            label->setAlignment(ToQtAlignment(panel.Alignment()) | Qt::AlignVCenter);
            switch (panel.Bevel()) {
                case ui::PanelBevel::None: label->setFrameStyle(QFrame::NoFrame); break;
                case ui::PanelBevel::Inset: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
                case ui::PanelBevel::Raised: label->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
            }
            const QPixmap picture = LoadPicture(panel.GetPicture());
            // A QLabel holds either a text or a picture, so the picture must be set last and
            // replaces the text. The test reads the panel's own text: a time panel with a picture
            // and no text of its own shows the picture.
            if (!picture.isNull() && panel.Text().empty()) label->setPixmap(picture);
        }
        FitTexts();
    }

    void Arrange() {
        const QRect area = surface_->rect().adjusted(0, 2, 0, 0);
        const bool simple = model_.Style() == ui::StatusBarStyle::Simple;
        simple_->setVisible(simple);
        simple_->setGeometry(area);
        std::vector<int> widths(labels_.size(), 0);
        int used = 0;
        int springs = 0;
        for (std::size_t i = 0; i < labels_.size() && static_cast<int>(i) < model_.PanelCount(); ++i) {
            const ui::StatusPanel& panel = model_.Panel(static_cast<int>(i) + 1);
            if (!panel.Visible()) continue;
            int w = PxX(panel.Width());
            if (panel.AutoSize() == ui::PanelAutoSize::Contents) {
                // A text 80 pixels wide gives a panel of 92. The allowance must cover what
                // FitTexts takes off the label's width, or a panel sized to its text would still
                // have it shrunk.
                w = surface_->fontMetrics().horizontalAdvance(PanelText(panel)) + kTextFrame;  // at the bar's own size
            }
            if (panel.AutoSize() == ui::PanelAutoSize::Spring) {
                w = 0;
                ++springs;
            }
            // A spring starts from its least width and gets its share of the spare room at the
            // end. A panel without automatic sizing keeps its set width, and its least width is
            // ignored.
            w = std::max(w, panel.AutoSize() == ui::PanelAutoSize::None ? 0 : PxX(panel.MinWidth()));
            widths[i] = w;
            used += w + 2;
        }
        // A panel too narrow for its text at the least size that reads takes what it lacks from
        // the room the bar has left (a new budget's hint in its 100 pixels).
        int spare = std::max(0, area.width() - used);
        QFont least = surface_->font();
        least.setPointSizeF(ui::kLeastScreenTextSize);
        // Panels are served from the left until the spare room is used up. Springs are passed
        // over, as they share whatever is left.
        for (std::size_t i = 0; i < labels_.size() && static_cast<int>(i) < model_.PanelCount() && spare > 0; ++i) {
            const ui::StatusPanel& panel = model_.Panel(static_cast<int>(i) + 1);
            if (!panel.Visible() || panel.AutoSize() == ui::PanelAutoSize::Spring) continue;
            // A panel 100 pixels wide whose text needs 130 at the least size lacks 130 + 12 - 100
            // = 42 pixels.
            const int lacking = QFontMetrics(least).horizontalAdvance(PanelText(panel)) + kTextFrame - widths[i];
            if (lacking <= 0) continue;
            const int taken = std::min(lacking, spare);
            widths[i] += taken;
            spare -= taken;
        }
        int x = area.left();
        for (std::size_t i = 0; i < labels_.size() && static_cast<int>(i) < model_.PanelCount(); ++i) {
            const ui::StatusPanel& panel = model_.Panel(static_cast<int>(i) + 1);
            QLabel* label = labels_[i];
            label->setVisible(!simple && panel.Visible());
            if (!panel.Visible()) continue;
            int w = widths[i];
            // In 600 pixels, panels of 100 and 92 and one spring of at least 50 use 248 with their
            // gaps, so the spring gets 50 + 352 = 402. Two springs would share the spare room by
            // whole division, which can leave a pixel over at the right.
            if (panel.AutoSize() == ui::PanelAutoSize::Spring && springs > 0) w += spare / springs;
            label->setGeometry(x, area.top(), w, area.height());
            x += w + 2;
        }
        FitTexts();
    }

    // A panel's text wider than its panel is drawn smaller, down to the least size that reads, as
    // a grid's heads are: cut short, a hint reads "选定第一栏，再添…" and tells nothing. One that
    // does not fit even so is cut with "…" and shows whole as its tip, above the panel's own.
    void FitTexts() {
        // Fitting starts from the bar's font and not from the label's present one, so a text
        // shrunk earlier grows back when it becomes shorter or its panel wider.
        const QFont own = surface_->font();
        for (std::size_t i = 0; i < labels_.size() && static_cast<int>(i) < model_.PanelCount(); ++i) {
            const ui::StatusPanel& panel = model_.Panel(static_cast<int>(i) + 1);
            QLabel* label = labels_[i];
            const QString text = PanelText(panel);
            const int room = label->contentsRect().width() - 2 * label->margin() - 2;
            // A label without room yet, as before its first arrangement, keeps the full size and
            // is not cut.
            const QFont fitted = room <= 0 ? own : FontAtShrunkSize(own, [&](const QFont& candidate) {
                return QFontMetrics(candidate).horizontalAdvance(text) <= room;
            }, ui::kLeastScreenTextSize);
            if (label->font() != fitted) label->setFont(fitted);
            const bool cut = room > 0 && QFontMetrics(fitted).horizontalAdvance(text) > room;
            const QString shown = cut ? QFontMetrics(fitted).elidedText(text, Qt::ElideRight, room) : text;
            // A label that shows a picture is left alone here, because setting a text would remove
            // the picture.
            if (label->pixmap().isNull() && label->text() != shown) label->setText(shown);
            const QString tip = model_.ShowTips() ? Q(panel.ToolTipText()) : QString();
            const QString wanted = !cut ? tip : tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
            if (label->toolTip() != wanted) label->setToolTip(wanted);
        }
    }

    // What a panel's frame and margins take of its width besides its text.
    static constexpr int kTextFrame = 12;

    ui::StatusBar& model_;
    StatusSurface* surface_;
    QLabel* simple_;
    std::vector<QLabel*> labels_;
    QTimer clock_;
    // Counted from 1 like the model's panels; 0 means the last press met none.
    int pressed_ = 0;
};

}  // namespace

// The binding classes are local to this file, so these three functions are the only way to make
// one from outside, and the caller owns the result through the base class.
std::unique_ptr<ControlBinding> MakeToolbarBinding(FormWindow& window, ui::Toolbar& model) {
    return std::make_unique<ToolbarBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeRebarBinding(FormWindow& window, ui::Rebar& model) {
    return std::make_unique<RebarBinding>(window, model);
}

// The new binding has no panel labels yet; they come with the first Rebuild, from SyncAll or from
// a change that needs one.
std::unique_ptr<ControlBinding> MakeStatusBarBinding(FormWindow& window, ui::StatusBar& model) {
    return std::make_unique<StatusBarBinding>(window, model);
}

}  // namespace qtui
