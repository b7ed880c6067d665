// platform/qt/menus.h — a form's menus as a real QMenuBar and as pop-up menus: captions with their
// "&" access keys, shortcuts shown beside the captions, check marks, separators and menu arrays.
// A menu is filled from the model each time it opens, after its Click ran, so that handlers which
// load array items or enable entries in that Click are seen at once.
#pragma once

#include <QPointer>

#include <unordered_map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {
class Component;
class Form;
class MenuItem;
enum class Property;
}  // namespace ui

namespace qtui {

class MenuBinder {
public:
    MenuBinder(ui::Form& form, QMenuBar* bar);
    ~MenuBinder();
    MenuBinder(const MenuBinder&) = delete;
    MenuBinder& operator=(const MenuBinder&) = delete;

    // Builds the menu bar from the form's visible top-level menus.
    void RebuildBar();
    // A notice of one menu item; structural changes of the bar rebuild it.
    void Changed(ui::MenuItem& item, ui::Property property);
    // The item is being destroyed: only its address is used.
    void Removed(const ui::Component* item);
    // Forgets the form (it is being destroyed): no action calls into it any more.
    void Detach();

    // Shows the children of item at the pointer; returns after the chosen item's Click ran or the
    // menu was dismissed. Typed characters pick the entry whose caption starts with them, Enter
    // applies the entry picked and does nothing while none is.
    void Popup(ui::MenuItem& item, QWidget* parent);

private:
    void Fill(QMenu* menu, ui::MenuItem& parent);
    QAction* ActionFor(ui::MenuItem& item, QWidget* parent);
    void Update(QAction* action, const ui::MenuItem& item);

    ui::Form* form_;
    QMenuBar* bar_;
    std::unordered_map<const ui::Component*, QPointer<QAction>> actions_;
};

// Shows a pop-up menu of a form that has no window yet.
void PopupWithoutWindow(ui::MenuItem& item);

}  // namespace qtui
