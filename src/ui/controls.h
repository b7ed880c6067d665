// ui/controls.h — the plain controls: labels, text boxes, buttons, check and option boxes, frames,
// combo and list boxes, the file list, pictures, timers, progress bars, spinners and the page view.
// Setting a value by code fires the same event the legacy control fires for it (Text fires Change,
// ListIndex fires Click ...), so handlers see code and user changes alike.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/page_document.h"

namespace ui {

// ---- Label ----
class Label : public Control {
public:
    Label(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::Label; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    BorderKind Border() const { return border_; }
    void SetBorder(BorderKind border);
    bool Transparent() const { return transparent_; }  // BackStyle 0
    void SetTransparent(bool on);

    Event<> Click;
    Event<> DblClick;
    void UserClicked();
    void UserDblClicked();

private:
    std::string caption_;
    TextAlign alignment_ = TextAlign::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    BorderKind border_ = BorderKind::None;
    bool transparent_ = false;
};

// ---- TextBox ----

class TextBox : public Control {
public:
    TextBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::TextBox; }

    const std::string& Text() const { return text_; }
    // Fires Change when the text differs. The selection goes to the start, as the legacy box does.
    void SetText(std::string text);
    // Selection in characters, 0-based start as the legacy SelStart.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int start);    // clamped to the text; the length becomes 0
    void SetSelLength(int length);  // clamped to the text
    std::string SelText() const;
    // Replaces the selection (fires Change) and puts the caret after the new text.
    void SetSelText(std::string_view text);

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool on);
    ScrollBarsKind ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollBarsKind kind);
    bool Locked() const { return locked_; }
    void SetLocked(bool on);
    int MaxLength() const { return maxLength_; }  // 0: no limit; counts characters
    void SetMaxLength(int length);
    const std::string& PasswordChar() const { return passwordChar_; }  // "" or one character
    void SetPasswordChar(std::string character);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    BorderKind Border() const { return border_; }
    void SetBorder(BorderKind border);

    Event<> Change;
    Event<> Click;
    Event<> DblClick;

    // The user's edit: the whole new text (cut to MaxLength; ignored while Locked) and where the
    // caret ended. Fires Change when the text differs.
    void UserTyped(std::string text);
    void UserTyped(std::string text, int selStart, int selLength);
    void UserSelected(int selStart, int selLength);  // no event
    void UserClicked();
    void UserDblClicked();

protected:
    bool ConsumesEnter() const override { return multiLine_; }

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool multiLine_ = false;
    ScrollBarsKind scrollBars_ = ScrollBarsKind::None;
    bool locked_ = false;
    int maxLength_ = 0;
    std::string passwordChar_;
    TextAlign alignment_ = TextAlign::Left;
    BorderKind border_ = BorderKind::FixedSingle;
    void ClampSelection();
};

// ---- CommandButton ----
class CommandButton : public Control {
public:
    CommandButton(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::CommandButton; }

    const std::string& Caption() const { return caption_; }  // "&" marks the access key
    void SetCaption(std::string caption);
    // The button Enter presses / Esc presses. Setting Default clears it on the form's other buttons.
    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on);
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);
    bool Graphical() const { return graphical_; }  // Style 1
    void SetGraphical(bool on);

    Event<> Click;
    // Fires Click when the button is enabled.
    void UserClicked();

protected:
    bool ConsumesEnter() const override { return true; }
    void DefaultKeyDown(int& keyCode, int shift) override;  // Space presses the button

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
    Picture picture_;
    bool graphical_ = false;
};

// ---- CheckBox ----
class CheckBox : public Control {
public:
    enum : int { Unchecked = 0, Checked = 1, Grayed = 2 };
    CheckBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::CheckBox; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int Value() const { return value_; }
    // 0, 1 or 2 (anything else is a Failure); fires Click when the value changes.
    void SetValue(int value);
    TextAlign Alignment() const { return alignment_; }  // Left: box at the left
    void SetAlignment(TextAlign alignment);

