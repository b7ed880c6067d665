/*
 * Holds the model of toolbars, rebars and status bars: ordered lists whose 1-based positions are
 * turned into vector indexes by subtracting one. Buttons, menu entries and panels are owned by
 * their parent and point back to it. A change in one runs through its private Notify to the
 * parent, which looks up the position and sends ItemChanged. Their setters compare first, so an
 * unchanged value stays silent. The User... methods take input from the binding, update the state
 * and then fire the events, so that handlers see the new state.
 */
#include "ui/toolbar.h"

#include <algorithm>

#include "base/failure.h"

namespace ui {

// ---- ButtonMenu ----

ButtonMenu::ButtonMenu(ToolbarButton& button, std::string key, std::string text)
    : button_(&button), key_(std::move(key)), text_(std::move(text)) {}

// The position is searched by address instead of stored, since adding or removing entries shifts
// it. An entry that is not in the list gives 0.
int ButtonMenu::Index() const {
    for (int i = 1; i <= button_->MenuCount(); ++i)
        if (&button_->Menu(i) == this) return i;
    return 0;
}

void ButtonMenu::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // An entry has no notice of its own: its button reports the change, so the index sent is the
    // button's, not the entry's.
    button_->Notify();
}
void ButtonMenu::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    button_->Notify();
}
void ButtonMenu::SetVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    button_->Notify();
}

// ---- ToolbarButton ----

ToolbarButton::ToolbarButton(Toolbar& toolbar, std::string key, std::string caption, ButtonStyle style,
                             std::string image)
    : toolbar_(&toolbar), key_(std::move(key)), caption_(std::move(caption)), image_(std::move(image)), style_(style) {}

// Ends in ItemChanged with the position found at that moment, so insertions before this button
// need no bookkeeping.
void ToolbarButton::Notify() { toolbar_->ButtonChanged(*this); }

int ToolbarButton::Index() const {
    for (int i = 1; i <= toolbar_->ButtonCount(); ++i)
        if (&toolbar_->Button(i) == this) return i;
    return 0;
}

void ToolbarButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify();
}
void ToolbarButton::SetToolTipText(std::string text) {
    if (text == toolTip_) return;
    toolTip_ = std::move(text);
    Notify();
}
void ToolbarButton::SetImage(std::string keyOrIndex) {
    if (keyOrIndex == image_) return;
    image_ = std::move(keyOrIndex);
    Notify();
}
void ToolbarButton::SetStyle(ButtonStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify();
}

// Only pressing a group button touches its neighbours. Setting 0 releases this button alone, so a
// group can stand with none pressed.
void ToolbarButton::SetValue(int value) {
    if (value != 0 && value != 1)
        throw base::Failure(toolbar_->Name() + ": button value " + std::to_string(value) + " is not 0 or 1");
    if (value == value_) return;
    value_ = value;
    if (value == 1 && style_ == ButtonStyle::ButtonGroup) {
        // The group is the run of group buttons around this one, up to a separator or another style.
        int index = Index();
        // Walks left, then right, from this button. With group buttons at 2, 3 and 4 and
        // separators at 1 and 5, pressing 3 visits 2, stops at 1, then visits 4 and stops at 5.
        for (int step : {-1, 1}) {
            for (int i = index + step; i >= 1 && i <= toolbar_->ButtonCount(); i += step) {
                ToolbarButton& other = toolbar_->Button(i);
                if (other.style_ != ButtonStyle::ButtonGroup) break;
                if (other.value_ != 0) {
                    // Written directly, as the neighbour needs no group walk of its own; only one
                    // that was pressed sends a notice.
                    other.value_ = 0;
                    other.Notify();
                }
            }
        }
    }
    // Sent last, when the neighbours are already released; during their notices this button
    // already reads as pressed.
    Notify();
}

void ToolbarButton::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Notify();
}
void ToolbarButton::SetVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    Notify();
}
void ToolbarButton::SetWidth(Twips width) {
    if (width == width_) return;
    width_ = width;
    Notify();
}

