// core/main_toolbars.h — the two toolbars of the main window as tables: the project toolbar
// `Toolbar2` (buttons with captions) and the main toolbar `Toolbar1` (icons and tool tips only),
// their button menus, and the action each key dispatches to. The dispatchers of frmzhuct compare a
// key with these tables in order and run the first match.
#pragma once

#include <array>
#include <string_view>

#include "core/commands.h"

namespace ui {
class ImageList;
class Toolbar;
enum class ButtonStyle : int;
}  // namespace ui

namespace core {

// What a key does. Most run one command; the others are the dispatchers' own rules.
enum class ToolAction : int {
    None,                     // a separator, or a key without an action
    RunCommand,               // commands[0]
    NewProjectOfCurrentKind,  // save question, then an empty project of the current kind
    NewProjectOfKind,         // NewProjectKind = value, then Xjzjxm
    MarkModifiedAndInsert,    // ProjectModified = 1, then Chrh
    DeleteSelectedRows,       // Shchh once per row of the sheet's selection
    Calculator,               // CurrentRow = the sheet's row, then the formula calculator
    OtherCost,                // the insurance or other-cost window by the row's identifier
    ShowAllRows,              // hide items by project kind, hidden rows shown
    InputMethod,              // the check button itself is the state
    TaskPane,                 // czxdao_Click, then the button follows the task pane
};

using CommandList = std::array<Command, 4>;  // the commands an action calls; None pads

struct ToolbarButtonEntry {
    std::string_view key;      // "" for separators
    std::string_view caption;  // shown on Toolbar2 only
    std::string_view toolTip;
    ui::ButtonStyle style;
    int value;                 // 1: a check button that is down at start
    std::string_view picture;  // the image of the button in the bar's image list
    ToolAction action;
    CommandList commands;
};

struct ButtonMenuEntry {
    std::string_view buttonKey;
    std::string_view text;  // "-" for a separator
    std::string_view key;
    ToolAction action;
    int value;              // NewProjectKind for NewProjectOfKind
    CommandList commands;
};

extern const ToolbarButtonEntry kToolbar1Buttons[38];
extern const ToolbarButtonEntry kToolbar2Buttons[13];
extern const ButtonMenuEntry kToolbar1Menus[6];
extern const ButtonMenuEntry kToolbar2Menus[5];

// An action can run when every command it calls is available (separators and the dispatchers'
// own rules that call nothing always can).
bool ActionAvailable(const CommandList& commands);

// Fills the toolbar's buttons and button menus from the tables, each button with its image (added
// to images in button order, keyed by the button's key), enabled by ActionAvailable.
void BuildToolbar(ui::Toolbar& toolbar, ui::ImageList& images, const ToolbarButtonEntry* buttons, int buttonCount,
                  const ButtonMenuEntry* menus, int menuCount);

// The entry of a key in a table in table order, or nullptr.
const ToolbarButtonEntry* FindButtonEntry(const ToolbarButtonEntry* buttons, int count, std::string_view key);
const ButtonMenuEntry* FindMenuEntry(const ButtonMenuEntry* menus, int count, std::string_view key);

}  // namespace core
