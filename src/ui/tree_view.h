// ui/tree_view.h — model of the tree view: keyed nodes in parent and sibling order, with text,
// images, expanded and selected state, and the tree's styles and events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList;
class TreeView;

// Where AddNode puts a node relative to another (the legacy relationship numbers).
enum class NodeRelation : int { First = 0, Last = 1, Next = 2, Previous = 3, Child = 4 };

// Tree styles with the legacy numbers: 3 is plus/minus signs, pictures and text; 7 adds the tree
// lines.
enum class TreeStyle : int {
    Text = 0, PictureText = 1, PlusMinusText = 2, PlusMinusPictureText = 3,
    LinesText = 4, LinesPictureText = 5, LinesPlusMinusText = 6, LinesPlusMinusPictureText = 7,
};
enum class TreeLineStyle : int { TreeLines = 0, RootLines = 1 };

// One node. Nodes live as long as they are in the tree; a removed node's object is destroyed, so
// keep keys, not pointers, across removals. Setters notify the binding (ItemChanged with Id()).
class TreeNode {
public:
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    TreeView& Tree() const { return *tree_; }
    int Id() const { return id_; }  // stable while the node exists; the binding's handle
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& ImageKey() const { return image_; }  // a key or 1-based index in the tree's image list
    void SetImage(std::string keyOrIndex);
    const std::string& SelectedImageKey() const { return selectedImage_; }
    void SetSelectedImage(std::string keyOrIndex);
    const std::string& ExpandedImageKey() const { return expandedImage_; }
    void SetExpandedImage(std::string keyOrIndex);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);

    // Setting Expanded by code changes the state without the Expand/Collapse events.
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool on);
    bool Selected() const;
    void SetSelected(bool on);  // makes it the tree's selected node (or no node)
    // Expands every ancestor (no events).
    void EnsureVisible();

    TreeNode* Parent() const { return parent_; }
    TreeNode* Child() const { return firstChild_; }  // first child
    TreeNode* LastChild() const { return lastChild_; }
    TreeNode* Next() const { return next_; }
    TreeNode* Previous() const { return previous_; }
    TreeNode* FirstSibling() const;
    TreeNode* LastSibling() const;
    TreeNode* Root() const;
    int Children() const { return childCount_; }
    std::vector<TreeNode*> ChildList() const;
    int Level() const;  // 0 for a root
    // The texts from the root down, joined by the tree's PathSeparator.
    std::string FullPath() const;
    // Position in the tree's collection, 1-based, in the order nodes were added (as the legacy
    // Index; it shifts when earlier nodes are removed).
    int Index() const;

private:
    friend class TreeView;
    TreeNode(TreeView& tree, int id, std::string key, std::string text);
    void Notify();

    TreeView* tree_;
    int id_;
    std::string key_;
    std::string text_;
    std::string image_;
    std::string selectedImage_;
    std::string expandedImage_;
    std::string tag_;
    Colour foreColor_ = colour::WindowText;
    Colour backColor_ = colour::WindowBackground;
    bool bold_ = false;
    bool checked_ = false;
    bool expanded_ = false;
    TreeNode* parent_ = nullptr;
    TreeNode* firstChild_ = nullptr;
    TreeNode* lastChild_ = nullptr;
    TreeNode* next_ = nullptr;
    TreeNode* previous_ = nullptr;
    int childCount_ = 0;
};

class TreeView : public Control {
public:
    TreeView(Container container, std::string name, int index = -1);
    ~TreeView() override;
    ComponentKind Kind() const override { return ComponentKind::TreeView; }

    // ---- Nodes ----
    // Adds a node relative to another (nullptr with First/Last: among the roots). An empty key is
    // allowed (no lookup by key); a key in use is a Failure, as is Next/Previous/Child without a
    // relative. Notice: ItemAdded with the new node's Id().
    TreeNode& AddNode(TreeNode* relative, NodeRelation relation, std::string key, std::string text,
                      std::string image = {}, std::string selectedImage = {});
    // Same, the relative named by key (a key that is absent is a Failure; "" means none).
    TreeNode& AddNode(std::string_view relativeKey, NodeRelation relation, std::string key,
                      std::string text, std::string image = {}, std::string selectedImage = {});
    TreeNode& AddRoot(std::string key, std::string text, std::string image = {});
    TreeNode& AddChild(TreeNode& parent, std::string key, std::string text, std::string image = {});
    // Removes a node with its whole subtree (notice: ItemRemoved with its id). A removed selected
    // node leaves no selection.
    void Remove(TreeNode& node);
    void Remove(std::string_view key);  // Failure when absent
    void Clear();                       // every node (notice: ItemsCleared)
    int Count() const { return count_; }
    // By key: Node() is a Failure when absent, FindNode gives nullptr.
    TreeNode& Node(std::string_view key) const;
    TreeNode* FindNode(std::string_view key) const;
    // By the 1-based collection index (Failure outside 1..Count).
    TreeNode& NodeAt(int index) const;
    TreeNode* NodeById(int id) const;  // nullptr when gone
    // In collection order (the order added).
    std::vector<TreeNode*> Nodes() const;
    TreeNode* FirstRoot() const { return firstRoot_; }
    std::vector<TreeNode*> Roots() const;

