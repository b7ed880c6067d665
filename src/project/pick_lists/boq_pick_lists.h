// project/pick_lists/boq_pick_lists.h — the list protocol of the bill item pickers, the main
// program's and the fee program's: the offered items (List1), the collected items (List2), the
// search box (Text1), 确定 enabled while something is collected, 取消 and Esc closing the window.
// Knows no program: the search and the window are handed in. Depends on ui only.
//
//   List1  click: Text1 shows the line        double-click, Enter, right button up: collect it
//   List2  click: Text1 shows the line        double-click, Enter, right button up: remove it
//   Text1  Enter: search                      window: Esc closes, as 取消 does
#pragma once

#include <functional>
#include <string>

namespace ui {
class CommandButton;
class Form;
class ListBox;
class TextBox;
}

namespace project {

class BoqPickLists {
public:
    // trimmedTest: whether a line of blanks counts as empty (the main program's picker) or can be
    // collected (the fee program's, which tests the line as it stands).
    BoqPickLists(ui::Form& form, ui::ListBox& List1, ui::ListBox& List2, ui::TextBox& Text1, ui::CommandButton& Command1,
                 ui::CommandButton& Command2, bool trimmedTest);

    // Connects the events of the lists, the box, 取消 and the window's keys. search runs on Enter in
    // Text1; the window's own Esc handling is this protocol's.
    void Connect(std::function<void()> search);

    void List1_Click();
    void List1_DblClick();
    void List1_KeyPress(int& keyAscii);
    void List1_MouseUp(int button);
    void List2_Click();
    void List2_DblClick();
    void List2_KeyPress(int& keyAscii);
    void List2_MouseUp(int button);
    void Text1_KeyPress(int& keyAscii);
    void Form_KeyPress(int& keyAscii);
    // 取消: closes the window without touching anything else; a failed close is tried once more.
    void Command2_Click();

private:
    ui::Form& form_;
    ui::ListBox& List1_;
    ui::ListBox& List2_;
    ui::TextBox& Text1_;
    ui::CommandButton& Command1_;
    ui::CommandButton& Command2_;
    bool trimmedTest_;
    std::function<void()> search_;

    bool IsEmptyLine(const std::string& line) const;
};

}  // namespace project
