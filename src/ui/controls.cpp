/*
 * Keeps the state behind a form's controls and turns changes made by code or by the user into
 * notices and events. A typical setter returns early on an equal value, stores the new one, calls
 * Notify for the widget and then fires Change or Click if the control has such an event. Values
 * are stored before the notice and the event, so a handler reads the new state. The User methods
 * carry input in from the widget and often leave out the notice, since the widget shows that state
 * already. The list controls share items, current index and text lookup through ListControl.
 */
#include "ui/controls.h"

#include <algorithm>
#include <system_error>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text.h"
#include "ui/form.h"
#include "ui/wildcard.h"

namespace ui {

namespace {

// Builds the text of an index failure, such as "List1: item 7 outside the list", with the
// component's name in front so that the failing control can be found.
std::string IndexFailure(const Component& c, const char* what, int index) {
    return c.Name() + ": " + what + " " + std::to_string(index) + " outside the list";
}

// Sets the order for sorted lists and for file names. FindItem does not use it: there the texts
// must be exactly equal.
bool TextLess(std::string_view a, std::string_view b) { return base::text::CompareNoCase(a, b) < 0; }

}  // namespace

// ---- Label ----

Label::Label(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    SetTabStop(false);
}

void Label::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}
void Label::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Notify(Property::Appearance);
}
void Label::SetAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    Notify(Property::Appearance);
}
void Label::SetWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    Notify(Property::Appearance);
}
void Label::SetBorder(BorderKind border) {
    if (border == border_) return;
    border_ = border;
    Notify(Property::Appearance);
}
void Label::SetTransparent(bool on) {
    if (on == transparent_) return;
    transparent_ = on;
    Notify(Property::Appearance);
}
void Label::UserClicked() { Click.Fire(); }
void Label::UserDblClicked() { DblClick.Fire(); }

// ---- TextBox ----

TextBox::TextBox(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    SetBackColor(colour::WindowBackground);
}

// Text set by code puts the caret back at the start, because the old selection may lie beyond the
// new text. The notice goes out before Change, so the widget is told before a handler runs.
void TextBox::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    Notify(Property::Text);
    Change.Fire();
}

// Keeps 0 <= start <= length of the text, and start + selection length within the text. The start
// is settled first because the room left for the selection depends on it: with 5 characters, start
// 3 and length 10 become 3 and 2.
void TextBox::ClampSelection() {
    int length = base::text::Len(text_);
    selStart_ = std::clamp(selStart_, 0, length);
    selLength_ = std::clamp(selLength_, 0, length - selStart_);
}

// Moving the start drops the selection, so code that wants a range must set the start first and
// the length after it.
void TextBox::SetSelStart(int start) {
    selStart_ = start;
    selLength_ = 0;
    ClampSelection();
    Notify(Property::Selection);
}

void TextBox::SetSelLength(int length) {
    selLength_ = length;
    ClampSelection();
    Notify(Property::Selection);
}

// The start counts from 0 but Mid counts from 1, hence the + 1. In "abcdef" with start 2 and
// length 3 this reads Mid from 3 and gives "cde".
std::string TextBox::SelText() const {
    if (selLength_ <= 0) return {};
    return base::text::Mid(text_, selStart_ + 1, selLength_);
}

// Replaces the selected part, or inserts at the caret when nothing is selected, and leaves the
// caret behind the new text. In "abcdef" with start 2 and length 3, setting "X" gives "abXf" and
// caret 3.
void TextBox::SetSelText(std::string_view text) {
    std::string before = base::text::Left(text_, selStart_);
    std::string after = base::text::Mid(text_, selStart_ + selLength_ + 1);
    int caret = selStart_ + base::text::Len(text);
    // The joined text is complete before text_ is overwritten, so the argument may itself be a
    // view into text_.
    std::string joined = before + std::string(text) + after;
    bool changed = joined != text_;
    text_ = std::move(joined);
    selStart_ = caret;
    selLength_ = 0;
    ClampSelection();
    // Sent even when the text came out the same, because the caret and selection may still have
    // moved; Change fires only for a different text.
    Notify(Property::Text);
    if (changed) Change.Fire();
}

