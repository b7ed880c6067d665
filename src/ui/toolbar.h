// ui/toolbar.h — toolbars with keyed buttons and button menus, the rebar that carries them, and the
// status bar with keyed panels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList;
class Toolbar;
class ToolbarButton;
class StatusBar;

// ---- Toolbar ----
// Button styles with the legacy numbers.
enum class ButtonStyle : int { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4, DropDown = 5 };

// An entry of a drop-down button's menu.
class ButtonMenu {
public:
    ButtonMenu(const ButtonMenu&) = delete;
    ButtonMenu& operator=(const ButtonMenu&) = delete;

    int Index() const;  // 1-based within its button
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

private:
    friend class ToolbarButton;
    ButtonMenu(ToolbarButton& button, std::string key, std::string text);
    ToolbarButton* button_;
    std::string key_;
    std::string text_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string tag_;
};

// One button. Setters notify the binding (ItemChanged with the button's 1-based index).
class ToolbarButton {
public:
    ToolbarButton(const ToolbarButton&) = delete;
    ToolbarButton& operator=(const ToolbarButton&) = delete;

    Toolbar& Bar() const { return *toolbar_; }
    int Index() const;  // 1-based, as the dispatchers count buttons ("button 37")
    const std::string& Key() const { return key_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string text);
    const std::string& ImageKey() const { return image_; }  // key or 1-based index in the bar's image list
    void SetImage(std::string keyOrIndex);
    ButtonStyle Style() const { return style_; }
    void SetStyle(ButtonStyle style);
    // Pressed (1) or not (0): the down state of a check or group button. Setting it by code fires
    // no event; pressing a group button releases the others of its group.
    int Value() const { return value_; }
    void SetValue(int value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    Twips Width() const { return width_; }  // of a placeholder
    void SetWidth(Twips width);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string text) { description_ = std::move(text); }

    // The drop-down menu of a DropDown button.
    ButtonMenu& AddMenu(std::string key, std::string text);
    void RemoveMenu(std::string_view key);
    void ClearMenus();
    int MenuCount() const { return static_cast<int>(menus_.size()); }
    ButtonMenu& Menu(int index) const;            // 1-based; Failure outside
    ButtonMenu& Menu(std::string_view key) const;  // Failure when absent
    ButtonMenu* FindMenu(std::string_view key) const;

private:
    friend class Toolbar;
    friend class ButtonMenu;
    ToolbarButton(Toolbar& toolbar, std::string key, std::string caption, ButtonStyle style, std::string image);
    void Notify();

    Toolbar* toolbar_;
    std::string key_;
    std::string caption_;
    std::string toolTip_;
    std::string image_;
    ButtonStyle style_;
    int value_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    Twips width_ = 0;
    std::string tag_;
    std::string description_;
    std::vector<std::unique_ptr<ButtonMenu>> menus_;
};

enum class ToolbarStyle : int { Standard = 0, Flat = 1 };
enum class ToolbarTextAlign : int { Bottom = 0, Right = 1 };

// A toolbar is a container too: the main window puts its formula box and progress bar inside.
class Toolbar : public Control {
public:
    Toolbar(Container container, std::string name, int index = -1);
    ~Toolbar() override;
    ComponentKind Kind() const override { return ComponentKind::Toolbar; }

    // Adds a button at the 1-based index (0: at the end); a non-empty key in use is a Failure.
    // Notice: ItemAdded with its index.
    ToolbarButton& AddButton(std::string key, std::string caption = {}, ButtonStyle style = ButtonStyle::Default,
                             std::string image = {}, int index = 0);
    void RemoveButton(int index);
    void ClearButtons();
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    ToolbarButton& Button(int index) const;            // 1-based; Failure outside 1..ButtonCount
    ToolbarButton& Button(std::string_view key) const;  // Failure when absent
    ToolbarButton* FindButton(std::string_view key) const;

    ImageList* Images() const { return images_; }
    void SetImages(ImageList* images);
    ImageList* HotImages() const { return hotImages_; }
    void SetHotImages(ImageList* images);
    ToolbarStyle Style() const { return style_; }
    void SetStyle(ToolbarStyle style);
    ToolbarTextAlign TextAlignment() const { return textAlign_; }
    void SetTextAlignment(ToolbarTextAlign align);
    bool ShowTips() const { return showTips_; }
    void SetShowTips(bool on);
    bool Wrappable() const { return wrappable_; }
    void SetWrappable(bool on);
    Twips ButtonWidth() const { return buttonWidth_; }
    Twips ButtonHeight() const { return buttonHeight_; }
    void SetButtonSize(Twips width, Twips height);

    Event<ToolbarButton&> ButtonClick;
    Event<ToolbarButton&, ButtonMenu&> ButtonMenuClick;
    Event<ToolbarButton&> ButtonDropDown;
    Event<> Click;
    Event<> DblClick;

    // A click on a button (ignored when it or the bar is disabled, or for a separator): a Check
    // button toggles its Value, a ButtonGroup button is pressed and releases the others of its
    // group (the run of group buttons between separators); then ButtonClick.
    void UserClickButton(ToolbarButton& button);
    void UserClickButton(std::string_view key);
    // The arrow of a DropDown button: ButtonDropDown.
    void UserDropDown(ToolbarButton& button);
    // An entry of a button's menu: ButtonMenuClick (ignored when disabled).
    void UserClickButtonMenu(ToolbarButton& button, ButtonMenu& menu);
    void UserClickButtonMenu(std::string_view buttonKey, std::string_view menuKey);

private:
    friend class ToolbarButton;
    friend class ButtonMenu;
    void ButtonChanged(const ToolbarButton& button);
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
    ImageList* images_ = nullptr;
    ImageList* hotImages_ = nullptr;
    ToolbarStyle style_ = ToolbarStyle::Flat;
    ToolbarTextAlign textAlign_ = ToolbarTextAlign::Bottom;
    bool showTips_ = true;
    bool wrappable_ = true;
    Twips buttonWidth_ = 345;
    Twips buttonHeight_ = 330;
};

