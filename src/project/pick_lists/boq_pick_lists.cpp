/*
 * Moves lines between an offered list and a collected list and keeps the confirm button in step
 * with the second. Connect wires the control events to the methods here; Enter and the right
 * button lead to the same double-click methods, so collecting and removing each have one place.
 * The object holds references to the controls and its handlers capture this, so neither may go
 * away while events can still arrive.
 */
#include "project/pick_lists/boq_pick_lists.h"

#include <string>

#include "base/text.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/trap.h"
#include "ui/types.h"

namespace project {

BoqPickLists::BoqPickLists(ui::Form& form, ui::ListBox& List1, ui::ListBox& List2, ui::TextBox& Text1,
                           ui::CommandButton& Command1, ui::CommandButton& Command2, bool trimmedTest)
    : form_(form),
      List1_(List1),
      List2_(List2),
      Text1_(Text1),
      Command1_(Command1),
      Command2_(Command2),
      trimmedTest_(trimmedTest) {}

// Command1.Click is not connected here: what confirming does is left to the owner, and this class
// only switches the button on and off. The button's state before the first line is collected is
// the owner's to set as well.
void BoqPickLists::Connect(std::function<void()> search) {
    search_ = std::move(search);
    List1_.Click = [this] { List1_Click(); };
    List1_.DblClick = [this] { List1_DblClick(); };
    List1_.KeyPress = [this](int& keyAscii) { List1_KeyPress(keyAscii); };
    List1_.MouseUp = [this](int button, int, double, double) { List1_MouseUp(button); };
    List2_.Click = [this] { List2_Click(); };
    List2_.DblClick = [this] { List2_DblClick(); };
    List2_.KeyPress = [this](int& keyAscii) { List2_KeyPress(keyAscii); };
    List2_.MouseUp = [this](int button, int, double, double) { List2_MouseUp(button); };
    Text1_.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    form_.KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command2_.Click = [this] { Command2_Click(); };
}

// A line of two blanks is empty when trimmedTest_ is set and an ordinary line when it is not.
bool BoqPickLists::IsEmptyLine(const std::string& line) const {
    return trimmedTest_ ? base::text::Trim(line).empty() : line.empty();
}

void BoqPickLists::List1_Click() {
    ui::trapSilently([&] {
        const std::string line = List1_.Text();
        if (!IsEmptyLine(line)) Text1_.SetText(line);
    });
}

// The line stays in List1 and duplicates are not checked, so collecting it twice adds it twice.
void BoqPickLists::List1_DblClick() {
    ui::trapSilently([&] {
        const std::string line = List1_.Text();
        if (IsEmptyLine(line)) return;
        List2_.AddItem(line);
        Command1_.SetEnabled(true);
        Text1_.SetText(line);
    });
}

void BoqPickLists::List1_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return && !List1_.Text().empty()) List1_DblClick();
}

void BoqPickLists::List1_MouseUp(int button) {
    // The current line, not the one under the pointer.
    if (button == ui::RightButton && !List1_.Text().empty()) List1_DblClick();
}

void BoqPickLists::List2_Click() {
    ui::trapSilently([&] { Text1_.SetText(List2_.Text()); });
}

void BoqPickLists::List2_DblClick() {
    ui::trapSilently([&] {
        const int index = List2_.ListIndex();
        // A negative index means that no line is current, so there is nothing to remove.
        if (index < 0) return;
        List2_.RemoveItem(index);
        if (List2_.ListCount() == 0) Command1_.SetEnabled(false);
    });
}

void BoqPickLists::List2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) List2_DblClick();
}

void BoqPickLists::List2_MouseUp(int button) {
    if (button == ui::RightButton) List2_DblClick();
}

void BoqPickLists::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Return) return;
    // Clears the key before the search runs, so that Enter counts as used up.
    keyAscii = 0;
    // Calling an empty std::function would throw, so a missing search makes Enter do nothing.
    if (search_) search_();
}

void BoqPickLists::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    keyAscii = 0;
    Command2_Click();
}

void BoqPickLists::Command2_Click() {
    if (!ui::trapSilently([&] { form_.UnloadForm(); })) ui::trapSilently([&] { form_.UnloadForm(); });
}

}  // namespace project