void TextBox::SetMultiLine(bool on) {
    if (on == multiLine_) return;
    multiLine_ = on;
    Notify(Property::Appearance);
}
void TextBox::SetScrollBars(ScrollBarsKind kind) {
    if (kind == scrollBars_) return;
    scrollBars_ = kind;
    Notify(Property::Appearance);
}
void TextBox::SetLocked(bool on) {
    if (on == locked_) return;
    locked_ = on;
    Notify(Property::Appearance);
}
// Zero means no limit, as UserTyped tests for a value above 0. Text already in the box is not cut
// when the limit is lowered.
void TextBox::SetMaxLength(int length) {
    if (length < 0) throw base::Failure(Name() + ": negative MaxLength");
    if (length == maxLength_) return;
    maxLength_ = length;
    Notify(Property::Appearance);
}
// Only the first character is kept, and it is cut before the comparison so that "**" counts as
// equal to a stored "*".
void TextBox::SetPasswordChar(std::string character) {
    if (base::text::Len(character) > 1) character = base::text::Left(character, 1);
    if (character == passwordChar_) return;
    passwordChar_ = std::move(character);
    Notify(Property::Appearance);
}
void TextBox::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Notify(Property::Appearance);
}
void TextBox::SetBorder(BorderKind border) {
    if (border == border_) return;
    border_ = border;
    Notify(Property::Appearance);
}

// For a widget that reports no selection: the caret is taken to stand at the end of the text.
void TextBox::UserTyped(std::string text) {
    int caret = base::text::Len(text);
    UserTyped(std::move(text), caret, 0);
}

void TextBox::UserTyped(std::string text, int selStart, int selLength) {
    if (locked_ || !Enabled()) {
        Notify(Property::Text);  // the widget must show the model's text again
        return;
    }
    // Remembers that the widget shows more than the model holds. With a limit of 3 and "abc" in
    // the box, typing "abcd" is cut back to "abc": the widget gets a notice to drop the "d", but
    // Change stays silent because the text did not change.
    bool cut = false;
    if (maxLength_ > 0 && base::text::Len(text) > maxLength_) {
        text = base::text::Left(text, maxLength_);
        cut = true;
    }
    bool changed = text != text_;
    text_ = std::move(text);
    selStart_ = selStart;
    selLength_ = selLength;
    ClampSelection();
    if (cut) Notify(Property::Text);
    if (changed) Change.Fire();
}

// The selection comes from the widget, so no notice goes back; it is only fitted to the model's
// text.
void TextBox::UserSelected(int selStart, int selLength) {
    selStart_ = selStart;
    selLength_ = selLength;
    ClampSelection();
}

void TextBox::UserClicked() { Click.Fire(); }
void TextBox::UserDblClicked() { DblClick.Fire(); }

// ---- CommandButton ----

CommandButton::CommandButton(Container container, std::string name, int index)
    : Control(container, std::move(name), index) {}

void CommandButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}

// Keeps at most one default button on the whole form, whatever container the buttons sit in.
// Turning one off does not choose another, so the form may have none.
void CommandButton::SetDefault(bool on) {
    if (on) {
        for (Component* c : OwnerForm().Components()) {
            // The Kind test must come before the static_cast, as the form's list holds components
            // of other classes too.
            if (c == this || c->Kind() != ComponentKind::CommandButton) continue;
            auto* other = static_cast<CommandButton*>(c);
            if (other->default_) {
                other->default_ = false;
                other->Notify(Property::Appearance);
            }
        }
    }
    // Stands after the loop, so setting an already default button again still clears the others.
    if (on == default_) return;
    default_ = on;
    Notify(Property::Appearance);
}

// Same rule of one per form as for the default button, but without notices, so no widget hears of
// a change to this flag.
void CommandButton::SetCancel(bool on) {
    if (on) {
        for (Component* c : OwnerForm().Components()) {
            if (c == this || c->Kind() != ComponentKind::CommandButton) continue;
            static_cast<CommandButton*>(c)->cancel_ = false;
        }
    }
    cancel_ = on;
}

void CommandButton::SetPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Notify(Property::Picture);
}

void CommandButton::SetGraphical(bool on) {
    if (on == graphical_) return;
    graphical_ = on;
    Notify(Property::Appearance);
}

void CommandButton::UserClicked() {
    if (!Enabled()) return;
    Click.Fire();
}

// Space or Return without a modifier clicks the button. The key is set to 0 before the click, so
// the caller finds it used up; this happens for a disabled button too, although UserClicked then
// fires nothing.
void CommandButton::DefaultKeyDown(int& keyCode, int shift) {
    if ((keyCode == key::Space || keyCode == key::Return) && shift == 0) {
        keyCode = 0;
        UserClicked();
    }
}

// ---- CheckBox ----

CheckBox::CheckBox(Container container, std::string name, int index) : Control(container, std::move(name), index) {}

void CheckBox::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}

// Setting a new value from code fires Click just as a user's click does. A Click handler that sets
// the value again ends at the equality test once the value settles.
void CheckBox::SetValue(int value) {
    if (value < Unchecked || value > Grayed)
        throw base::Failure(Name() + ": check box value " + std::to_string(value) + " is not 0, 1 or 2");
    if (value == value_) return;
    value_ = value;
    Notify(Property::Value);
    Click.Fire();
}

