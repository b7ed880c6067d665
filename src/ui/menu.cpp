/*
 * Keeps a form's menu tree and answers clicks and shortcuts on it. An item links itself in as it
 * is built, into its parent's child list or, without a parent, into the form's menus, and its
 * destructor undoes that. The lists hold plain pointers and own nothing. Clicks climb from the
 * item to the root, while a shortcut search goes down from the form's menus.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : Component(form, std::move(name), -1), caption_(std::move(caption)) {
    Attach();
}

MenuItem::MenuItem(Form& form, std::string name, int index) : Component(form, std::move(name), index) { Attach(); }

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : Component(parent.OwnerForm(), std::move(name), -1), parent_(&parent), caption_(std::move(caption)) {
    Attach();
}

MenuItem::MenuItem(MenuItem& parent, std::string name, int index)
    : Component(parent.OwnerForm(), std::move(name), index), parent_(&parent) {
    Attach();
}

// The index decides the place: with siblings a, m(0), b, a new m(1) goes in at position 2, before
// b, while an item with index -1 goes last.
void MenuItem::Attach() {
    if (parent_ == nullptr) {
        OwnerForm().RegisterMenu(this);
        return;
    }
    auto& siblings = parent_->children_;
    auto position = siblings.end();
    if (Index() >= 0) {
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if ((*it)->Name() == Name()) position = it + 1;
    }
    siblings.insert(position, this);
    parent_->Notify(Property::Children);
}

MenuItem::~MenuItem() {
    // Children that outlive this item lose their link to it, so their own destructors do not reach
    // into its child list.
    for (MenuItem* child : children_) child->parent_ = nullptr;
    if (parent_ == nullptr) {
        OwnerForm().UnregisterMenu(this);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->Notify(Property::Children);
}

void MenuItem::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}

void MenuItem::SetChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    Notify(Property::Value);
}

void MenuItem::SetShortcut(Shortcut shortcut) {
    if (shortcut == shortcut_) return;
    shortcut_ = shortcut;
    Notify(Property::Shortcut);
}

void MenuItem::SetVisible(bool visible) { Component::SetVisible(visible); }
void MenuItem::SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

MenuItem* MenuItem::FindChild(std::string_view name, int index) const {
    for (MenuItem* child : children_)
        if (child->Name() == name && child->Index() == index) return child;
    return nullptr;
}

void MenuItem::UserClicked() {
    // One disabled ancestor is enough to drop the click.
    for (const MenuItem* m = this; m != nullptr; m = m->parent_)
        if (!m->Enabled()) return;
    if (IsSeparator()) return;
    Click.Fire();
}

namespace {

// Depth first, an item before its children, so the first match in menu order wins. A disabled item
// hides its whole subtree from the search.
MenuItem* FindIn(const std::vector<MenuItem*>& items, Shortcut shortcut) {
    for (MenuItem* item : items) {
        if (!item->Visible() && item->Parent() != nullptr) continue;  // a hidden top-level item is a pop-up menu
        if (!item->Enabled()) continue;
        // A hidden top-level item gets this far only for its children's sake and cannot match
        // itself.
        if (item->Visible() && item->GetShortcut() == shortcut) return item;
        if (MenuItem* found = FindIn(item->Children(), shortcut)) return found;
    }
    return nullptr;
}

}  // namespace

MenuItem* FindShortcut(const Form& form, Shortcut shortcut) {
    if (shortcut.keyCode == 0) return nullptr;
    return FindIn(form.Menus(), shortcut);
}

}  // namespace ui
