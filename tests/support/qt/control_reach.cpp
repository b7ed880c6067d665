/*
 * Looks over a shown window for controls the user cannot fully read or reach and describes each
 * finding in a set of sentences. LookAtReach runs three passes: texts cut off in text and combo
 * boxes, click areas and label texts covered by other controls, and frame borders or captions that
 * collide with controls. Each pass collects the visible controls afresh through ShownControls,
 * then measures widgets, probes the window with childAt or renders a frame into an image. The
 * offences set is only added to, so a caller can gather several windows or states in one set.
 */
#include "support/qt/control_reach.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "support/qt/caption_fit.h"
#include "support/qt/whole_window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace qftest {

namespace {

// Both pointers are borrowed from the window and hold only as long as its form and widgets do.
struct ShownControl {
    const ui::Control* control;
    QWidget* widget;
};

// isVisible is also false when a parent is hidden, so controls inside a hidden container are left
// out, and a window not yet shown yields an empty list.
std::vector<ShownControl> ShownControls(qtui::FormWindow& window) {
    std::vector<ShownControl> shown;
    ui::Form* form = window.Form();
    if (form == nullptr) return shown;
    for (ui::Component* component : form->Components()) {
        auto* control = dynamic_cast<ui::Control*>(component);
        qtui::ControlBinding* binding = control != nullptr ? window.BindingOf(*control) : nullptr;
        QWidget* widget = binding != nullptr ? binding->Widget() : nullptr;
        if (widget != nullptr && widget->isVisible() && widget->width() > 0 && widget->height() > 0)
            shown.push_back({control, widget});
    }
    return shown;
}

// where is joined straight to the form's name, so it must bring its own separator. Command20 with
// index 2 on frmdetz reads "frmdetz Command20(2)" when where is empty; a negative index adds
// nothing.
std::string Who(const qtui::FormWindow& window, const std::string& where, const ui::Control& control) {
    std::string name = control.Name();
    if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
    return window.Form()->Name() + where + " " + name;
}

std::string Place(const QRect& rect) {
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << "×" << rect.height() << " px";
    return out.str();
}

// ---- shown texts ----

void LookAtShownText(const std::string& who, QWidget* widget, std::set<std::string>& offences) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    // An editable combo box is measured through its inner line edit. One that is not editable has
    // none and falls to the style's measurement below.
    QLineEdit* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
    QString text;
    bool cutAtEnd = false;
    if (line != nullptr) {
        // Other echo modes do not show the text itself, so there is nothing to compare.
        if (line->echoMode() != QLineEdit::Normal) return;
        text = line->text();
        if (text.isEmpty()) return;
        // The characters under the first and the last pixel of the text's room, as the line
        // edit itself finds them.
        const int edge = line->hasFrame() ? 3 : 1;
        const int middle = line->height() / 2;
        const int first = line->cursorPositionAt(QPoint(edge, middle));
        const int last = line->cursorPositionAt(QPoint(line->width() - 1 - edge, middle));
        // A position above 0 at the left edge means the line is scrolled: 3 there is reported as
        // shown from character 4 on. No tool tip excuses a hidden start.
        if (first > 0) {
            offences.insert(who + " shows \"" + text.toStdString() + "\" from its character " + std::to_string(first + 1) +
                            " on (its start is cut off)");
        }
        // When the whole text fits, the right edge gives the position after the last character,
        // which equals the size.
        cutAtEnd = last < text.size();
    } else if (combo != nullptr) {
        text = combo->currentText();
        if (text.isEmpty()) return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = text;
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Two pixels of the field are held back: in a field 100 wide, a text of 98 fits and one of
        // 99 is cut.
        cutAtEnd = QFontMetrics(combo->font()).horizontalAdvance(text) > room.width() - 2;
    } else {
        return;
    }
    // A cut end is accepted as long as the tool tip lets the user read the whole text.
    if (cutAtEnd && !widget->toolTip().contains(text)) {
        offences.insert(who + " cuts \"" + text.toStdString() + "\" at its end, and its tool tip \"" +
                        widget->toolTip().toStdString() + "\" does not hold it whole");
    }
}

// ---- click areas ----