void CheckBox::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Notify(Property::Appearance);
}

void CheckBox::UserClicked() {
    if (!Enabled()) return;
    // The user only moves between two states: Checked goes to Unchecked, and both Unchecked and
    // Grayed go to Checked. Grayed can therefore be set by code only.
    value_ = value_ == Checked ? Unchecked : Checked;
    Notify(Property::Value);
    Click.Fire();
}

void CheckBox::DefaultKeyPress(int& character) {
    if (character == ' ') {
        // Uses up the space before the click, so the caller sees no character left to handle.
        character = 0;
        UserClicked();
    }
}

// ---- OptionButton ----

OptionButton::OptionButton(Container container, std::string name, int index)
    : Control(container, std::move(name), index) {}

void OptionButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}

// Turning a button on turns off the others in its group, which is made of the option buttons with
// the same container control and the same page. The others get a notice but no Click; only the
// button that goes on fires one. Turning a button off is silent as well and may leave the group
// with none on.
void OptionButton::SetValue(bool value) {
    if (!value) {
        if (!value_) return;
        value_ = false;
        Notify(Property::Value);
        return;
    }
    for (Component* c : OwnerForm().Components()) {
        if (c == this || c->Kind() != ComponentKind::OptionButton) continue;
        auto* other = static_cast<OptionButton*>(c);
        if (other->ContainerControl() != ContainerControl() || other->ContainerPage() != ContainerPage()) continue;
        if (other->value_) {
            other->value_ = false;
            other->Notify(Property::Value);
        }
    }
    // A button that was on already stops here without Click, so a user's click on the chosen
    // option fires no event.
    if (value_) return;
    value_ = true;
    Notify(Property::Value);
    Click.Fire();
}

// SetValue does the work of the group and fires Click, so firing it here too would report one
// click twice.
void OptionButton::UserClicked() {
    if (!Enabled()) return;
    SetValue(true);
}
void OptionButton::UserDblClicked() { DblClick.Fire(); }

// ---- Frame ----

Frame::Frame(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    SetTabStop(false);
}

void Frame::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}
void Frame::SetBorder(BorderKind border) {
    if (border == border_) return;
    border_ = border;
    Notify(Property::Appearance);
}
void Frame::UserClicked() { Click.Fire(); }
void Frame::UserDblClicked() { DblClick.Fire(); }

// ---- ListControl ----

ListControl::ListControl(Container container, std::string name, int index)
    : Control(container, std::move(name), index) {
    SetBackColor(colour::WindowBackground);
}

// Accepts 0 to ListCount() - 1. The value -1 for "no item" fails here, so callers that allow it
// test for it first.
void ListControl::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= ListCount()) throw base::Failure(IndexFailure(*this, what, index));
}

// Index -1 gives an empty text, so code may ask for the text of the current item when there is
// none. The empty string is static because the method returns a reference, which must outlive the
// call.
const std::string& ListControl::List(int index) const {
    static const std::string empty;
    if (index == -1) return empty;
    CheckIndex(index, "item");
    return items_[static_cast<std::size_t>(index)].text;
}

void ListControl::SetList(int index, std::string text) {
    CheckIndex(index, "item");
    // The lookup entry is found by hashing the item's present text, so it has to be taken out
    // before the text is replaced and put in again afterwards. An empty textIndex_ means that no
    // lookup has been built, and there is nothing to keep up.
    if (!textIndex_.empty()) IndexRemoved(index);
    // The item keeps its place even in a sorted list, and the current index stays as it is.
    items_[static_cast<std::size_t>(index)].text = std::move(text);
    if (!textIndex_.empty()) IndexInserted(index);
    Notify(Property::ItemChanged, index);
}

long ListControl::ItemData(int index) const {
    CheckIndex(index, "item");
    return items_[static_cast<std::size_t>(index)].data;
}

void ListControl::SetItemData(int index, long data) {
    CheckIndex(index, "item");
    items_[static_cast<std::size_t>(index)].data = data;
}

