#include "platform/qt/menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/binding.h"
#include "platform/qt/qt_convert.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

QString MenuText(const ui::MenuItem& item) {
    QString text = Q(item.Caption());
    const QString keys = ShortcutText(item.GetShortcut());
    // A tab before the shortcut puts it in the menu's shortcut column; the key itself is routed
    // through the model, so that a shortcut works exactly while its item can be clicked.
    if (!keys.isEmpty()) text += QLatin1Char('\t') + keys;
    return text;
}

}  // namespace

MenuBinder::MenuBinder(ui::Form& form, QMenuBar* bar) : form_(&form), bar_(bar) {}

MenuBinder::~MenuBinder() = default;

void MenuBinder::Detach() {
    form_ = nullptr;
    for (auto& [item, action] : actions_) {
        if (action) action->disconnect();
    }
    actions_.clear();
}

void MenuBinder::Update(QAction* action, const ui::MenuItem& item) {
    // A separator keeps no text: some styles draw a separator's text as a section heading.
    action->setText(item.IsSeparator() ? QString() : MenuText(item));
    action->setSeparator(item.IsSeparator());
    action->setVisible(item.Visible());
    action->setEnabled(item.Enabled());
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
}

QAction* MenuBinder::ActionFor(ui::MenuItem& item, QWidget* parent) {
    QAction* action = nullptr;
    if (!item.Children().empty()) {
        auto* submenu = new QMenu(parent);
        action = submenu->menuAction();
        ui::MenuItem* model = &item;
        QObject::connect(submenu, &QMenu::aboutToShow, submenu, [this, model, submenu] {
            if (form_ == nullptr) return;
            Guarded([&] { model->UserClicked(); });
            if (form_ != nullptr) Fill(submenu, *model);
        });
        Fill(submenu, item);
    } else {
        action = new QAction(parent);
        ui::MenuItem* model = &item;
        QObject::connect(action, &QAction::triggered, action, [this, model, action] {
            if (form_ == nullptr) return;
            Guarded([&] { model->UserClicked(); });
            // The handler decides the check mark, not Qt's toggle.
            auto found = actions_.find(static_cast<const ui::Component*>(model));
            if (found != actions_.end() && found->second == action) Update(action, *model);
        });
    }
    Update(action, item);
    actions_[&item] = action;
    return action;
}

void MenuBinder::Fill(QMenu* menu, ui::MenuItem& parent) {
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        if (QMenu* sub = old->menu()) {
            sub->deleteLater();
        } else if (old->parent() == menu) {
            old->deleteLater();
        }
    }
    for (ui::MenuItem* child : parent.Children()) {
        menu->addAction(ActionFor(*child, menu));
    }
}

void MenuBinder::RebuildBar() {
    if (bar_ == nullptr || form_ == nullptr) return;
    for (QAction* old : bar_->actions()) {
        bar_->removeAction(old);
        if (QMenu* sub = old->menu()) {
            sub->deleteLater();
        } else if (old->parent() == bar_) {
            old->deleteLater();
        }
    }
    for (ui::MenuItem* top : form_->Menus()) {
        // A hidden top-level menu is a pop-up menu, shown only through PopupMenu.
        if (!top->Visible()) continue;
        bar_->addAction(ActionFor(*top, bar_));
    }
    bar_->setVisible(form_->HasMenuBar());
}

void MenuBinder::Changed(ui::MenuItem& item, ui::Property property) {
    if (form_ == nullptr) return;
    if (item.Parent() == nullptr && (property == ui::Property::Visible || property == ui::Property::Children)) {
        RebuildBar();
        return;
    }
    auto found = actions_.find(static_cast<const ui::Component*>(&item));
    if (found == actions_.end() || !found->second) return;
    if (property == ui::Property::Children) {
        if (QMenu* menu = found->second->menu()) Fill(menu, item);
        return;
    }
    Update(found->second, item);
}

void MenuBinder::Removed(const ui::Component* item) {
    auto found = actions_.find(item);
    if (found == actions_.end()) return;
    if (QAction* action = found->second) {
        action->disconnect();
        for (QObject* owner : action->associatedObjects()) {
            if (auto* widget = qobject_cast<QWidget*>(owner)) widget->removeAction(action);
        }
        if (QMenu* sub = action->menu()) {
            sub->deleteLater();
        } else {
            action->deleteLater();
        }
    }
    actions_.erase(found);
}

void MenuBinder::Popup(ui::MenuItem& item, QWidget* parent) {
    QMenu popup(parent);
    Fill(&popup, item);
    popup.exec(QCursor::pos());
    // Entries of the pop-up die with it.
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (!it->second || it->second->parent() == &popup) {
            it = actions_.erase(it);
        } else {
            ++it;
        }
    }
}

void PopupWithoutWindow(ui::MenuItem& item) {
    MenuBinder binder(item.OwnerForm(), nullptr);
    binder.Popup(item, nullptr);
}

}  // namespace qtui