    TreeNode* SelectedItem() const { return selected_; }
    // No events; the binding selects the node's row. nullptr clears the selection.
    void SetSelectedItem(TreeNode* node);

    // ---- Looks ----
    TreeStyle Style() const { return style_; }
    void SetStyle(TreeStyle style);
    TreeLineStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TreeLineStyle style);
    ImageList* Images() const { return images_; }
    void SetImages(ImageList* images);
    Twips Indentation() const { return indentation_; }
    void SetIndentation(Twips indentation);
    bool LabelEdit() const { return labelEdit_; }  // false: the legacy manual label edit
    void SetLabelEdit(bool on);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool on);
    bool FullRowSelect() const { return fullRowSelect_; }
    void SetFullRowSelect(bool on);
    bool HotTracking() const { return hotTracking_; }
    void SetHotTracking(bool on);
    bool CheckBoxes() const { return checkBoxes_; }
    void SetCheckBoxes(bool on);
    bool Sorted() const { return sorted_; }  // roots kept in text order as they are added
    void SetSorted(bool on) { sorted_ = on; }
    const std::string& PathSeparator() const { return pathSeparator_; }
    void SetPathSeparator(std::string separator) { pathSeparator_ = std::move(separator); }

    // The node at a point of the tree (twips inside the control). The binding installs the
    // hit test, as only it knows where rows are drawn; tests may install their own. Without one,
    // nullptr.
    TreeNode* HitTest(double x, double y) const;
    void SetHitTester(std::function<TreeNode*(double x, double y)> tester) { hitTester_ = std::move(tester); }

    // ---- Events ----
    Event<TreeNode&> NodeClick;
    Event<TreeNode&> NodeCheck;
    Event<TreeNode&> Expand;
    Event<TreeNode&> Collapse;
    Event<> Click;
    Event<> DblClick;
    Event<bool&> BeforeLabelEdit;
    Event<bool&, std::string&> AfterLabelEdit;  // cancel, new text

    // ---- User actions ----
    // A click on a node's row. Left button: MouseDown, the node becomes the selected one,
    // NodeClick, MouseUp, Click. Other buttons select nothing (forms pick the node with HitTest in
    // MouseDown): MouseDown, MouseUp. node may be nullptr, a click beside every node: MouseDown,
    // MouseUp, and Click for the left button.
    void UserClickNode(TreeNode* node, int button = LeftButton, int shift = 0, double x = 0, double y = 0);
    // UserClickNode, then DblClick; a double-click on a node with children also toggles it
    // (Expand or Collapse), as the legacy tree does.
    void UserDblClickNode(TreeNode* node, double x = 0, double y = 0);
    // The part of a double-click after its click, for a binding whose window system reports the
    // first press as a click of its own: DblClick, then the node opens or closes as above.
    void UserDblClickNodeAfterClick(TreeNode* node);
    // The plus/minus sign: sets Expanded and fires Expand / Collapse.
    void UserExpand(TreeNode& node);
    void UserCollapse(TreeNode& node);
    // The keyboard moved the selection: selects and fires NodeClick.
    void UserSelectNode(TreeNode& node);
    void UserCheckNode(TreeNode& node, bool checked);
    // The label edit finished with text: BeforeLabelEdit came at its start; AfterLabelEdit may
    // cancel or change the text; the node's text is set unless cancelled.
    bool UserBeginLabelEdit();
    void UserEndLabelEdit(TreeNode& node, std::string text);

private:
    friend class TreeNode;
    void NodeChanged(TreeNode& node);
    void Link(TreeNode& node, TreeNode* relative, NodeRelation relation);
    void Unlink(TreeNode& node);
    void Drop(TreeNode& node);  // removes the subtree's bookkeeping
    // DblClick, then the node (id, if still that node) opens or closes.
    void DblClickAfterClick(int id, const TreeNode* node);

    std::vector<std::unique_ptr<TreeNode>> byId_;  // id -> node; nullptr once removed
    mutable std::vector<int> order_;               // ids in collection order, removed ones pruned lazily
    std::unordered_map<std::string, int> byKey_;
    TreeNode* firstRoot_ = nullptr;
    TreeNode* lastRoot_ = nullptr;
    TreeNode* selected_ = nullptr;
    int count_ = 0;
    mutable int removedInOrder_ = 0;
    TreeStyle style_ = TreeStyle::LinesPlusMinusPictureText;
    TreeLineStyle lineStyle_ = TreeLineStyle::TreeLines;
    ImageList* images_ = nullptr;
    Twips indentation_ = 570;
    bool labelEdit_ = false;
    bool hideSelection_ = true;
    bool fullRowSelect_ = false;
    bool hotTracking_ = false;
    bool checkBoxes_ = false;
    bool sorted_ = false;
    std::string pathSeparator_ = "\\";
    std::function<TreeNode*(double, double)> hitTester_;
};

}  // namespace ui