// Inserts an item and returns the place it got. Index -1 lets the list choose: the sorted place if
// the list is sorted, otherwise the end. An explicit index from 0 to ListCount() is used as given,
// in a sorted list too.
int ListControl::AddItem(std::string text, int index) {
    if (index < -1 || index > ListCount()) throw base::Failure(IndexFailure(*this, "insert position", index));
    if (index == -1) {
        if (sorted_) {
            // upper_bound puts a new text behind its equals: a second "b" added to "a", "b", "c"
            // lands at 2. The search relies on the items being in order already.
            auto at = std::upper_bound(items_.begin(), items_.end(), text,
                                       [](const std::string& t, const Item& item) { return TextLess(t, item.text); });
            index = static_cast<int>(at - items_.begin());
        } else {
            index = ListCount();
        }
    }
    items_.insert(items_.begin() + index, Item{std::move(text), 0, false});
    if (!textIndex_.empty()) {
        // The items from index on moved down one place.
        for (auto& entry : textIndex_)
            if (entry.second >= index) ++entry.second;
        // Comes after the shift; done earlier, the new entry would be moved up along with the
        // others and point one item too far.
        IndexInserted(index);
    }
    // Keeps the same item current: with item 3 current, an insert at 3 makes it 4. With no current
    // item, -1 is below any valid place and stays.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    Notify(Property::ItemAdded, index);
    return index;
}

// Removes one item and moves the current index with the list: with 5 current, removing 2 makes it
// 4, and removing the current item leaves none. No Click fires for this.
void ListControl::RemoveItem(int index) {
    CheckIndex(index, "item");
    if (!textIndex_.empty()) {
        // Has to run before the erase, because it reads the item's text to find the entry.
        // Lowering the later entries by one keeps textIndex_ sorted, since entries with equal
        // hashes keep their order among themselves.
        IndexRemoved(index);
        for (auto& entry : textIndex_)
            if (entry.second > index) --entry.second;
    }
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    // Called once items_ and listIndex_ are up to date, since ComboBox tests listIndex_ in it and
    // ListBox tests ListCount().
    ItemsRemovedAt(index);
    Notify(Property::ItemRemoved, index);
}

void ListControl::Clear() {
    items_.clear();
    textIndex_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    // Here -1 stands for the whole list rather than for one item.
    ItemsRemovedAt(-1);
    Notify(Property::ItemsCleared);
}

// Affects only later calls of AddItem without a position; items already in the list are not
// rearranged.
void ListControl::SetSorted(bool on) { sorted_ = on; }

namespace {

// Different texts may share a hash, so a hit is only a candidate and FindItem compares the text as
// well.
std::size_t TextHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

// Puts a (hash, index) pair at its sorted place. The item must be in items_ already, and
// FindItem's binary search depends on this order.
void ListControl::IndexInserted(int index) {
    const std::pair<std::size_t, int> entry{TextHash(items_[static_cast<std::size_t>(index)].text), index};
    textIndex_.insert(std::lower_bound(textIndex_.begin(), textIndex_.end(), entry), entry);
}

void ListControl::IndexRemoved(int index) {
    const std::pair<std::size_t, int> entry{TextHash(items_[static_cast<std::size_t>(index)].text), index};
    const auto at = std::lower_bound(textIndex_.begin(), textIndex_.end(), entry);
    if (at != textIndex_.end() && *at == entry) textIndex_.erase(at);
    // The last entry gone: the index is simply made again when next needed.
}

// Returns the first item whose text is exactly equal, or -1. The lookup is built on the first
// search of a list with 64 or more items and then kept up by the methods that change items, so it
// stays in use even if the list later gets shorter.
int ListControl::FindItem(std::string_view text) const {
    // A short list is searched from the top; a long one through its index of texts.
    constexpr std::size_t kIndexedFrom = 64;
    if (textIndex_.empty()) {
        if (items_.size() < kIndexedFrom) {
            for (std::size_t i = 0; i < items_.size(); ++i)
                if (items_[i].text == text) return static_cast<int>(i);
            return -1;
        }
        textIndex_.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) textIndex_.emplace_back(TextHash(items_[i].text), static_cast<int>(i));
        std::sort(textIndex_.begin(), textIndex_.end());
    }
    // Entries of one hash run in index order: the first whose text is equal is the first item.
    const std::size_t hash = TextHash(text);
    // The pair {hash, -1} sorts before every real entry of that hash, as real indexes start at 0.
    // The loop therefore begins at the first candidate and ends where the hash changes.
    for (auto at = std::lower_bound(textIndex_.begin(), textIndex_.end(), std::pair<std::size_t, int>{hash, -1});
         at != textIndex_.end() && at->first == hash; ++at)
        if (items_[static_cast<std::size_t>(at->second)].text == text) return at->second;
    return -1;
}

// ---- ComboBox ----

ComboBox::ComboBox(Container container, std::string name, int index) : ListControl(container, std::move(name), index) {}

void ComboBox::SetStyle(ComboStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify(Property::Appearance);
}

