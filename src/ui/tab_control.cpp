/*
 * Keeps the tabs of a tabbed panel as a list of records plus the index of the current one, and
 * tells the binding of changes through Notify. The tab accessors go through At, so a bad index
 * throws before anything changes. Code switches tabs with SetTab, the user with UserSelectedTab;
 * both fire Click with the tab left behind, after current_ has moved. While tabs exist current_ is
 * a valid index, and -1 otherwise.
 */
#include "ui/tab_control.h"

#include "base/failure.h"

namespace ui {

TabControl::TabControl(Container container, std::string name, int index)
    : Control(container, std::move(name), index) {}

const TabControl::TabInfo& TabControl::At(int tab) const {
    if (tab < 0 || tab >= Tabs())
        throw base::Failure(Name() + ": tab " + std::to_string(tab) + " outside 0.." + std::to_string(Tabs() - 1));
    return tabs_[static_cast<std::size_t>(tab)];
}

TabControl::TabInfo& TabControl::At(int tab) {
    // The const overload does the range check and lookup; the cast only restores write access on
    // an object that was not const here.
    return const_cast<TabInfo&>(static_cast<const TabControl*>(this)->At(tab));
}

void TabControl::SetTabs(int count) {
    if (count < 0) throw base::Failure(Name() + ": negative tab count");
    if (count == Tabs()) return;
    tabs_.resize(static_cast<std::size_t>(count));
    // Keeps current_ in range without Click: with tab 4 of 5 current, a count of 3 gives tab 2;
    // growing from no tabs gives tab 0.
    if (count == 0)
        current_ = -1;
    else if (current_ < 0)
        current_ = 0;
    else if (current_ >= count)
        current_ = count - 1;
    Notify(Property::ItemsCleared);
}

int TabControl::AddTab(std::string caption, std::string key) {
    TabInfo info;
    info.caption = std::move(caption);
    info.key = std::move(key);
    tabs_.push_back(std::move(info));
    if (current_ < 0) current_ = 0;
    int index = Tabs() - 1;
    Notify(Property::ItemAdded, index);
    return index;
}

const std::string& TabControl::TabCaption(int tab) const { return At(tab).caption; }

void TabControl::SetTabCaption(int tab, std::string caption) {
    TabInfo& info = At(tab);
    if (info.caption == caption) return;
    info.caption = std::move(caption);
    Notify(Property::Text, tab);
}

const std::string& TabControl::TabKey(int tab) const { return At(tab).key; }

int TabControl::FindTab(std::string_view key) const {
    for (int i = 0; i < Tabs(); ++i)
        if (tabs_[static_cast<std::size_t>(i)].key == key) return i;
    return -1;
}

bool TabControl::TabVisible(int tab) const { return At(tab).visible; }

void TabControl::SetTabVisible(int tab, bool visible) {
    TabInfo& info = At(tab);
    if (info.visible == visible) return;
    info.visible = visible;
    Notify(Property::ItemChanged, tab);
}

bool TabControl::TabEnabled(int tab) const { return At(tab).enabled; }

void TabControl::SetTabEnabled(int tab, bool enabled) {
    TabInfo& info = At(tab);
    if (info.enabled == enabled) return;
    info.enabled = enabled;
    Notify(Property::ItemChanged, tab);
}

const std::string& TabControl::TabToolTip(int tab) const { return At(tab).toolTip; }

void TabControl::SetTabToolTip(int tab, std::string text) {
    TabInfo& info = At(tab);
    if (info.toolTip == text) return;
    info.toolTip = std::move(text);
    Notify(Property::ToolTip, tab);
}

const Picture& TabControl::TabPicture(int tab) const { return At(tab).picture; }

void TabControl::SetTabPicture(int tab, Picture picture) {
    TabInfo& info = At(tab);
    if (info.picture == picture) return;
    info.picture = std::move(picture);
    Notify(Property::Picture, tab);
}

void TabControl::SetTab(int tab) {
    // Called for its range check alone, so a bad index throws while current_ is still untouched.
    At(tab);
    if (tab == current_) return;
    int previous = current_;
    current_ = tab;
    Notify(Property::Selection);
    Click.Fire(previous);
}

void TabControl::SetTabsPerRow(int count) {
    if (count <= 0) throw base::Failure(Name() + ": tabs per row must be above 0");
    if (count == tabsPerRow_) return;
    tabsPerRow_ = count;
    Notify(Property::Appearance);
}

void TabControl::SetTabsAtBottom(bool on) {
    if (on == atBottom_) return;
    atBottom_ = on;
    Notify(Property::Appearance);
}

// Unlike SetTab, an accepted choice sends no Selection notice, as the widget already shows it; a
// refused one does. On a disabled control At is not reached, so the index goes unchecked.
void TabControl::UserSelectedTab(int tab) {
    if (!Enabled() || !At(tab).enabled) {
        Notify(Property::Selection);  // the widget goes back to the model's tab
        return;
    }
    if (tab == current_) return;
    int previous = current_;
    current_ = tab;
    Click.Fire(previous);
}

void TabControl::UserDblClicked() { DblClick.Fire(); }

}  // namespace ui
