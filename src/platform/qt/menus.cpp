#include "platform/qt/menus.h"

#include <QAction>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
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

// Two keys typed closer together than this spell one entry's start ("1" and "0" pick "10 …", not
// "0 …"); long enough for someone who looks for the second key, short enough that a new choice a
// moment later starts afresh.
constexpr qint64 kTypedPickInterval = 1000;

// The caption as the user reads it: no access-key "&" and no shortcut column.
QString ShownCaption(const QAction* action) {
    QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    caption.remove(QLatin1Char('&'));
    return caption;
}

// A pop-up menu picks an entry by what is typed, as the desktop's own menus do: the characters
// typed in a row pick the first entry whose caption starts with them (the fee-class menu's "1",
// "10" and "12" by their digits). A typed access key still chooses its entry at once. Enter applies
// the entry picked; with none picked (nothing typed matched, and the pointer on none) it does
// nothing, so that no entry the user did not pick is applied.
class TypedPickMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && activeAction() == nullptr) {
            event->accept();
            return;
        }
        const QString text = event->text();
        const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace() || others != Qt::NoModifier ||
            IsAccessKey(text.at(0))) {
            QMenu::keyPressEvent(event);
            return;
        }
        if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > kTypedPickInterval) typed_.clear();
        typed_ += text;
        sinceTyped_.restart();
        setActiveAction(EntryStartingWith(typed_));
        event->accept();
    }

private:
    bool Pickable(const QAction* action) const {
        return !action->isSeparator() && action->isVisible() && action->isEnabled();
    }
    bool IsAccessKey(QChar typed) const {
        for (const QAction* action : actions()) {
            if (!Pickable(action)) continue;
            const QKeySequence access = QKeySequence::mnemonic(action->text());
            if (!access.isEmpty() && QChar(access[0].key()).toUpper() == typed.toUpper()) return true;
        }
        return false;
    }
    QAction* EntryStartingWith(const QString& typed) const {
        for (QAction* action : actions())
            if (Pickable(action) && ShownCaption(action).startsWith(typed, Qt::CaseInsensitive)) return action;
        return nullptr;
    }

    QString typed_;
    QElapsedTimer sinceTyped_;
};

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
    TypedPickMenu popup(parent);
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