// A DropdownList can only show one of its items, so the text must match one; the change then goes
// through SetListIndex and fires Click. The other styles take any text, make the matching item
// current or none at all, and fire Change instead.
void ComboBox::SetText(std::string text) {
    if (style_ == ComboStyle::DropdownList) {
        int found = FindItem(text);
        if (found < 0) throw base::Failure(Name() + ": \"" + text + "\" is not an item of the list");
        SetListIndex(found);
        return;
    }
    if (text == text_) return;
    text_ = std::move(text);
    listIndex_ = FindItem(text_);
    Notify(Property::Text);
    Change.Fire();
}

// Makes an item current and copies its text into the box; -1 empties the box. It fires Click and
// not Change, although the text is changed as well.
void ComboBox::SetListIndex(int index) {
    if (index != -1) CheckIndex(index, "ListIndex");
    if (index == listIndex_) return;
    listIndex_ = index;
    text_ = index >= 0 ? items_[static_cast<std::size_t>(index)].text : std::string();
    Notify(Property::Selection);
    Click.Fire();
}

void ComboBox::SetLocked(bool on) {
    if (on == locked_) return;
    locked_ = on;
    Notify(Property::Appearance);
}

void ComboBox::UserSelected(int index) {
    if (locked_ || !Enabled()) return;
    // A pick from the list is a click even of the entry the box shows already (its text may have
    // been set by code, which selects the entry of that text without a click).
    if (index >= 0 && index == listIndex_) {
        Click.Fire();
        return;
    }
    SetListIndex(index);
}

// Accepted text sends no notice, because the widget shows it already. Refused text does, so that
// the widget goes back to the model's text.
void ComboBox::UserTyped(std::string text) {
    if (locked_ || style_ == ComboStyle::DropdownList) {
        Notify(Property::Text);
        return;
    }
    if (text == text_) return;
    text_ = std::move(text);
    listIndex_ = FindItem(text_);
    Change.Fire();
}

void ComboBox::UserDroppedDown() { DropDown.Fire(); }

void ComboBox::ItemsRemovedAt(int index) {
    (void)index;
    // Runs after the removal, so -1 means that the shown item is gone. A DropdownList may not go
    // on showing it, while the text of the other styles stands on its own and is kept.
    if (listIndex_ == -1 && style_ == ComboStyle::DropdownList) text_.clear();
}

// ---- ListBox ----

ListBox::ListBox(Container container, std::string name, int index) : ListControl(container, std::move(name), index) {}

void ListBox::SetMultiSelect(MultiSelectKind kind) {
    if (kind == multiSelect_) return;
    multiSelect_ = kind;
    Notify(Property::Appearance);
}

void ListBox::SetCheckBoxes(bool on) {
    if (on == checkBoxes_) return;
    checkBoxes_ = on;
    Notify(Property::Appearance);
}

bool ListBox::Selected(int index) const {
    CheckIndex(index, "item");
    return items_[static_cast<std::size_t>(index)].selected;
}

// With multi-select or check boxes each item carries its own flag, and turning one on also makes
// it the current item; turning one off leaves the current item alone. Click fires only when the
// flag changes.
void ListBox::SetSelected(int index, bool on) {
    CheckIndex(index, "item");
    auto& item = items_[static_cast<std::size_t>(index)];
    if (multiSelect_ == MultiSelectKind::None && !checkBoxes_) {
        // Without multi-select the selected item is the ListIndex item.
        if (on) {
            SetListIndex(index);
        } else if (listIndex_ == index) {
            SetListIndex(-1);
        }
        return;
    }
    if (item.selected == on) return;
    item.selected = on;
    if (on) listIndex_ = index;
    Notify(Property::Selection, index);
    Click.Fire();
}