ButtonMenu& ToolbarButton::AddMenu(std::string key, std::string text) {
    // Empty keys are exempt, so a button can hold several entries without a key.
    if (!key.empty() && FindMenu(key) != nullptr)
        throw base::Failure(toolbar_->Name() + ": button menu key " + key + " is already used");
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not, hence the plain new. Each entry has its own heap object, so references to it survive
    // growth of the list.
    menus_.push_back(std::unique_ptr<ButtonMenu>(new ButtonMenu(*this, std::move(key), std::move(text))));
    Notify();
    return *menus_.back();
}

void ToolbarButton::RemoveMenu(std::string_view key) {
    auto found = std::find_if(menus_.begin(), menus_.end(), [&](const auto& m) { return m->Key() == key; });
    if (found == menus_.end()) throw base::Failure(toolbar_->Name() + ": no button menu " + std::string(key));
    // Destroys the entry: references and pointers obtained from AddMenu, Menu or FindMenu for it
    // end here.
    menus_.erase(found);
    Notify();
}

void ToolbarButton::ClearMenus() {
    if (menus_.empty()) return;
    menus_.clear();
    Notify();
}

ButtonMenu& ToolbarButton::Menu(int index) const {
    if (index < 1 || index > MenuCount())
        throw base::Failure(toolbar_->Name() + ": button menu " + std::to_string(index) + " outside 1.." +
                            std::to_string(MenuCount()));
    return *menus_[static_cast<std::size_t>(index - 1)];
}

ButtonMenu& ToolbarButton::Menu(std::string_view key) const {
    ButtonMenu* menu = FindMenu(key);
    if (menu == nullptr) throw base::Failure(toolbar_->Name() + ": no button menu " + std::string(key));
    return *menu;
}

// An empty key is compared like any other and finds the first entry without a key, unlike
// FindButton, which answers nullptr.
ButtonMenu* ToolbarButton::FindMenu(std::string_view key) const {
    for (const auto& m : menus_)
        if (m->Key() == key) return m.get();
    return nullptr;
}

// ---- Toolbar ----

Toolbar::Toolbar(Container container, std::string name, int index) : Control(container, std::move(name), index) {}

Toolbar::~Toolbar() = default;

// The binding learns only which button changed, not which property, and has to read the button
// again.
void Toolbar::ButtonChanged(const ToolbarButton& button) { Notify(Property::ItemChanged, button.Index()); }

ToolbarButton& Toolbar::AddButton(std::string key, std::string caption, ButtonStyle style, std::string image, int index) {
    // One past the end is accepted: with 3 buttons, 4 appends just as 0 does, and 5 throws. This
    // and the key check come before any change, so a failure leaves the bar as it was.
    if (index < 0 || index > ButtonCount() + 1)
        throw base::Failure(Name() + ": button position " + std::to_string(index) + " outside the toolbar");
    if (!key.empty() && FindButton(key) != nullptr) throw base::Failure(Name() + ": button key " + key + " is already used");
    if (index == 0) index = ButtonCount() + 1;
    auto button = std::unique_ptr<ToolbarButton>(
        new ToolbarButton(*this, std::move(key), std::move(caption), style, std::move(image)));
    // Taken before the move into the list, which leaves the local pointer empty.
    ToolbarButton& added = *button;
    buttons_.insert(buttons_.begin() + (index - 1), std::move(button));
    Notify(Property::ItemAdded, index);
    return added;
}

void Toolbar::RemoveButton(int index) {
    // Called for its range check; erase with a bad position would be undefined.
    Button(index);
    buttons_.erase(buttons_.begin() + (index - 1));
    // Carries the position the button had; the buttons after it have already moved down by one.
    Notify(Property::ItemRemoved, index);
}

void Toolbar::ClearButtons() {
    buttons_.clear();
    Notify(Property::ItemsCleared);
}

ToolbarButton& Toolbar::Button(int index) const {
    if (index < 1 || index > ButtonCount())
        throw base::Failure(Name() + ": button " + std::to_string(index) + " outside 1.." + std::to_string(ButtonCount()));
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton& Toolbar::Button(std::string_view key) const {
    ToolbarButton* button = FindButton(key);
    if (button == nullptr) throw base::Failure(Name() + ": no button with key " + std::string(key));
    return *button;
}

// An empty key never matches, so separators and other buttons without a key are reached by
// position only.
ToolbarButton* Toolbar::FindButton(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& b : buttons_)
        if (b->Key() == key) return b.get();
    return nullptr;
}