bool TakesClicks(ui::ComponentKind kind) {
    switch (kind) {
        case ui::ComponentKind::CommandButton:
        case ui::ComponentKind::CheckBox:
        case ui::ComponentKind::OptionButton:
        case ui::ComponentKind::TextBox:
        case ui::ComponentKind::ComboBox:
        case ui::ComponentKind::ListBox:
        case ui::ComponentKind::FileListBox:
        case ui::ComponentKind::Grid:
        case ui::ComponentKind::TreeView:
        case ui::ComponentKind::UpDown:
        case ui::ComponentKind::TabControl: return true;
        default: return false;
    }
}

// Where a click on the control reaches it, in its own pixels: a check box's or option's box and
// caption, a tabbed panel's rows of tabs, all of any other.
QRect ClickArea(const ShownControl& shown) {
    QWidget* widget = shown.widget;
    if (shown.control->Kind() == ui::ComponentKind::TabControl) {
        // Only a direct child is taken, so that a tabbed panel nested in this one does not lend
        // its rows. Without visible rows the area is empty and LookAtClickArea skips the control.
        auto* rows = widget->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
        return rows != nullptr && rows->isVisible() ? rows->geometry() : QRect();
    }
    if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
        auto* button = static_cast<QAbstractButton*>(widget);
        const int right = button->text().trimmed().isEmpty() ? 16 : ButtonText(*button).ink.right() + 1;
        // The area ends with the caption's ink but is at least 16 pixels wide and never wider than
        // the control. A box 200 wide whose ink ends at pixel 93 gives an area 94 wide, so a label
        // lying over the empty rest is no offence.
        return QRect(0, 0, std::min(button->width(), std::max(16, right)), button->height());
    }
    return widget->rect();
}

// The two kinds that count as covers in LookAtClickArea; LookAtLabelText and its overlap test
// leave the same two out.
bool LabelOrFrame(ui::ComponentKind kind) { return kind == ui::ComponentKind::Label || kind == ui::ComponentKind::Frame; }

void LookAtClickArea(qtui::FormWindow& window, const std::string& who, const ShownControl& shown,
                     std::set<std::string>& offences) {
    const QRect area = ClickArea(shown);
    if (area.isEmpty()) return;
    // Points every few pixels, at most 40 across and 20 down.
    const int stepX = std::max(2, area.width() / 40);
    // An area 400 by 100 is probed every 10 pixels across and every 5 down.
    const int stepY = std::max(2, area.height() / 20);
    std::map<qtui::ControlBinding*, int> covered;
    int points = 0;
    // The outermost pixels are not probed, so a neighbour sharing just an edge pixel does not
    // count as a cover. An area less than three pixels high or wide gives no points.
    for (int y = area.top() + 1; y < area.bottom(); y += stepY) {
        for (int x = area.left() + 1; x < area.right(); x += stepX) {
            ++points;
            // childAt expects the window's own coordinates, hence the way through global ones. It
            // returns the topmost visible child at the point.
            QWidget* top = window.childAt(window.mapFromGlobal(shown.widget->mapToGlobal(QPoint(x, y))));
            // Inner parts of the control, such as a combo box's line edit, belong to it and cover
            // nothing.
            if (top == nullptr || top == shown.widget || shown.widget->isAncestorOf(top)) continue;
            qtui::ControlBinding* binding = qtui::BindingOfWidget(top);
            if (binding == nullptr || !LabelOrFrame(binding->Model().Kind())) continue;
            ++covered[binding];
        }
    }
    for (const auto& [binding, count] : covered) {
        // Only labels and frames enter the map, and both are controls, so the cast holds.
        const auto& cover = static_cast<const ui::Control&>(binding->Model());
        offences.insert(who + " at " + Place(shown.widget->geometry()) + ": " + std::to_string(count) + " of " +
                        std::to_string(points) + " points of its click area lie under " +
                        (cover.Kind() == ui::ComponentKind::Label ? "the label " : "the frame ") + cover.Name() +
                        " at " + Place(binding->Widget()->geometry()));
    }
}

