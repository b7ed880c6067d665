/*
 * Keeps a tree of nodes in memory and reports changes to whoever listens through Control's Notify.
 * Each node is owned by a slot in byId_, and its parent, child and sibling pointers are plain
 * links that Link and Unlink maintain. A key lookup goes from byKey_ to an id and from there to
 * the slot, while order_ remembers the sequence of adding. Changes made by code go through setters
 * that send notices, whereas the User... methods take what the person did, update the state and
 * fire events to handlers. Since a handler may add or remove nodes, a node pointer held across an
 * event can go stale, but an id can be looked up again.
 */
#include "ui/tree_view.h"

#include <algorithm>

#include "base/failure.h"

namespace ui {

// ---- TreeNode ----

TreeNode::TreeNode(TreeView& tree, int id, std::string key, std::string text)
    : tree_(&tree), id_(id), key_(std::move(key)), text_(std::move(text)) {}

// A node has no listeners of its own, so its changes travel through the owning tree, which sends
// ItemChanged with the node's id.
void TreeNode::Notify() { tree_->NodeChanged(*this); }

// Like the setters below, this returns early on an equal value, so assigning the same text twice
// sends one notice, not two. A root keeps its place among its siblings even when the tree is
// sorted, because text order is looked at only in Link.
void TreeNode::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Notify();
}
void TreeNode::SetImage(std::string keyOrIndex) {
    if (keyOrIndex == image_) return;
    image_ = std::move(keyOrIndex);
    Notify();
}
void TreeNode::SetSelectedImage(std::string keyOrIndex) {
    if (keyOrIndex == selectedImage_) return;
    selectedImage_ = std::move(keyOrIndex);
    Notify();
}
void TreeNode::SetExpandedImage(std::string keyOrIndex) {
    if (keyOrIndex == expandedImage_) return;
    expandedImage_ = std::move(keyOrIndex);
    Notify();
}
void TreeNode::SetForeColor(Colour colour) {
    if (colour == foreColor_) return;
    foreColor_ = colour;
    Notify();
}
void TreeNode::SetBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    Notify();
}
void TreeNode::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    Notify();
}
void TreeNode::SetChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    Notify();
}
void TreeNode::SetExpanded(bool on) {
    if (on == expanded_) return;
    expanded_ = on;
    Notify();
}

// Selection is held once, in the tree, so two nodes can't both claim it.
bool TreeNode::Selected() const { return tree_->SelectedItem() == this; }

// Switching off a node that isn't selected does nothing, so another node's selection survives.
void TreeNode::SetSelected(bool on) {
    if (on)
        tree_->SetSelectedItem(this);
    else if (Selected())
        tree_->SetSelectedItem(nullptr);
}

// Starts at the parent, so the node's own expanded state stays as it is. Ancestors that are
// already open send no notice, because SetExpanded returns early for them.
void TreeNode::EnsureVisible() {
    for (TreeNode* p = parent_; p != nullptr; p = p->parent_) p->SetExpanded(true);
}

TreeNode* TreeNode::FirstSibling() const {
    const TreeNode* n = this;
    while (n->previous_ != nullptr) n = n->previous_;
    // The walk needs only const access, but callers get a node they may change, hence the cast.
    return const_cast<TreeNode*>(n);
}

TreeNode* TreeNode::LastSibling() const {
    const TreeNode* n = this;
    while (n->next_ != nullptr) n = n->next_;
    return const_cast<TreeNode*>(n);
}

TreeNode* TreeNode::Root() const {
    const TreeNode* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return const_cast<TreeNode*>(n);
}

std::vector<TreeNode*> TreeNode::ChildList() const {
    std::vector<TreeNode*> list;
    // childCount_ is kept in step with the sibling chain by Link and Unlink, so the list fills
    // without growing.
    list.reserve(static_cast<std::size_t>(childCount_));
    for (TreeNode* c = firstChild_; c != nullptr; c = c->next_) list.push_back(c);
    return list;
}