// In single selection the count comes from the current index; otherwise the flags of the items are
// counted.
int ListBox::SelCount() const {
    if (multiSelect_ == MultiSelectKind::None && !checkBoxes_) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

void ListBox::SetListIndex(int index) {
    if (index != -1) CheckIndex(index, "ListIndex");
    if (index == listIndex_) return;
    if (multiSelect_ == MultiSelectKind::None && !checkBoxes_) {
        // In single selection the flags must follow the current index, because Selected() reads
        // the flag and not the index. In the other modes the flags are the user's own choice, and
        // only the current item moves.
        for (auto& item : items_) item.selected = false;
        if (index >= 0) items_[static_cast<std::size_t>(index)].selected = true;
    }
    listIndex_ = index;
    // A later Shift click in Extended mode selects from this item.
    anchor_ = index;
    Notify(Property::Selection);
    Click.Fire();
}

std::string ListBox::Text() const {
    if (listIndex_ < 0) return {};
    return items_[static_cast<std::size_t>(listIndex_)].text;
}

// An empty list takes any index and stays at 0; otherwise the index must name an item.
void ListBox::SetTopIndex(int index) {
    if (ListCount() == 0) {
        topIndex_ = 0;
        return;
    }
    CheckIndex(index, "TopIndex");
    if (index == topIndex_) return;
    topIndex_ = index;
    Notify(Property::Appearance);
}

void ListBox::SetColumns(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    Notify(Property::Appearance);
}

// Handles one click by mode. A click on a check box toggles only that item, whatever the
// multi-select kind, and fires ItemCheck before Click. Other clicks follow multiSelect_, where
// shift is a mask of the modifier keys.
void ListBox::UserClickItem(int index, int shift, bool onCheckBox) {
    if (!Enabled()) return;
    CheckIndex(index, "item");
    if (checkBoxes_ && onCheckBox) {
        auto& item = items_[static_cast<std::size_t>(index)];
        item.selected = !item.selected;
        listIndex_ = index;
        Notify(Property::Selection, index);
        ItemCheck.Fire(index);
        Click.Fire();
        return;
    }
    switch (multiSelect_) {
        case MultiSelectKind::None:
            if (index == listIndex_) {
                Click.Fire();  // the legacy box reports every click on an item
                return;
            }
            // A click beside the check box makes the item current without touching its tick.
            if (checkBoxes_) {
                listIndex_ = index;
                Notify(Property::Selection);
                Click.Fire();
                return;
            }
            SetListIndex(index);
            return;
        case MultiSelectKind::Simple: {
            auto& item = items_[static_cast<std::size_t>(index)];
            item.selected = !item.selected;
            break;
        }
        case MultiSelectKind::Extended:
            // Shift selects exactly the range between anchor and click and leaves the anchor in
            // place, so the next Shift click turns about the same item: with anchor 2, a click on
            // 5 selects 2 to 5, and then one on 1 selects 1 to 2. Without a valid anchor the click
            // falls through to the Ctrl or plain case.
            if ((shift & ShiftMask) != 0 && anchor_ >= 0 && anchor_ < ListCount()) {
                int low = std::min(anchor_, index);
                int high = std::max(anchor_, index);
                for (int i = 0; i < ListCount(); ++i) items_[static_cast<std::size_t>(i)].selected = i >= low && i <= high;
            } else if ((shift & CtrlMask) != 0) {
                // Ctrl toggles one item, keeps the others and moves the anchor here.
                auto& item = items_[static_cast<std::size_t>(index)];
                item.selected = !item.selected;
                anchor_ = index;
            } else {
                for (auto& item : items_) item.selected = false;
                items_[static_cast<std::size_t>(index)].selected = true;
                anchor_ = index;
            }
            break;
    }
    listIndex_ = index;
    Notify(Property::Selection);
    Click.Fire();
}

void ListBox::UserDblClickItem(int index) {
    UserClickItem(index);
    UserDblClickItemAfterClick(index);
}

// Reports the double click alone, without a click before it. The index is tested again because a
// Click handler may have shortened the list in the meantime.
void ListBox::UserDblClickItemAfterClick(int index) {
    CheckIndex(index, "item");
    DblClick.Fire();
}

// The widget has scrolled already, so the position is only recorded, and one outside the list is
// ignored.
void ListBox::UserScrolled(int topIndex) {
    if (topIndex >= 0 && topIndex < ListCount()) topIndex_ = topIndex;
}

void ListBox::ItemsRemovedAt(int index) {
    if (index < 0) {
        topIndex_ = 0;
        anchor_ = -1;
        return;
    }
    // Pulls the top item back into a shortened list: with 10 items and top 9, removing one leaves
    // 9 items and top 8. An anchor past the end is dropped instead of moved.
    if (topIndex_ >= ListCount()) topIndex_ = std::max(0, ListCount() - 1);
    if (anchor_ >= ListCount()) anchor_ = -1;
}

// ---- FileListBox ----

FileListBox::FileListBox(Container container, std::string name, int index)
    : ListControl(container, std::move(name), index) {}

// Throws before anything is changed if the folder is missing. The same folder set again still
// reads the files anew, but only a different path gives the path notice and PathChange, after the
// list has been filled.
void FileListBox::SetPath(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw base::Failure(Name() + ": folder " + base::NativePath(folder) + " does not exist");
    bool changed = folder != path_;
    path_ = folder;
    Refresh();
    if (changed) {
        Notify(Property::Path);
        PathChange.Fire();
    }
}

void FileListBox::SetPattern(std::string pattern) {
    if (pattern == pattern_) return;
    pattern_ = std::move(pattern);
    // Before a folder is set there is nothing to read; the stored pattern is then applied by the
    // first SetPath.
    if (!path_.empty()) Refresh();
    Notify(Property::Path);
    PatternChange.Fire();
}

// Reads the folder again and leaves no item current, without a Click. Only regular files that
// match the pattern are listed, and names starting with a dot are left out.
void FileListBox::Refresh() {
    std::vector<std::string> names;
    std::error_code error;
    if (!path_.empty()) {
        // With the error code passed in, a folder that cannot be opened gives an iterator already
        // at its end, and the list comes out empty.
        for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
            std::error_code statError;
            if (!entry.is_regular_file(statError)) continue;
            std::string name = base::NativePath(entry.path().filename());
            if (name.empty() || name.front() == '.') continue;
            if (MatchesAnyPattern(pattern_, name)) names.push_back(std::move(name));
        }
    }
    // A directory iterator promises no order, so the names are sorted here.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return TextLess(a, b); });
    items_.clear();
    for (auto& n : names) items_.push_back(Item{std::move(n), 0, false});
    ItemsReplaced();
    listIndex_ = -1;
    newIndex_ = -1;
    Notify(Property::ItemsCleared);
}

