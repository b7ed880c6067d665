// ui/tab_control.h — the tabbed panel (SSTab) and tab strip: tabs with captions, the current tab,
// and a container page per tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

// Tabs are numbered from 0 (the legacy SSTab's Tab property). Each tab is a container page:
// controls built with SSTab1.Page(i) live on page i and show only while i is the current tab.
// Used as a plain tab strip, no control sits on the pages and the form shows frames itself.
class TabControl : public Control {
public:
    TabControl(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::TabControl; }

    // The container of page index (need not exist yet: SetTabs may come later in the form's
    // constructor).
    Container Page(int index) { return Container(*this, index); }

    int Tabs() const { return static_cast<int>(tabs_.size()); }
    // Sets the number of tabs (new tabs have an empty caption); the current tab is kept when it
    // still exists, else the last tab becomes current (no event).
    void SetTabs(int count);
    int AddTab(std::string caption, std::string key = {});  // returns the new tab's index
    const std::string& TabCaption(int tab) const;  // Failure outside 0..Tabs-1
    void SetTabCaption(int tab, std::string caption);
    const std::string& TabKey(int tab) const;
    int FindTab(std::string_view key) const;  // -1 when no tab has that key
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);
    const std::string& TabToolTip(int tab) const;
    void SetTabToolTip(int tab, std::string text);
    const Picture& TabPicture(int tab) const;
    void SetTabPicture(int tab, Picture picture);

    // The current tab (-1 only while there are none). Setting another tab fires Click with the tab
    // that was current before.
    int Tab() const { return current_; }
    void SetTab(int tab);
    int TabsPerRow() const { return tabsPerRow_; }
    void SetTabsPerRow(int count);
    bool TabsAtBottom() const { return atBottom_; }
    void SetTabsAtBottom(bool on);

    Event<int> Click;  // previous tab
    Event<> DblClick;

    // The user chose a tab: SetTab (a disabled tab is ignored).
    void UserSelectedTab(int tab);
    // A double-click on the panel itself (not on a control of a page): DblClick.
    void UserDblClicked();

private:
    struct TabInfo {
        std::string caption;
        std::string key;
        std::string toolTip;
        Picture picture;
        bool visible = true;
        bool enabled = true;
    };
    std::vector<TabInfo> tabs_;
    int current_ = -1;
    int tabsPerRow_ = 3;
    bool atBottom_ = false;
    const TabInfo& At(int tab) const;
    TabInfo& At(int tab);
};

using SSTab = TabControl;
using TabStrip = TabControl;

}  // namespace ui