int TreeNode::Level() const {
    int level = 0;
    for (TreeNode* p = parent_; p != nullptr; p = p->parent_) ++level;
    return level;
}

// Collects the nodes from this one up to the root, then joins them in reverse. With the default
// separator, C under B under root A gives A\B\C.
std::string TreeNode::FullPath() const {
    std::vector<const TreeNode*> chain;
    for (const TreeNode* n = this; n != nullptr; n = n->parent_) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The test on the iterator puts a separator before each text but the first even while path
        // is still empty: a root with empty text and a child B give \B, not B.
        if (!path.empty() || it != chain.rbegin()) path += tree_->PathSeparator();
        path += (*it)->text_;
    }
    return path;
}

// Searches the list of live nodes, so the cost grows with the size of the tree. If nodes 1, 2 and
// 3 exist and the first is removed, the former third one answers 2.
int TreeNode::Index() const {
    std::vector<TreeNode*> all = tree_->Nodes();
    auto found = std::find(all.begin(), all.end(), this);
    return static_cast<int>(found - all.begin()) + 1;
}

// ---- TreeView ----

TreeView::TreeView(Container container, std::string name, int index) : Control(container, std::move(name), index) {
    SetBackColor(colour::WindowBackground);
}

TreeView::~TreeView() = default;

void TreeView::NodeChanged(TreeNode& node) { Notify(Property::ItemChanged, node.Id()); }

// Turns the relation into a parent and the sibling to insert after, then splices the node in. With
// siblings A and C, adding B as Next of A gives after = A and next_ = C; then A's next_ and C's
// previous_ are both set to B.
void TreeView::Link(TreeNode& node, TreeNode* relative, NodeRelation relation) {
    TreeNode* parent = nullptr;
    TreeNode* after = nullptr;  // insert after this sibling; nullptr: first
    switch (relation) {
        case NodeRelation::Child:
            parent = relative;
            after = relative->lastChild_;
            break;
        case NodeRelation::Next:
            parent = relative->parent_;
            after = relative;
            break;
        case NodeRelation::Previous:
            parent = relative->parent_;
            // Null when relative is the first sibling, which makes the new node the first one.
            after = relative->previous_;
            break;
        case NodeRelation::First:
            parent = relative != nullptr ? relative->parent_ : nullptr;
            after = nullptr;
            break;
        case NodeRelation::Last:
            // For First and Last, relative names a sibling group, not a parent: the node goes to
            // the start or end of relative's own level, or of the roots without one.
            parent = relative != nullptr ? relative->parent_ : nullptr;
            after = parent != nullptr ? parent->lastChild_ : lastRoot_;
            break;
    }
    // Sorting overrides First and Last among the roots; Next, Previous and Child keep the place
    // asked for. The loop stops at the first greater text, so with roots a and c, a new b lands
    // after a, and a second a lands after the existing one.
    if (parent == nullptr && sorted_ && (relation == NodeRelation::First || relation == NodeRelation::Last)) {
        after = nullptr;
        for (TreeNode* r = firstRoot_; r != nullptr && r->text_ <= node.text_; r = r->next_) after = r;
    }
    // References to the head and tail pointers, so the same splice code updates either a parent's
    // child list or the tree's root list.
    TreeNode*& first = parent != nullptr ? parent->firstChild_ : firstRoot_;
    TreeNode*& last = parent != nullptr ? parent->lastChild_ : lastRoot_;
    node.parent_ = parent;
    node.previous_ = after;
    // Must be read before the neighbours are rewired below, since that overwrites after->next_ or
    // first.
    node.next_ = after != nullptr ? after->next_ : first;
    if (node.previous_ != nullptr)
        node.previous_->next_ = &node;
    else
        first = &node;
    if (node.next_ != nullptr)
        node.next_->previous_ = &node;
    else
        last = &node;
    if (parent != nullptr) ++parent->childCount_;
}