std::string FileListBox::FileName() const {
    if (listIndex_ < 0) return {};
    return items_[static_cast<std::size_t>(listIndex_)].text;
}

// The name must equal a listed one exactly, including case; choosing it fires Click through
// SetListIndex unless it is current already.
void FileListBox::SetFileName(std::string_view name) {
    int found = FindItem(name);
    if (found < 0) throw base::Failure(Name() + ": no file " + std::string(name) + " in the list");
    SetListIndex(found);
}

void FileListBox::SetListIndex(int index) {
    if (index != -1) CheckIndex(index, "ListIndex");
    if (index == listIndex_) return;
    listIndex_ = index;
    Notify(Property::Selection);
    Click.Fire();
}

void FileListBox::UserClickItem(int index) {
    if (!Enabled()) return;
    CheckIndex(index, "item");
    if (index == listIndex_) {
        Click.Fire();
        return;
    }
    SetListIndex(index);
}

void FileListBox::UserDblClickItem(int index) {
    UserClickItem(index);
    UserDblClickItemAfterClick(index);
}

void FileListBox::UserDblClickItemAfterClick(int index) {
    CheckIndex(index, "item");
    DblClick.Fire();
}

// ---- PictureBox ----

PictureBox::PictureBox(Container container, std::string name, int index) : Control(container, std::move(name), index) {}

void PictureBox::SetPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Notify(Property::Picture);
}
void PictureBox::SetBorder(BorderKind border) {
    if (border == border_) return;
    border_ = border;
    Notify(Property::Appearance);
}
void PictureBox::SetAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    Notify(Property::Appearance);
}
void PictureBox::UserClicked() { Click.Fire(); }
void PictureBox::UserDblClicked() { DblClick.Fire(); }

// ---- Image ----

Image::Image(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    SetTabStop(false);
}

void Image::SetPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Notify(Property::Picture);
}
void Image::SetStretch(bool on) {
    if (on == stretch_) return;
    stretch_ = on;
    Notify(Property::Appearance);
}
void Image::SetBorder(BorderKind border) {
    if (border == border_) return;
    border_ = border;
    Notify(Property::Appearance);
}
void Image::UserClicked() { Click.Fire(); }
void Image::UserDblClicked() { DblClick.Fire(); }

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int index) : Component(form, std::move(name), index) {}
Timer::Timer(Container container, std::string name, int index)
    : Component(container.OwnerForm(), std::move(name), index) {}

// Zero is allowed and keeps the timer silent, as UserElapsed asks for an interval above 0.
void Timer::SetInterval(int milliseconds) {
    if (milliseconds < 0) throw base::Failure(Name() + ": negative interval");
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Notify(Property::Interval);
}

void Timer::SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

void Timer::UserElapsed() {
    // Tested again at the moment of firing, so an elapse reported after the timer was disabled or
    // set to 0 gives no Tick.
    if (Enabled() && interval_ > 0) Tick.Fire();
}

// ---- ProgressBar ----

ProgressBar::ProgressBar(Container container, std::string name, int index)
    : Control(container, std::move(name), index) {
    SetTabStop(false);
}

// Min stays strictly below Max, so the range is never empty. A value that falls outside is moved
// to the new limit, and the one Range notice covers that too.
void ProgressBar::SetMin(double min) {
    if (min >= max_) throw base::Failure(Name() + ": Min must stay below Max");
    if (min == min_) return;
    min_ = min;
    if (value_ < min_) value_ = min_;
    Notify(Property::Range);
}

void ProgressBar::SetMax(double max) {
    if (max <= min_) throw base::Failure(Name() + ": Max must stay above Min");
    if (max == max_) return;
    max_ = max;
    if (value_ > max_) value_ = max_;
    Notify(Property::Range);
}