    Event<> Click;
    // Checked becomes unchecked, anything else checked; fires Click.
    void UserClicked();

protected:
    void DefaultKeyPress(int& character) override;  // Space toggles

private:
    std::string caption_;
    int value_ = Unchecked;
    TextAlign alignment_ = TextAlign::Left;
};

// ---- OptionButton ----
// Option buttons in one container (the form, a frame, a picture box or one tab page) form a group:
// setting one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::OptionButton; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Value() const { return value_; }
    // Setting true clears the group's other buttons (their Value notices, no events) and fires
    // Click when the value was false; setting false just clears it.
    void SetValue(bool value);

    Event<> Click;
    Event<> DblClick;
    void UserClicked();  // SetValue(true)
    void UserDblClicked();

private:
    std::string caption_;
    bool value_ = false;
};

// ---- Frame ----
class Frame : public Control {
public:
    Frame(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::Frame; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    BorderKind Border() const { return border_; }
    void SetBorder(BorderKind border);

    Event<> Click;
    Event<> DblClick;
    void UserClicked();
    void UserDblClicked();

private:
    std::string caption_;
    BorderKind border_ = BorderKind::FixedSingle;
};

// ---- The item list shared by combo and list boxes ----
// Items by 0-based index with an integer ItemData each; Sorted lists insert in text order (the
// code-point order of the UTF-8 text, case-insensitive for ASCII letters).
class ListControl : public Control {
public:
    int ListCount() const { return static_cast<int>(items_.size()); }
    // Item text. Reading index -1 (ListIndex of a box with nothing selected) gives ""; any other
    // index outside 0..ListCount-1 is a Failure, for reading and writing.
    const std::string& List(int index) const;
    void SetList(int index, std::string text);
    long ItemData(int index) const;
    void SetItemData(int index, long data);
    // Adds at index (-1: at the end, or in order when Sorted); returns where it went.
    int AddItem(std::string text, int index = -1);
    void RemoveItem(int index);
    void Clear();  // every item; ListIndex becomes -1 (no Click)
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);  // at design time: does not re-sort items already there
    int NewIndex() const { return newIndex_; }  // where the last AddItem put its item
    // Index of the first item whose text is exactly text, or -1.
    int FindItem(std::string_view text) const;

    int ListIndex() const { return listIndex_; }
    virtual void SetListIndex(int index) = 0;

protected:
    ListControl(Container container, std::string name, int index);
    struct Item {
        std::string text;
        long data = 0;
        bool selected = false;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
    void CheckIndex(int index, const char* what) const;
    virtual void ItemsRemovedAt(int index) { (void)index; }
    // A subclass that replaces items_ wholesale calls this; AddItem, RemoveItem, SetList and Clear
    // keep the index of texts themselves.
    void ItemsReplaced() { textIndex_.clear(); }

private:
    // (hash of the text, item index) pairs in order, made by FindItem on a long list and kept
    // right through every later change: a picker of thousands of items that the print loops set
    // entry by entry finds its last entry as quickly as its first. Empty: not made.
    mutable std::vector<std::pair<std::size_t, int>> textIndex_;
    void IndexInserted(int index);
    void IndexRemoved(int index);
};

// ---- ComboBox ----
enum class ComboStyle : int { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

class ComboBox : public ListControl {
public:
    ComboBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::ComboBox; }

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);
    // Text of the edit part (of the chosen item for a drop-down list).
    const std::string& Text() const { return text_; }
    // Drop-down combo: sets the text (fires Change when it differs) and ListIndex to the item with
    // that exact text or -1. Drop-down list: selects the item with that text (fires Click); a text
    // that is no item is a Failure, as in the legacy control.
    void SetText(std::string text);
    // Selects an item (-1: none): Text becomes its text; fires Click when the index changes.
    void SetListIndex(int index) override;
    bool Locked() const { return locked_; }
    void SetLocked(bool on);