// ---- Rebar (the legacy CoolBar) ----
// Bands each hold one child control; a band may start a new row.
struct RebarBand {
    Control* child = nullptr;
    Twips minHeight = 0;
    Twips minWidth = 0;
    Twips width = 0;  // 0: as wide as the row allows
    bool newRow = false;
    bool visible = true;
    std::string caption;
    std::string key;
};

class Rebar : public Control {
public:
    Rebar(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::Rebar; }

    // Adds a band at the end and returns its 1-based index (notice: ItemAdded). The child should
    // have the rebar as its container.
    int AddBand(const RebarBand& band);
    int AddBand(Control* child, Twips minHeight, bool newRow = false);
    int BandCount() const { return static_cast<int>(bands_.size()); }
    const RebarBand& Band(int index) const;  // 1-based; Failure outside
    void SetBand(int index, const RebarBand& band);
    void SetBandChild(int index, Control* child);
    void SetBandVisible(int index, bool visible);
    void RemoveBand(int index);
    // Number of rows the visible bands take, and the height they need: per row the largest
    // minimum height, plus the rebar's band spacing. The binding reports the real height with
    // UserMoved; this is the model's estimate for layouts before it does.
    int RowCount() const;
    Twips NeededHeight() const;
    bool FixedOrder() const { return fixedOrder_; }
    void SetFixedOrder(bool on) { fixedOrder_ = on; }
    bool BandBorders() const { return bandBorders_; }
    void SetBandBorders(bool on);

    Event<Twips> HeightChanged;  // new height
    // The binding reports the height the bands take after the user moved them: updates Height and
    // fires HeightChanged when it changed.
    void UserHeightChanged(Twips height);

private:
    std::vector<RebarBand> bands_;
    bool fixedOrder_ = false;
    bool bandBorders_ = true;
};
using CoolBar = Rebar;

// ---- StatusBar ----
enum class PanelBevel : int { None = 0, Inset = 1, Raised = 2 };
enum class PanelStyle : int { Text = 0, Caps = 1, Num = 2, Ins = 3, Scroll = 4, Time = 5, Date = 6 };
enum class PanelAutoSize : int { None = 0, Spring = 1, Contents = 2 };

class StatusPanel {
public:
    StatusPanel(const StatusPanel&) = delete;
    StatusPanel& operator=(const StatusPanel&) = delete;

    StatusBar& Bar() const { return *bar_; }
    int Index() const;  // 1-based ("panel 4")
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    Twips Width() const { return width_; }
    void SetWidth(Twips width);
    Twips MinWidth() const { return minWidth_; }
    void SetMinWidth(Twips width);
    PanelBevel Bevel() const { return bevel_; }
    void SetBevel(PanelBevel bevel);
    PanelStyle Style() const { return style_; }
    void SetStyle(PanelStyle style);
    PanelAutoSize AutoSize() const { return autoSize_; }
    void SetAutoSize(PanelAutoSize autoSize);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string text);
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

private:
    friend class StatusBar;
    StatusPanel(StatusBar& bar, std::string key, std::string text);
    void Notify();
    StatusBar* bar_;
    std::string key_;
    std::string text_;
    Twips width_ = 1440;
    Twips minWidth_ = 1440;
    PanelBevel bevel_ = PanelBevel::Inset;
    PanelStyle style_ = PanelStyle::Text;
    PanelAutoSize autoSize_ = PanelAutoSize::None;
    TextAlign alignment_ = TextAlign::Left;
    bool visible_ = true;
    bool enabled_ = true;
    std::string toolTip_;
    Picture picture_;
    std::string tag_;
};

enum class StatusBarStyle : int { Normal = 0, Simple = 1 };

class StatusBar : public Control {
public:
    StatusBar(Container container, std::string name, int index = -1);
    ~StatusBar() override;
    ComponentKind Kind() const override { return ComponentKind::StatusBar; }

    // Adds a panel at the 1-based index (0: at the end); a non-empty key in use is a Failure.
    StatusPanel& AddPanel(std::string key = {}, std::string text = {}, int index = 0);
    void RemovePanel(int index);
    void ClearPanels();
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    StatusPanel& Panel(int index) const;            // 1-based; Failure outside
    StatusPanel& Panel(std::string_view key) const;  // Failure when absent
    StatusPanel* FindPanel(std::string_view key) const;

    StatusBarStyle Style() const { return style_; }
    void SetStyle(StatusBarStyle style);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(std::string text);
    bool ShowTips() const { return showTips_; }
    void SetShowTips(bool on);

    Event<StatusPanel&> PanelClick;
    Event<StatusPanel&> PanelDblClick;
    Event<> Click;
    Event<> DblClick;

    // A click on a panel: PanelClick, then Click. A double-click: the click first, then
    // PanelDblClick and DblClick.
    void UserClickPanel(StatusPanel& panel);
    void UserDblClickPanel(StatusPanel& panel);
    // The part after the click, for a binding whose window system reported the click before:
    // PanelDblClick (panel nullptr: beside every panel, or a simple bar) and DblClick.
    void UserDblClickPanelAfterClick(StatusPanel* panel);

private:
    friend class StatusPanel;
    void PanelChanged(const StatusPanel& panel);
    std::vector<std::unique_ptr<StatusPanel>> panels_;
    StatusBarStyle style_ = StatusBarStyle::Normal;
    std::string simpleText_;
    bool showTips_ = true;
};

}  // namespace ui