// Picks the order in which every step keeps Min below Max. From 0..100 to 200..300, setting Min
// first would fail against 100, so Max goes to 300 first; from 0..100 to -50..-10, Min goes first.
void ProgressBar::SetRange(double min, double max) {
    if (min >= max) throw base::Failure(Name() + ": Min must stay below Max");
    if (min < max_) {
        SetMin(min);
        SetMax(max);
    } else {
        SetMax(max);
        SetMin(min);
    }
}

// A value outside the range is refused here, unlike in SetMin and SetMax, which move it to the
// limit.
void ProgressBar::SetValue(double value) {
    if (value < min_ || value > max_)
        throw base::Failure(Name() + ": value " + std::to_string(value) + " outside Min..Max");
    if (value == value_) return;
    value_ = value;
    Notify(Property::Value);
}

void ProgressBar::SetSmooth(bool on) {
    if (on == smooth_) return;
    smooth_ = on;
    Notify(Property::Appearance);
}

// ---- UpDown ----

UpDown::UpDown(Container container, std::string name, int index) : Control(container, std::move(name), index) {}

// Min may lie above Max, which turns the arrows round in Step. The present value is not adjusted
// here; the next SetValue clamps it.
void UpDown::SetMin(int min) {
    if (min == min_) return;
    min_ = min;
    Notify(Property::Range);
}

void UpDown::SetMax(int max) {
    if (max == max_) return;
    max_ = max;
    Notify(Property::Range);
}

void UpDown::SetValue(int value) {
    // Sorts the two limits, since std::clamp needs the lower one first.
    int low = std::min(min_, max_);
    int high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    if (value == value_) return;
    value_ = value;
    Notify(Property::Value);
    // The buddy's own Change fires inside SetText, before the Change of this control. As value_ is
    // stored by then, a handler that sets the same number again ends at the equality test above.
    if (syncBuddy_ && buddy_ != nullptr && buddy_->Kind() == ComponentKind::TextBox)
        static_cast<TextBox*>(buddy_)->SetText(std::to_string(value_));
    Change.Fire();
}

void UpDown::SetIncrement(int increment) {
    if (increment <= 0) throw base::Failure(Name() + ": increment must be above 0");
    increment_ = increment;
    Notify(Property::Range);
}

// Null means no buddy. Linking does not write the number into the text box; that happens at the
// next change of the value.
void UpDown::SetBuddy(Control* buddy) {
    if (buddy == buddy_) return;
    buddy_ = buddy;
    Notify(Property::Appearance);
}

void UpDown::SetHorizontal(bool on) {
    if (on == horizontal_) return;
    horizontal_ = on;
    Notify(Property::Appearance);
}

void UpDown::Step(int delta) {
    int low = std::min(min_, max_);
    int high = std::max(min_, max_);
    // Min above Max turns the arrows round, as the legacy control does.
    if (min_ > max_) delta = -delta;
    int next = value_ + delta;
    // Passing a limit lands on a limit and carries no remainder over. In 0..10 at 9 with increment
    // 3, the sum 12 gives 0 with wrap and 10 without.
    if (next > high) next = wrap_ ? low : high;
    if (next < low) next = wrap_ ? high : low;
    SetValue(next);
}

// The value moves first, so Change comes before UpClick. At a limit without wrap the value stays
// and only UpClick fires.
void UpDown::UserUp() {
    if (!Enabled()) return;
    Step(increment_);
    UpClick.Fire();
}

void UpDown::UserDown() {
    if (!Enabled()) return;
    Step(-increment_);
    DownClick.Fire();
}

// ---- PageView ----

PageView::PageView(Container container, std::string name, int index)
    : Control(container, std::move(name), index), document_(std::make_unique<PageDocument>()) {
    // The document belongs to this view through a unique_ptr, and its two events are passed on as
    // notices: new content asks for a repaint, a new view for a change of appearance.
    document_->ContentChanged.Connect([this] { Notify(Property::Repaint); });
    document_->ViewChanged.Connect([this] { Notify(Property::Appearance); });
}

// Destroying the unique_ptr needs the full PageDocument type at this point.
PageView::~PageView() = default;

// Pages count from 1, so smaller numbers become 1. There is no upper limit here, and the notice
// goes out even for the same page.
void PageView::SetFirstPage(int page) {
    firstPage_ = std::max(1, page);
    Notify(Property::Selection);
}

void PageView::UserDblClicked() {
    // The handler runs first, so the zoom and step it sets are the ones used for the enlargement
    // below.
    DblClick.Fire();
    PageDocument& doc = Document();
    doc.SetZoom(doc.Zoom() + doc.ZoomStep());
}

}  // namespace ui