    Event<> Click;
    Event<> Change;
    Event<> DropDown;
    Event<> DblClick;

    void UserSelected(int index);      // picked from the list: SetListIndex; Click even when unchanged
    void UserTyped(std::string text);  // typed into the edit part: Text, ListIndex, Change
    void UserDroppedDown();            // fires DropDown

protected:
    void ItemsRemovedAt(int index) override;

private:
    ComboStyle style_ = ComboStyle::DropdownCombo;
    std::string text_;
    bool locked_ = false;
};

// ---- ListBox ----
enum class MultiSelectKind : int { None = 0, Simple = 1, Extended = 2 };

class ListBox : public ListControl {
public:
    ListBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::ListBox; }

    MultiSelectKind MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(MultiSelectKind kind);
    bool CheckBoxes() const { return checkBoxes_; }  // Style 1
    void SetCheckBoxes(bool on);
    // Selected(i): the item is selected (checked, for a box with check boxes).
    bool Selected(int index) const;
    // Fires Click, as the legacy box does for a change of selection by code.
    void SetSelected(int index, bool on);
    int SelCount() const;
    // The focused item (-1 none). Without multi-select it is also the one selected item. Fires
    // Click when it changes.
    void SetListIndex(int index) override;
    // Text of the ListIndex item ("" when none).
    std::string Text() const;
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    Event<> Click;
    Event<> DblClick;
    Event<int> ItemCheck;  // item index, for a box with check boxes

    // A click on item index with shift (CtrlMask, ShiftMask) applied as the multi-select kind
    // says: None selects the item; Simple toggles it; Extended selects it alone, Ctrl toggles it,
    // Shift selects the range from the last clicked item. Fires Click. For a box with check
    // boxes, a click on the box (onCheckBox) toggles it and fires ItemCheck, then Click.
    void UserClickItem(int index, int shift = 0, bool onCheckBox = false);
    // Click on the item, then DblClick.
    void UserDblClickItem(int index);
    // The DblClick alone, for a binding whose window system reported the click on the item before.
    void UserDblClickItemAfterClick(int index);
    void UserScrolled(int topIndex);  // no event

protected:
    void ItemsRemovedAt(int index) override;

private:
    MultiSelectKind multiSelect_ = MultiSelectKind::None;
    bool checkBoxes_ = false;
    int topIndex_ = 0;
    int columns_ = 0;
    int anchor_ = -1;
};

// ---- FileListBox ----
// Lists the files of a folder that match the pattern, sorted by name, as the legacy file list box.
class FileListBox : public ListControl {
public:
    FileListBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::FileListBox; }

    const std::filesystem::path& Path() const { return path_; }
    // Lists the folder again; a folder that does not exist is a Failure naming it. Fires
    // PathChange when the path differs.
    void SetPath(const std::filesystem::path& folder);
    // Patterns separated by ";" ("*.gqf;*.ggy;*.txt"); '*' and '?' wildcards, letters compared
    // without case. Lists again and fires PatternChange when it differs.
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(std::string pattern);
    // Reads the folder again (files only, not folders; hidden files are left out).
    void Refresh();
    // Name (no folder) of the ListIndex file, "" when none; setting a name selects it.
    std::string FileName() const;
    void SetFileName(std::string_view name);
    void SetListIndex(int index) override;  // fires Click when it changes

    Event<> Click;
    Event<> DblClick;
    Event<> PathChange;
    Event<> PatternChange;

    void UserClickItem(int index);
    void UserDblClickItem(int index);
    void UserDblClickItemAfterClick(int index);  // the DblClick alone, after the item's click

private:
    std::filesystem::path path_;
    std::string pattern_ = "*.*";
};

