#include "support/qt/whole_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "support/qt/desktop_session.h"
#include "support/qt/caption_fit.h"
#include "support/qt/control_reach.h"
#include "support/qt/whole_window_reading.h"
#include "ui/control.h"
#include "ui/form.h"

namespace qftest {

namespace {

// Controls that share a place by design: the main window's two task-pane grips look alike and both
// toggle the pane. The 费用 and 说明 boxes of frmsuom, and the 标段 list and the text boxes of
// frmbjjd, take turns in one place (the caller shows the one it needs). The rebar of qfroad's main
// window is as tall as its two tool bars (54 px) and lies on the top 3 px of the sheet, whose top
// the layout keeps at its design place.
constexpr StackedByDesign kStacked[] = {{"frmzhuct", "Command1", "Command2"},
                                        {"frmsuom", "Text1", "Text2"},
                                        {"frmbjjd", "Combo2", "Text1"},
                                        {"frmzhuct", "CoolBar1", "VSFlexGrid1"}};

// Controls left reaching beyond their container: the module picker's line under 添模块 (frmxmtj
// Label2) shows the chosen module's number, name and unit after the rate box, wider than the tab's
// frame for a long name.
constexpr StackedByDesign kBeyondTheirContainer[] = {{"frmxmtj", "Label2", ""}};

bool BeyondByDesign(const ui::Form& form, const ui::Control& control) {
    for (const StackedByDesign& entry : kBeyondTheirContainer)
        if (form.Name() == entry.form && control.Name() == entry.first) return true;
    return false;
}

bool Stacked(const ui::Form& form, const ui::Control& a, const ui::Control& b) {
    for (const StackedByDesign& pair : kStacked) {
        if (form.Name() != pair.form) continue;
        if ((a.Name() == pair.first && b.Name() == pair.second) || (a.Name() == pair.second && b.Name() == pair.first))
            return true;
    }
    return false;
}

std::string Name(const ui::Component& component) {
    std::string name = component.Name();
    if (component.Index() >= 0) name += "(" + std::to_string(component.Index()) + ")";
    return name;
}

std::string Rect(const QRect& rect) {
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << "×" << rect.height() << " px";
    return out.str();
}

bool Inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() - kRounding && inner.top() >= outer.top() - kRounding &&
           inner.right() <= outer.right() + kRounding && inner.bottom() <= outer.bottom() + kRounding;
}

void LookAtCaption(const std::string& who, QWidget* widget, std::set<std::string>& offences) {
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        const QString text = frame->title();
        const int width = frame->fontMetrics().horizontalAdvance(WithoutMnemonics(text));
        if (text.trimmed().isEmpty() || Inside(QRect(8, 0, width, 1), frame->rect())) return;
        offences.insert(who + " \"" + text.toStdString() + "\": text " + Rect(QRect(8, 0, width, 1)) +
                        " wider than its room " + Rect(frame->rect()));
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // Every entry of the drop-down list, in the list as it opens: at least as wide as the box.
        const QFontMetrics metrics(box->view()->font());
        const int room = std::max(box->width(), box->view()->minimumWidth()) - 8 -
                         (box->count() > box->maxVisibleItems() ? box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
        for (int i = 0; i < box->count(); ++i) {
            const int width = metrics.horizontalAdvance(box->itemText(i));
            if (width <= room) continue;
            offences.insert(who + " entry \"" + box->itemText(i).toStdString() + "\": " + std::to_string(width) +
                            " px wide in a list " + std::to_string(room) + " px wide");
        }
        return;
    }
    const std::optional<CaptionMisfit> misfit = CaptionMisfitOf(widget);
    if (!misfit) return;
    offences.insert(who + " \"" + misfit->text.toStdString() + "\": text " + Rect(misfit->drawn.ink) +
                    (misfit->wide ? " wider" : "") + (misfit->wide && misfit->tall ? " and" : "") +
                    (misfit->tall ? " taller" : "") + " than its room " + Rect(misfit->drawn.room));
}

// Whether a lies on b as the design means it to: a tab strip under the controls of its pages, a
// picture behind the texts on it, a frame drawn round controls that are not its own, a label whose
// box reaches under its neighbour while its text stops short of it.
// What of a control the user sees, in its own pixels: a label's text, a check box's or option's
// box and caption (their controls may reach further, showing nothing there), else all of it.
QRect SeenPart(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return label->rect();
        return LabelText(*label).ink.intersected(label->rect());
    }
    if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
        auto* button = static_cast<QAbstractButton*>(widget);
        const int right = button->text().trimmed().isEmpty() ? 16 : ButtonText(*button).ink.right() + 1;
        return QRect(0, 0, std::min(button->width(), std::max(16, right)), button->height());
    }
    return widget->rect();
}