// The bar keeps the bare pointer and does not own the list. Both image lists report the same
// Picture property, so the notice does not tell which one changed.
void Toolbar::SetImages(ImageList* images) {
    if (images == images_) return;
    images_ = images;
    Notify(Property::Picture);
}
void Toolbar::SetHotImages(ImageList* images) {
    if (images == hotImages_) return;
    hotImages_ = images;
    Notify(Property::Picture);
}
void Toolbar::SetStyle(ToolbarStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify(Property::Appearance);
}
void Toolbar::SetTextAlignment(ToolbarTextAlign align) {
    if (align == textAlign_) return;
    textAlign_ = align;
    Notify(Property::Appearance);
}
void Toolbar::SetShowTips(bool on) {
    if (on == showTips_) return;
    showTips_ = on;
    Notify(Property::Appearance);
}
void Toolbar::SetWrappable(bool on) {
    if (on == wrappable_) return;
    wrappable_ = on;
    Notify(Property::Appearance);
}
void Toolbar::SetButtonSize(Twips width, Twips height) {
    if (width == buttonWidth_ && height == buttonHeight_) return;
    buttonWidth_ = width;
    buttonHeight_ = height;
    Notify(Property::Appearance);
}

// SetValue sends its ItemChanged notices before ButtonClick, so a handler reads the new Value: a
// Check button at 0 already reads 1. Clicking a pressed group button changes nothing but still
// fires ButtonClick.
void Toolbar::UserClickButton(ToolbarButton& button) {
    if (!Enabled() || !button.Enabled() || !button.Visible()) return;
    switch (button.Style()) {
        case ButtonStyle::Separator:
        case ButtonStyle::Placeholder: return;
        case ButtonStyle::Check: button.SetValue(button.Value() == 0 ? 1 : 0); break;
        case ButtonStyle::ButtonGroup: button.SetValue(1); break;
        default: break;
    }
    ButtonClick.Fire(button);
}

void Toolbar::UserClickButton(std::string_view key) { UserClickButton(Button(key)); }

void Toolbar::UserDropDown(ToolbarButton& button) {
    if (!Enabled() || !button.Enabled()) return;
    ButtonDropDown.Fire(button);
}

void Toolbar::UserClickButtonMenu(ToolbarButton& button, ButtonMenu& menu) {
    if (!Enabled() || !button.Enabled() || !menu.Enabled()) return;
    ButtonMenuClick.Fire(button, menu);
}

// Both keys are looked up before the enabled tests, so an unknown key throws even on a disabled
// bar.
void Toolbar::UserClickButtonMenu(std::string_view buttonKey, std::string_view menuKey) {
    ToolbarButton& button = Button(buttonKey);
    UserClickButtonMenu(button, button.Menu(menuKey));
}

// ---- Rebar ----

namespace {
constexpr Twips kBandSpacing = 60;  // border between band rows
}

Rebar::Rebar(Container container, std::string name, int index) : Control(container, std::move(name), index) {}

// Stores a copy, so later changes to the caller's band have no effect here; use SetBand or one of
// the narrower setters.
int Rebar::AddBand(const RebarBand& band) {
    bands_.push_back(band);
    Notify(Property::ItemAdded, BandCount());
    return BandCount();
}

int Rebar::AddBand(Control* child, Twips minHeight, bool newRow) {
    RebarBand band;
    band.child = child;
    band.minHeight = minHeight;
    band.newRow = newRow;
    return AddBand(band);
}

// Refers into the vector of bands itself, so adding or removing a band can invalidate the
// reference.
const RebarBand& Rebar::Band(int index) const {
    if (index < 1 || index > BandCount())
        throw base::Failure(Name() + ": band " + std::to_string(index) + " outside 1.." + std::to_string(BandCount()));
    return bands_[static_cast<std::size_t>(index - 1)];
}