// Takes the node out of its sibling chain but leaves firstChild_ alone, because Drop still has to
// walk the subtree from it.
void TreeView::Unlink(TreeNode& node) {
    TreeNode*& first = node.parent_ != nullptr ? node.parent_->firstChild_ : firstRoot_;
    TreeNode*& last = node.parent_ != nullptr ? node.parent_->lastChild_ : lastRoot_;
    if (node.previous_ != nullptr)
        node.previous_->next_ = node.next_;
    else
        first = node.next_;
    if (node.next_ != nullptr)
        node.next_->previous_ = node.previous_;
    else
        last = node.previous_;
    if (node.parent_ != nullptr) --node.parent_->childCount_;
    node.parent_ = node.previous_ = node.next_ = nullptr;
}

TreeNode& TreeView::AddNode(TreeNode* relative, NodeRelation relation, std::string key, std::string text,
                            std::string image, std::string selectedImage) {
    // All three checks run before anything is changed, so a Failure leaves the tree as it was.
    if (relative == nullptr && relation != NodeRelation::First && relation != NodeRelation::Last)
        throw base::Failure(Name() + ": a node relation without its relative node");
    if (relative != nullptr && &relative->Tree() != this)
        throw base::Failure(Name() + ": the relative node belongs to another tree");
    if (!key.empty() && byKey_.count(key) != 0) throw base::Failure(Name() + ": node key " + key + " is already used");
    // The id is the next slot number. Remove empties a slot but keeps it, so after adding ids 0,
    // 1, 2 and removing 1, the next node gets 3. Clear starts again from 0.
    int id = static_cast<int>(byId_.size());
    byId_.push_back(std::unique_ptr<TreeNode>(new TreeNode(*this, id, std::move(key), std::move(text))));
    TreeNode& node = *byId_.back();
    node.image_ = std::move(image);
    node.selectedImage_ = std::move(selectedImage);
    // Uses node.key_ because the key parameter has been moved from by now.
    if (!node.key_.empty()) byKey_.emplace(node.key_, id);
    order_.push_back(id);
    ++count_;
    Link(node, relative, relation);
    // Sent last, when the node is linked and can be found by id and key.
    Notify(Property::ItemAdded, id);
    return node;
}

TreeNode& TreeView::AddNode(std::string_view relativeKey, NodeRelation relation, std::string key, std::string text,
                            std::string image, std::string selectedImage) {
    // An empty key means no relative; it can't name a node, since empty keys are never entered in
    // byKey_.
    TreeNode* relative = relativeKey.empty() ? nullptr : &Node(relativeKey);
    return AddNode(relative, relation, std::move(key), std::move(text), std::move(image), std::move(selectedImage));
}

TreeNode& TreeView::AddRoot(std::string key, std::string text, std::string image) {
    return AddNode(nullptr, NodeRelation::Last, std::move(key), std::move(text), std::move(image));
}

TreeNode& TreeView::AddChild(TreeNode& parent, std::string key, std::string text, std::string image) {
    return AddNode(&parent, NodeRelation::Child, std::move(key), std::move(text), std::move(image));
}

// Destroys the node and everything below it, children first. The links among them aren't repaired,
// so the top node must be unlinked from the surviving tree beforehand.
void TreeView::Drop(TreeNode& node) {
    for (TreeNode* c = node.firstChild_; c != nullptr;) {
        // Read before Drop destroys c.
        TreeNode* next = c->next_;
        Drop(*c);
        c = next;
    }
    if (selected_ == &node) selected_ = nullptr;
    // The key is read from the node, so this has to come before the reset at the end, after which
    // node is a dangling reference.
    if (!node.key_.empty()) byKey_.erase(node.key_);
    --count_;
    ++removedInOrder_;
    byId_[static_cast<std::size_t>(node.id_)].reset();
}

void TreeView::Remove(TreeNode& node) {
    if (&node.Tree() != this) throw base::Failure(Name() + ": the node belongs to another tree");
    // Saved now because the node no longer exists when the notice is sent.
    int id = node.Id();
    Unlink(node);
    Drop(node);
    Notify(Property::ItemRemoved, id);
}