template <class Shown>
bool OnEachOtherByDesign(const Shown& a, const Shown& b) {
    const ui::ComponentKind kind = a.control->Kind();
    if (kind == ui::ComponentKind::TabControl || kind == ui::ComponentKind::Image) return true;
    const QRect aRect = a.widget->geometry();
    const QRect bRect = b.widget->geometry();
    if (kind == ui::ComponentKind::Frame && aRect.contains(bRect)) return true;
    if (auto* label = qobject_cast<QLabel*>(a.widget)) {
        if (label->text().trimmed().isEmpty()) return true;
        const QRect ink = LabelText(*label).ink.translated(aRect.topLeft());
        const QRect shared = ink.intersected(bRect);
        return shared.width() <= kRounding || shared.height() <= kRounding;
    }
    return false;
}

}  // namespace

void LookAtWholeWindow(qtui::FormWindow& window, const std::string& where, std::set<std::string>& offences) {
    ui::Form* form = window.Form();
    if (form == nullptr) return;
    const std::string title = form->Name() + where;
    QWidget* client = window.Client();
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The frame's outer border (a pixel or two) may stand past the screen's side, as where a window
    // is placed against its owner's right edge; its caption and its client may not.
    constexpr int kBorder = 2;
    const auto frameInside = [&] {
        const QRect frame = window.frameGeometry();
        return frame.top() >= area.top() && Inside(frame, area.adjusted(-kBorder, 0, kBorder, 0));
    };
    // The window manager may still be fitting the window: a maximized window whose caption changed
    // stood at -1,-1 with its frame a few pixels past the screen until openbox decorated it again,
    // which on a loaded two-core machine took longer than the test's settling.
    for (int waited = 0; !frameInside() && waited < 2000; waited += 20) Settle(20);
    const QRect frame = window.frameGeometry();
    if (!frameInside()) {
        offences.insert(title + ": window " + Rect(frame) + " (frame) not inside the screen's work area " + Rect(area));
    }

    struct Shown {
        const ui::Control* control;
        QWidget* widget;
    };
    std::vector<Shown> shown;
    for (ui::Component* component : form->Components()) {
        auto* control = dynamic_cast<ui::Control*>(component);
        if (control == nullptr) continue;
        qtui::ControlBinding* binding = window.BindingOf(*control);
        QWidget* widget = binding != nullptr ? binding->Widget() : nullptr;
        if (widget == nullptr || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) continue;
        shown.push_back({control, widget});
    }
    for (const Shown& item : shown) {
        const std::string who = title + " " + Name(*item.control);
        // A rebar is never narrower than its bands, and a band's tool bar is cut at the band's end
        // (the bar's own way of showing that more keys follow).
        bool inRebar = item.control->Kind() == ui::ComponentKind::Rebar;
        for (const Shown& other : shown)
            if (other.control->Kind() == ui::ComponentKind::Rebar && other.widget->isAncestorOf(item.widget)) inRebar = true;
        if (inRebar || BeyondByDesign(*form, *item.control)) continue;
        // Inside each widget it stands in, up to the client area: its container's page, the
        // container, the client.
        QRect rect = SeenPart(item.widget).translated(item.widget->pos());
        for (QWidget* host = item.widget->parentWidget(); host != nullptr; host = host->parentWidget()) {
            if (!Inside(rect, host->rect())) {
                std::string hostName = host == client ? std::string("the client area") : host->objectName().toStdString();
                for (const Shown& other : shown) {
                    if (other.widget == host || other.widget->isAncestorOf(host)) {
                        hostName = Name(*other.control) + (other.widget == host ? "" : " (its page)");
                        break;
                    }
                }
                offences.insert(who + " at " + Rect(item.widget->geometry()) + " not inside " + hostName + " (" +
                                Rect(host->rect()) + "; there " + Rect(rect) + ")");
                break;
            }
            if (host == client) break;
            rect.translate(host->pos());
        }
        if (item.control->Kind() == ui::ComponentKind::StatusBar) {
            const QRect global(item.widget->mapToGlobal(QPoint(0, 0)), item.widget->size());
            if (!Inside(global, area))
                offences.insert(who + ": status bar at " + Rect(global) + " not on the screen's work area " + Rect(area));
        }
        LookAtCaption(who, item.widget, offences);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].widget->parentWidget() != shown[j].widget->parentWidget()) continue;
            const QRect shared = shown[i].widget->geometry().intersected(shown[j].widget->geometry());
            if (shared.width() <= kRounding || shared.height() <= kRounding) continue;
            if (Stacked(*form, *shown[i].control, *shown[j].control)) continue;
            if (OnEachOtherByDesign(shown[i], shown[j]) || OnEachOtherByDesign(shown[j], shown[i])) continue;
            offences.insert(title + " " + Name(*shown[i].control) + " at " + Rect(shown[i].widget->geometry()) + " and " +
                            Name(*shown[j].control) + " at " + Rect(shown[j].widget->geometry()) + " overlap");
        }
    }
    LookAtReach(window, where, offences);
    LookAtWhatTheUserReads(window, title, offences);
}

}  // namespace qftest
