// core/main_menus.h — the menus of the main window as one table: the eight menus of the menu bar
// and the four top-level menus that never show in the bar and open as pop-up menus (fee classes,
// sheet cells, tree form, favourites). The ui menu models are built from the table, and each
// item's click runs its command through the command table.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "ui/types.h"

namespace ui {
class Form;
class MenuItem;
}  // namespace ui

namespace core {

// One menu item as the window has it when it opens. Items follow their parent in the table; a
// caption of "-" is a separator; a hidden top-level entry is a pop-up menu. Every item starts
// enabled unless its command is not available yet.
struct MenuEntry {
    int depth;               // 0 a top-level menu, 1 one of its items, 2 an item of a submenu
    std::string_view name;
    int index;               // the element of a menu array (Menuxjwj(3)), or -1
    std::string_view caption;
    ui::Shortcut shortcut;   // works while the window is active, also with the menu closed
    bool checked;
    bool visible;
    Command command;         // None for separators and submenu parents
};

extern const MenuEntry kMainMenus[];
extern const int kMainMenuCount;

// The built menu items of a form. Items live as long as this object.
class MainMenus {
public:
    MainMenus(ui::Form& form, const CommandTable& commands);
    ~MainMenus();
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    // The item by name (and array index); Item() is a Failure when there is none.
    ui::MenuItem& Item(std::string_view name, int index = -1) const;
    ui::MenuItem* Find(std::string_view name, int index = -1) const;
    // Every item in table order (items_[i] was built from kMainMenus[i]).
    const std::vector<std::unique_ptr<ui::MenuItem>>& Items() const { return items_; }

private:
    std::vector<std::unique_ptr<ui::MenuItem>> items_;
};

}  // namespace core