void TreeView::Remove(std::string_view key) { Remove(Node(key)); }

void TreeView::Clear() {
    byId_.clear();
    order_.clear();
    byKey_.clear();
    firstRoot_ = lastRoot_ = selected_ = nullptr;
    count_ = 0;
    removedInOrder_ = 0;
    Notify(Property::ItemsCleared);
}

TreeNode* TreeView::FindNode(std::string_view key) const {
    auto found = byKey_.find(std::string(key));
    if (found == byKey_.end()) return nullptr;
    return byId_[static_cast<std::size_t>(found->second)].get();
}

TreeNode& TreeView::Node(std::string_view key) const {
    TreeNode* node = FindNode(key);
    if (node == nullptr) throw base::Failure(Name() + ": no node with key " + std::string(key));
    return *node;
}

TreeNode* TreeView::NodeById(int id) const {
    if (id < 0 || id >= static_cast<int>(byId_.size())) return nullptr;
    return byId_[static_cast<std::size_t>(id)].get();
}

// Ids of removed nodes stay in order_ until this is next called, so removing many nodes in a row
// costs one pass here instead of one search each. The members changed are mutable, which lets a
// const method do it.
std::vector<TreeNode*> TreeView::Nodes() const {
    if (removedInOrder_ > 0) {
        order_.erase(std::remove_if(order_.begin(), order_.end(), [this](int id) { return NodeById(id) == nullptr; }),
                     order_.end());
        removedInOrder_ = 0;
    }
    std::vector<TreeNode*> list;
    list.reserve(order_.size());
    for (int id : order_) list.push_back(byId_[static_cast<std::size_t>(id)].get());
    return list;
}

TreeNode& TreeView::NodeAt(int index) const {
    if (index < 1 || index > count_)
        throw base::Failure(Name() + ": node index " + std::to_string(index) + " outside 1.." + std::to_string(count_));
    // Builds the full list for each call; to visit many nodes, call Nodes() once and loop over the
    // result.
    return *Nodes()[static_cast<std::size_t>(index - 1)];
}

std::vector<TreeNode*> TreeView::Roots() const {
    std::vector<TreeNode*> list;
    for (TreeNode* r = firstRoot_; r != nullptr; r = r->next_) list.push_back(r);
    return list;
}

void TreeView::SetSelectedItem(TreeNode* node) {
    if (node != nullptr && &node->Tree() != this) throw base::Failure(Name() + ": the node belongs to another tree");
    if (node == selected_) return;
    selected_ = node;
    // Id -1 tells the listener that nothing is selected, as real ids start at 0.
    Notify(Property::Selection, node != nullptr ? node->Id() : -1);
}

void TreeView::SetStyle(TreeStyle style) {
    if (style == style_) return;
    style_ = style;
    Notify(Property::Appearance);
}
void TreeView::SetLineStyle(TreeLineStyle style) {
    if (style == lineStyle_) return;
    lineStyle_ = style;
    Notify(Property::Appearance);
}
// Only the pointer is stored and the tree never deletes the list, so its owner must keep it alive
// while it is set here.
void TreeView::SetImages(ImageList* images) {
    if (images == images_) return;
    images_ = images;
    Notify(Property::Picture);
}
void TreeView::SetIndentation(Twips indentation) {
    if (indentation == indentation_) return;
    indentation_ = indentation;
    Notify(Property::Appearance);
}
void TreeView::SetLabelEdit(bool on) {
    if (on == labelEdit_) return;
    labelEdit_ = on;
    Notify(Property::Appearance);
}
void TreeView::SetHideSelection(bool on) {
    if (on == hideSelection_) return;
    hideSelection_ = on;
    Notify(Property::Appearance);
}
void TreeView::SetFullRowSelect(bool on) {
    if (on == fullRowSelect_) return;
    fullRowSelect_ = on;
    Notify(Property::Appearance);
}
void TreeView::SetHotTracking(bool on) {
    if (on == hotTracking_) return;
    hotTracking_ = on;
    Notify(Property::Appearance);
}
void TreeView::SetCheckBoxes(bool on) {
    if (on == checkBoxes_) return;
    checkBoxes_ = on;
    Notify(Property::Appearance);
}