// ---- PictureBox ----
class PictureBox : public Control {
public:
    PictureBox(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::PictureBox; }

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);
    BorderKind Border() const { return border_; }
    void SetBorder(BorderKind border);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // AutoRedraw has no meaning here: the binding always keeps what it shows.
    void SetAutoRedraw(bool) {}

    Event<> Click;
    Event<> DblClick;
    void UserClicked();
    void UserDblClicked();

private:
    Picture picture_;
    BorderKind border_ = BorderKind::FixedSingle;
    bool autoSize_ = false;
};

// ---- Image ----
class Image : public Control {
public:
    Image(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::Image; }

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    BorderKind Border() const { return border_; }
    void SetBorder(BorderKind border);

    Event<> Click;
    Event<> DblClick;
    void UserClicked();
    void UserDblClicked();

private:
    Picture picture_;
    bool stretch_ = false;
    BorderKind border_ = BorderKind::None;
};

// ---- Timer ----
// The binding runs a real timer while the timer is enabled and its interval is above 0; tests fire
// it by hand through UserElapsed(). Its event is Tick (the legacy Timer event: a member cannot
// share its class's name).
class Timer : public Component {
public:
    Timer(Form& form, std::string name, int index = -1);
    Timer(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::Timer; }

    int Interval() const { return interval_; }  // milliseconds; 0 stops it
    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled) override;

    Event<> Tick;
    // Fires Tick when enabled with an interval above 0.
    void UserElapsed();

private:
    int interval_ = 0;
};

// ---- ProgressBar ----
class ProgressBar : public Control {
public:
    ProgressBar(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::ProgressBar; }

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    // A value outside Min..Max, or Min not below Max, is a Failure (the legacy invalid property
    // value), so a caller's trap sees it.
    void SetMin(double min);
    void SetMax(double max);
    // Both bounds, set in the order that keeps Min below Max on the way (a Failure unless
    // min < max).
    void SetRange(double min, double max);
    void SetValue(double value);
    bool Smooth() const { return smooth_; }  // Scrolling 1
    void SetSmooth(bool on);

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    bool smooth_ = false;
};

// ---- UpDown ----
class UpDown : public Control {
public:
    UpDown(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::UpDown; }

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int Increment() const { return increment_; }
    void SetMin(int min);
    void SetMax(int max);
    // Clamped to Min..Max; fires Change when it changes and writes the value into the buddy text
    // box when SyncBuddy is set.
    void SetValue(int value);
    void SetIncrement(int increment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    Control* Buddy() const { return buddy_; }
    void SetBuddy(Control* buddy);
    bool SyncBuddy() const { return syncBuddy_; }
    void SetSyncBuddy(bool on) { syncBuddy_ = on; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on);

    Event<> Change;
    Event<> UpClick;
    Event<> DownClick;

    // One step up or down (Increment; wraps when Wrap is set): Value, Change, then UpClick or
    // DownClick.
    void UserUp();
    void UserDown();

private:
    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    Control* buddy_ = nullptr;
    bool syncBuddy_ = false;
    bool horizontal_ = false;
    void Step(int delta);
};

// ---- PageView ----
// The surface that shows one page document (the preview's pages): the document is the control's
// own, and the view follows its content and its zoom and fit mode. Mouse presses come as the
// control's MouseDown; a double-click on the pages zooms them in by the document's step.
class PageView : public Control {
public:
    PageView(Container container, std::string name, int index = -1);
    ~PageView() override;
    ComponentKind Kind() const override { return ComponentKind::PageView; }

    PageDocument& Document() { return *document_; }
    const PageDocument& Document() const { return *document_; }
    // The page shown at the top of the view (1-based); the binding reports the user's scrolling.
    int FirstPage() const { return firstPage_; }
    void SetFirstPage(int page);

    Event<> DblClick;

    // A double-click on the pages: DblClick, then the zoom goes up by the zoom step.
    void UserDblClicked();
    void UserScrolledTo(int page) { firstPage_ = page; }

private:
    std::unique_ptr<PageDocument> document_;
    int firstPage_ = 1;
};

}  // namespace ui