// Replaces the whole band and notifies without comparing, so equal contents are reported too.
void Rebar::SetBand(int index, const RebarBand& band) {
    Band(index);
    bands_[static_cast<std::size_t>(index - 1)] = band;
    Notify(Property::ItemChanged, index);
}

void Rebar::SetBandChild(int index, Control* child) {
    Band(index);
    bands_[static_cast<std::size_t>(index - 1)].child = child;
    Notify(Property::ItemChanged, index);
}

void Rebar::SetBandVisible(int index, bool visible) {
    Band(index);
    auto& band = bands_[static_cast<std::size_t>(index - 1)];
    if (band.visible == visible) return;
    band.visible = visible;
    Notify(Property::ItemChanged, index);
}

void Rebar::RemoveBand(int index) {
    Band(index);
    bands_.erase(bands_.begin() + (index - 1));
    Notify(Property::ItemRemoved, index);
}

// The first visible band opens a row whatever its newRow says. A hidden band is skipped together
// with its newRow: a visible band, a hidden one with newRow and a plain visible one make 1 row.
int Rebar::RowCount() const {
    int rows = 0;
    bool first = true;
    for (const auto& band : bands_) {
        if (!band.visible) continue;
        if (first || band.newRow) ++rows;
        first = false;
    }
    return rows;
}

// Bands of 300 and 400 in one row and a band of 350 with newRow give 400 + 350 + 2 * 60 = 870.
// Without visible bands the result is 0.
Twips Rebar::NeededHeight() const {
    Twips total = 0;
    Twips rowHeight = 0;
    bool first = true;
    int rows = 0;
    for (const auto& band : bands_) {
        if (!band.visible) continue;
        if (!first && band.newRow) {
            // A row's height is known only when the next row starts; the last row is added after
            // the loop.
            total += rowHeight;
            rowHeight = 0;
        }
        if (first || band.newRow) ++rows;
        first = false;
        Twips height = band.minHeight;
        // A child taller than its band's minimum height raises the row.
        if (band.child != nullptr) height = std::max(height, band.child->Height());
        rowHeight = std::max(rowHeight, height);
    }
    total += rowHeight;
    return rows == 0 ? 0 : total + rows * kBandSpacing;
}

void Rebar::SetBandBorders(bool on) {
    if (on == bandBorders_) return;
    bandBorders_ = on;
    Notify(Property::Appearance);
}

// Reports only a real change: UserMoved takes the new height with the other bounds unchanged, and
// HeightChanged fires afterwards.
void Rebar::UserHeightChanged(Twips height) {
    if (height == Height()) return;
    UserMoved({Left(), Top(), Width(), height});
    HeightChanged.Fire(height);
}

// ---- StatusPanel ----

StatusPanel::StatusPanel(StatusBar& bar, std::string key, std::string text)
    : bar_(&bar), key_(std::move(key)), text_(std::move(text)) {}

void StatusPanel::Notify() { bar_->PanelChanged(*this); }

// Searched by address as for buttons, so the number follows insertions and removals; 0 when the
// bar does not hold the panel.
int StatusPanel::Index() const {
    for (int i = 1; i <= bar_->PanelCount(); ++i)
        if (&bar_->Panel(i) == this) return i;
    return 0;
}

void StatusPanel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Notify();
}
void StatusPanel::SetWidth(Twips width) {
    if (width < 0) throw base::Failure(bar_->Name() + ": negative panel width");
    if (width == width_) return;
    width_ = width;
    // Narrowing pulls the minimum down too: from 1440 and 1440, a width of 1000 makes both 1000.
    // Widening again does not raise the minimum. One notice covers both values.
    if (minWidth_ > width_) minWidth_ = width_;
    Notify();
}
void StatusPanel::SetMinWidth(Twips width) {
    if (width < 0) throw base::Failure(bar_->Name() + ": negative panel width");
    if (width == minWidth_) return;
    minWidth_ = width;
    Notify();
}
void StatusPanel::SetBevel(PanelBevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    Notify();
}
void StatusPanel::SetStyle(PanelStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify();
}
void StatusPanel::SetAutoSize(PanelAutoSize autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    Notify();
}
void StatusPanel::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Notify();
}
void StatusPanel::SetVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    Notify();
}
void StatusPanel::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Notify();
}
void StatusPanel::SetToolTipText(std::string text) {
    if (text == toolTip_) return;
    toolTip_ = std::move(text);
    Notify();
}
void StatusPanel::SetPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Notify();
}