// The check matters because calling an empty std::function throws.
TreeNode* TreeView::HitTest(double x, double y) const { return hitTester_ ? hitTester_(x, y) : nullptr; }

// ---- User actions ----

void TreeView::UserClickNode(TreeNode* node, int button, int shift, double x, double y) {
    MouseDown.Fire(button, shift, x, y);
    int id = node != nullptr ? node->Id() : -1;
    if (button == LeftButton && node != nullptr && NodeById(id) == node) {
        selected_ = node;
        NodeClick.Fire(*node);
    }
    MouseUp.Fire(button, shift, x, y);
    if (button == LeftButton) Click.Fire();
}

void TreeView::UserDblClickNode(TreeNode* node, double x, double y) {
    // The click's handlers may remove the node: it is known by its id from here on.
    int id = node != nullptr ? node->Id() : -1;
    UserClickNode(node, LeftButton, 0, x, y);
    DblClickAfterClick(id, node);
}

void TreeView::UserDblClickNodeAfterClick(TreeNode* node) { DblClickAfterClick(node != nullptr ? node->Id() : -1, node); }

// The node pointer is compared but not followed until the id lookup has returned the same object.
// Comparing it as well as the id matters because ids are handed out afresh after Clear, so the id
// alone could find a different node.
void TreeView::DblClickAfterClick(int id, const TreeNode* node) {
    DblClick.Fire();
    // Handlers may have rebuilt the tree meanwhile.
    TreeNode* still = id >= 0 ? NodeById(id) : nullptr;
    if (still != nullptr && still == node && still->Children() > 0) {
        if (still->Expanded())
            UserCollapse(*still);
        else
            UserExpand(*still);
    }
}

// Sets the field directly instead of through SetExpanded, so the handlers get Expand but no
// ItemChanged notice is sent. A node that is already open fires nothing.
void TreeView::UserExpand(TreeNode& node) {
    if (node.expanded_) return;
    node.expanded_ = true;
    Expand.Fire(node);
}

void TreeView::UserCollapse(TreeNode& node) {
    if (!node.expanded_) return;
    node.expanded_ = false;
    Collapse.Fire(node);
}

// Unlike SetSelectedItem, this sends no Selection notice, and it fires NodeClick even if the node
// was already selected.
void TreeView::UserSelectNode(TreeNode& node) {
    selected_ = &node;
    NodeClick.Fire(node);
}

void TreeView::UserCheckNode(TreeNode& node, bool checked) {
    if (node.checked_ == checked) return;
    node.checked_ = checked;
    // The box's tick is drawn by the view, which has not put it there itself: tell it, before the
    // handler may take the node away.
    node.Notify();
    NodeCheck.Fire(node);
}

// With label editing off, it refuses without asking the handlers. Otherwise cancel starts false,
// so the edit goes ahead unless a handler sets it.
bool TreeView::UserBeginLabelEdit() {
    if (!labelEdit_) return false;
    bool cancel = false;
    BeforeLabelEdit.Fire(cancel);
    return !cancel;
}

void TreeView::UserEndLabelEdit(TreeNode& node, std::string text) {
    bool cancel = false;
    // Taken before the event, since a handler may remove the node.
    int id = node.Id();
    AfterLabelEdit.Fire(cancel, text);
    TreeNode* still = NodeById(id);
    if (still == nullptr) return;
    if (!cancel) still->text_ = std::move(text);
    // Sent even when the edit was cancelled and text_ is unchanged, so a listener can show the
    // kept text again.
    Notify(Property::ItemChanged, id);
}

}  // namespace ui
