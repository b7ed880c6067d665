// ui/menu.h — menu items of a form's menu bar and pop-up menus, with indexed menu arrays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

// A menu item. Top-level items form the menu bar (a hidden top-level item is a pop-up menu, shown
// with UiServices::PopupMenu); children are built with their parent item:
//     ui::MenuItem cdwj{*this, "cdwj", "文件(&F)"};
//     ui::MenuItem cdxjwj{cdwj, "cdxjwj", "新建(&N)"};
//     ui::MenuItem xl1{cdwj, "xl1", "-"};          // a separator
//     ui::ControlArray<ui::MenuItem> Menuxjwj{cdwj, "Menuxjwj"};
// A child goes after its parent's last child, except that an element of a menu array loaded at
// run time goes right after the last element of its array that is already there, as the legacy
// Load statement places it.
class MenuItem : public Component {
public:
    MenuItem(Form& form, std::string name, std::string caption);
    MenuItem(Form& form, std::string name, int index = -1);
    MenuItem(MenuItem& parent, std::string name, std::string caption);
    MenuItem(MenuItem& parent, std::string name, int index = -1);
    ~MenuItem() override;
    ComponentKind Kind() const override { return ComponentKind::MenuItem; }

    // "&" marks the access key ("文件(&F)"); "-" makes the item a separator.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool IsSeparator() const { return caption_ == "-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    const Shortcut& GetShortcut() const { return shortcut_; }
    void SetShortcut(Shortcut shortcut);
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;

    MenuItem* Parent() const { return parent_; }
    const std::vector<MenuItem*>& Children() const { return children_; }
    // A direct child by name (and index); nullptr when there is none.
    MenuItem* FindChild(std::string_view name, int index = -1) const;

    Event<> Click;
    // Fires Click when the item and its parents are enabled (an item with children opens its
    // submenu instead; its Click fires too, as the legacy menu fires it before showing the
    // children).
    void UserClicked();

private:
    void Attach();
    MenuItem* parent_ = nullptr;
    std::string caption_;
    bool checked_ = false;
    Shortcut shortcut_;
    std::vector<MenuItem*> children_;
};

// The item with this shortcut among the form's menus (visible, enabled, with enabled parents),
// or nullptr: the binding and tests route a pressed shortcut through it.
MenuItem* FindShortcut(const Form& form, Shortcut shortcut);

}  // namespace ui