// ---- StatusBar ----

StatusBar::StatusBar(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    // Takes the bar out of the tab order, so keyboard focus does not stop on it.
    SetTabStop(false);
}

StatusBar::~StatusBar() = default;

void StatusBar::PanelChanged(const StatusPanel& panel) { Notify(Property::ItemChanged, panel.Index()); }

StatusPanel& StatusBar::AddPanel(std::string key, std::string text, int index) {
    // Follows the rules of AddButton: 0 or one past the end appends, and both checks run before
    // the list changes.
    if (index < 0 || index > PanelCount() + 1)
        throw base::Failure(Name() + ": panel position " + std::to_string(index) + " outside the status bar");
    if (!key.empty() && FindPanel(key) != nullptr) throw base::Failure(Name() + ": panel key " + key + " is already used");
    if (index == 0) index = PanelCount() + 1;
    auto panel = std::unique_ptr<StatusPanel>(new StatusPanel(*this, std::move(key), std::move(text)));
    StatusPanel& added = *panel;
    panels_.insert(panels_.begin() + (index - 1), std::move(panel));
    Notify(Property::ItemAdded, index);
    return added;
}

void StatusBar::RemovePanel(int index) {
    Panel(index);
    // The panel is destroyed, so references to it end here, and later panels move down one
    // position.
    panels_.erase(panels_.begin() + (index - 1));
    Notify(Property::ItemRemoved, index);
}

void StatusBar::ClearPanels() {
    panels_.clear();
    Notify(Property::ItemsCleared);
}

StatusPanel& StatusBar::Panel(int index) const {
    if (index < 1 || index > PanelCount())
        throw base::Failure(Name() + ": panel " + std::to_string(index) + " outside 1.." + std::to_string(PanelCount()));
    return *panels_[static_cast<std::size_t>(index - 1)];
}

StatusPanel& StatusBar::Panel(std::string_view key) const {
    StatusPanel* panel = FindPanel(key);
    if (panel == nullptr) throw base::Failure(Name() + ": no panel with key " + std::string(key));
    return *panel;
}

// Panels without a key cannot be found by key; an empty key gives nullptr, and Panel turns that
// into a Failure.
StatusPanel* StatusBar::FindPanel(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& p : panels_)
        if (p->Key() == key) return p.get();
    return nullptr;
}

void StatusBar::SetStyle(StatusBarStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify(Property::Appearance);
}
// The text is kept whatever the current style, so it can be set before the switch to Simple, as
// StatusNote does.
void StatusBar::SetSimpleText(std::string text) {
    if (text == simpleText_) return;
    simpleText_ = std::move(text);
    Notify(Property::Text);
}
void StatusBar::SetShowTips(bool on) {
    if (on == showTips_) return;
    showTips_ = on;
    Notify(Property::Appearance);
}

// Only the bar's own Enabled is tested, not the panel's.
void StatusBar::UserClickPanel(StatusPanel& panel) {
    if (!Enabled()) return;
    PanelClick.Fire(panel);
    Click.Fire();
}

// The full order is PanelClick, Click, PanelDblClick, DblClick. A binding that has already
// reported the click calls the second half directly, or the click events would fire twice.
void StatusBar::UserDblClickPanel(StatusPanel& panel) {
    if (!Enabled()) return;
    UserClickPanel(panel);
    UserDblClickPanelAfterClick(&panel);
}

void StatusBar::UserDblClickPanelAfterClick(StatusPanel* panel) {
    // Tested again because a click handler may have disabled the bar in between; the double-click
    // events are then dropped.
    if (!Enabled()) return;
    if (panel != nullptr) PanelDblClick.Fire(*panel);
    DblClick.Fire();
}

}  // namespace ui