// A label's text that a control lies over: labels lie beneath the controls of their container, so
// a text is read only where no other control stands on it (a frame or label over it hides nothing).
void LookAtLabelText(qtui::FormWindow& window, const std::string& who, const ShownControl& shown,
                     std::set<std::string>& offences) {
    auto* label = qobject_cast<QLabel*>(shown.widget);
    if (label == nullptr || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return;
    // Ink outside the label's rectangle is not drawn, so the probe point is the middle of what can
    // show.
    const QRect ink = LabelText(*label).ink.intersected(label->rect());
    if (ink.isEmpty()) return;
    QWidget* top = window.childAt(window.mapFromGlobal(label->mapToGlobal(ink.center())));
    if (top == nullptr || top == label) return;
    qtui::ControlBinding* binding = qtui::BindingOfWidget(top);
    if (binding == nullptr || LabelOrFrame(binding->Model().Kind())) return;
    // Moved by the label's position, the place is given in its parent's pixels, like the geometry
    // in the click area messages.
    offences.insert(who + " \"" + label->text().toStdString() + "\": its text at " + Place(ink.translated(label->pos())) +
                    " lies under " + binding->Model().Name());
}

// ---- frame titles ----

bool Differs(QRgb a, QRgb b) {
    // A channel has to differ by more than 12: against 240, 228 still counts as the same colour
    // and 227 as another.
    constexpr int kShade = 12;
    return std::abs(qRed(a) - qRed(b)) > kShade || std::abs(qGreen(a) - qGreen(b)) > kShade ||
           std::abs(qBlue(a) - qBlue(b)) > kShade;
}

// What the frame itself draws at its top, children left out: the first row of its top border
// (-1 when it draws none) and the ink of its caption.
struct TitleBand {
    int line = -1;
    QRect ink;
};

// Finds the border and caption by looking at pixels, so it follows whatever the style draws. The
// border row is searched right of the caption first, and the ink is then collected around that
// row.
TitleBand TitleBandOf(QGroupBox& box) {
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(box.palette().color(QPalette::Window));
    // Leaving DrawChildren out of the flags keeps the controls inside the frame from being taken
    // for its border or caption.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Sampled near the bottom middle, above the lower border, as the plain background the other
    // pixels are compared with.
    const QRgb back = image.pixel(box.width() / 2, std::max(0, box.height() - 6));
    const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(WithoutMnemonics(box.title()));
    const int titleEnd = box.title().isEmpty() ? 8 : std::min(box.width() - 9, 16 + titleWidth);
    // A frame 200 wide with a 60 pixel title has its title end at 76 and is searched for a line
    // from 77 up to 192. A caption that fills the width leaves nothing to its right, so the search
    // then starts at 8.
    const int lineFrom = titleEnd + 1 < box.width() - 8 ? titleEnd + 1 : 8;
    const int lineTo = box.width() - 8;
    auto lineRow = [&](int y) {
        // A frame of 16 pixels or less has no span to search and so reports no line.
        if (lineTo <= lineFrom) return false;
        int marked = 0;
        for (int x = lineFrom; x < lineTo; ++x) marked += Differs(image.pixel(x, y), back) ? 1 : 0;
        // Nine tenths of the span must stand out: 104 of 115 pixels make a line, 103 do not.
        return marked * 10 >= (lineTo - lineFrom) * 9;
    };
    TitleBand band;
    // Only the upper half is searched, or the bottom border could pass for the top one.
    const int half = box.height() / 2;
    for (int y = 0; y < half && band.line < 0; ++y)
        if (lineRow(y)) band.line = y;
    if (box.title().isEmpty()) return band;
    // Caption ink is looked for down to one font height and 4 pixels below the border row, or
    // below row 0 when no line was found.
    const int inkBottom = std::min(box.height(), std::max(band.line, 0) + QFontMetrics(box.font()).height() + 4);
    for (int y = 0; y < inkBottom; ++y) {
        // Rows the border fills are left out, or the line beside the caption would widen its ink.
        if (lineRow(y)) continue;
        for (int x = 4; x <= titleEnd; ++x)
            if (Differs(image.pixel(x, y), back)) band.ink |= QRect(x, y, 1, 1);
    }
    return band;
}

// Controls set on a frame's border by design: the small picture button "显示全部人工材料" of
// 定额调整's frame "定额数量", on the frame's top edge right of its caption.
constexpr StackedByDesign kOnTheBorder[] = {{"frmdetz", "Frame7", "Command20"}};

bool OnTheBorderByDesign(const ui::Control& frame, const ui::Control& control) {
    for (const StackedByDesign& entry : kOnTheBorder)
        if (frame.OwnerForm().Name() == entry.form && frame.Name() == entry.first && control.Name() == entry.second)
            return true;
    return false;
}

// Whether a lies in front of b, both of one parent.
bool InFront(const QWidget* a, const QWidget* b) {
    // Qt paints siblings in the order of their parent's child list, so the later one lies on top.
    const QObjectList& order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// Checks one frame against the controls inside it and against siblings lying in front of it and
// wholly within its bounds. All rectangles are brought into the frame's own pixels, in which
// TitleBandOf measures.
void LookAtFrameTitle(const std::string& who, const ShownControl& frame, const std::vector<ShownControl>& shown,
                      std::set<std::string>& offences) {
    auto* box = qobject_cast<QGroupBox*>(frame.widget);
    if (box == nullptr) return;
    const TitleBand band = TitleBandOf(*box);
    if (band.line < 0 && band.ink.isNull()) return;
    for (const ShownControl& other : shown) {
        if (OnTheBorderByDesign(*frame.control, *other.control)) continue;
        QRect rect;
        if (other.widget->parentWidget() == box) {
            rect = other.widget->geometry();
        } else if (other.widget->parentWidget() == box->parentWidget() && other.widget != box &&
                   InFront(other.widget, box) && box->geometry().contains(other.widget->geometry())) {
            // With the frame at 100,50, a sibling at 110,52 lies at 10,2 in the frame.
            rect = other.widget->geometry().translated(-box->pos());
        } else {
            continue;
        }
        // What of a label the user sees is its text.
        if (auto* label = qobject_cast<QLabel*>(other.widget); label != nullptr && !label->text().trimmed().isEmpty())
            rect = LabelText(*label).ink.intersected(label->rect()).translated(rect.topLeft());
        const std::string name = other.control->Name() + " at " + Place(rect) + " in the frame";
        // With the line at 7, a control starting at 6 passes as rounding and one starting at 5 is
        // reported: "runs through" when it reaches below the line, "runs under" when it ends on or
        // above it.
        if (band.line >= 0 && rect.top() < band.line - kRounding) {
            offences.insert(who + ": its border line at " + std::to_string(band.line) + " px " +
                            (rect.bottom() > band.line ? "runs through " : "runs under ") + name);
            // A control reported for the line is not reported again for the caption.
            continue;
        }
        // The overlap must exceed one pixel both ways, so rectangles that only share an edge row
        // or column pass.
        const QRect shared = band.ink.intersected(rect);
        if (shared.width() > kRounding && shared.height() > kRounding) {
            offences.insert(who + ": its caption \"" + box->title().toStdString() + "\" at " + Place(band.ink) + " lies on " +
                            name);
        }
    }
}

}  // namespace

void LookAtShownTexts(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences) {
    for (const ShownControl& shown : ShownControls(window)) {
        const ui::ComponentKind kind = shown.control->Kind();
        // The kind is checked here because LookAtShownText goes by widget type, and other kinds
        // might also be built on a line edit.
        if (kind == ui::ComponentKind::ComboBox || kind == ui::ComponentKind::TextBox)
            LookAtShownText(Who(window, where, *shown.control), shown.widget, offences);
    }
}

void LookAtClickAreas(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences) {
    // Labels take no clicks themselves, so a control goes through at most one of the two checks.
    for (const ShownControl& shown : ShownControls(window)) {
        if (TakesClicks(shown.control->Kind())) LookAtClickArea(window, Who(window, where, *shown.control), shown, offences);
        if (shown.control->Kind() == ui::ComponentKind::Label)
            LookAtLabelText(window, Who(window, where, *shown.control), shown, offences);
    }
}

void LookAtFrameTitles(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences) {
    // Collected once, as each frame is compared with the whole list.
    const std::vector<ShownControl> shown = ShownControls(window);
    for (const ShownControl& frame : shown)
        if (frame.control->Kind() == ui::ComponentKind::Frame)
            LookAtFrameTitle(Who(window, where, *frame.control), frame, shown, offences);
}

void LookAtReach(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences) {
    // Without a form there are no controls to look at, and Who would have no name to read.
    if (window.Form() == nullptr) return;
    LookAtShownTexts(window, where, offences);
    LookAtClickAreas(window, where, offences);
    LookAtFrameTitles(window, where, offences);
}

}  // namespace qftest
