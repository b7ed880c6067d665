// The tree view: a QTreeWidget that mirrors the model's nodes by their ids, draws the legacy tree
// styles (lines or none, plus and minus signs or none, pictures or none) and hands every click to
// the model, which selects and expands.
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <unordered_map>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/item_tips.h"
#include "platform/qt/qt_convert.h"
#include "ui/image_list.h"
#include "ui/tree_view.h"

namespace qtui {

namespace {

// Keeps a tree widget in step with a tree model by node ids: each item stores its node's id under
// kIdRole, and items_ leads from an id back to the item. Model changes arrive in Changed and touch
// single items or rebuild the tree. Mouse presses on the viewport go to the model first, and
// ShowState then copies expansion and selection back to the widget. Selections and expansions the
// widget makes by itself reach the model through Qt's signals. updating_ and signal blockers keep
// the binding's own writes from being reported as the user's.
constexpr int kIdRole = Qt::UserRole + 1;

// Changes two things of the stock widget: the tip over a cut name and the drawing of the branch
// area. The two public flags are plain settings that ApplyLooks writes and drawBranches reads.
class ModelTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    bool lines = true;
    bool plusMinus = true;

protected:
    // A node's name cut at the tree's edge (the file tree's "示例独立大桥.gg…") shows whole as its
    // tool tip, not the tree's own tip.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            // When the helper shows no tip, the event goes on to the base class, so the tree's own
            // tip can still appear.
            if (ShowCutItemTip(*this, option, static_cast<QHelpEvent&>(*event))) return true;
        }
        return QTreeWidget::viewportEvent(event);
    }

    // The legacy tree's dotted lines and boxed plus and minus signs, whatever the style draws.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override {
        QTreeWidgetItem* item = itemFromIndex(index);
        if (item == nullptr) return;
        const int step = indentation();
        const int mid = rect.top() + rect.height() / 2;
        const bool decorated = rootIsDecorated();
        painter->save();
        QPen pen(palette().color(QPalette::Mid));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        // The column of the item's own sign, then the columns of its ancestors to the left.
        int column = rect.right() - step + 1;
        if (lines && (decorated || item->parent() != nullptr)) {
            // With a step of 20 and a branch area from 0 to 59, the item's own column starts at 40
            // and its line runs at x 50; the ancestors' columns start at 20 and 0.
            const int x = column + step / 2;
            QTreeWidgetItem* parent = item->parent();
            const int siblings = parent != nullptr ? parent->childCount() : topLevelItemCount();
            const int position = parent != nullptr ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
            // Only the first top-level item has nothing above it, so its line starts at the middle
            // of the row. The first child of a node still draws from the top of its row, to join
            // its parent. A last sibling's line ends at the middle.
            const bool first = parent == nullptr && position == 0;
            const bool last = position == siblings - 1;
            painter->drawLine(x, first ? mid : rect.top(), x, last ? mid : rect.bottom());
            painter->drawLine(x, mid, column + step - 2, mid);
            int ancestorColumn = column - step;
            for (QTreeWidgetItem* a = parent; a != nullptr; a = a->parent(), ancestorColumn -= step) {
                // Without root decoration the top-level items have no column of their own, so the
                // walk stops before drawing one.
                if (a->parent() == nullptr && !decorated) break;
                QTreeWidgetItem* up = a->parent();
                const int count = up != nullptr ? up->childCount() : topLevelItemCount();
                const int at = up != nullptr ? up->indexOfChild(a) : indexOfTopLevelItem(a);
                // An ancestor's line passes through this row only when a later sibling of that
                // ancestor follows further down.
                if (at < count - 1) {
                    const int ax = ancestorColumn + step / 2;
                    painter->drawLine(ax, rect.top(), ax, rect.bottom());
                }
            }
        }
        if (plusMinus && item->childCount() > 0 && (decorated || item->parent() != nullptr)) {
            const int x = column + step / 2;
            // drawRect's outline reaches one pixel past the rectangle's size, so for x 50 the box
            // covers 46 to 54 and is centred on the branch line. It is filled before its outline
            // is drawn, to hide the dotted lines already painted there.
            const QRect box(x - 4, mid - 4, 8, 8);
            painter->setPen(palette().color(QPalette::Dark));
            painter->fillRect(box, palette().color(QPalette::Base));
            painter->drawRect(box);
            painter->setPen(palette().color(QPalette::Text));
            painter->drawLine(box.left() + 2, mid, box.right() - 2, mid);
            // The upright stroke makes the minus a plus, for a collapsed node.
            if (!item->isExpanded()) painter->drawLine(x, box.top() + 2, x, box.bottom() - 2);
        }
        painter->restore();
    }
};

// Items belong to the tree widget and items_ only points at them, so code that deletes an item
// must also drop the entries of its whole subtree.
class TreeBinding final : public ControlBinding {
public:
    TreeBinding(FormWindow& window, ui::TreeView& model) : ControlBinding(window, model), model_(model) {
        tree_ = new ModelTree(window.HostFor(model));
        tree_->setHeaderHidden(true);
        tree_->setColumnCount(1);
        tree_->setSelectionMode(QAbstractItemView::SingleSelection);
        // Expansion is the model's to decide; the widget must not toggle a node by itself on a
        // double click.
        tree_->setExpandsOnDoubleClick(false);
        tree_->setAnimated(false);
        tree_->setUniformRowHeights(true);
        // The one column is sized by its contents rather than stretched to the view, so a name
        // wider than the view can be scrolled to.
        tree_->header()->setStretchLastSection(false);
        tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        QObject::connect(tree_, &QTreeWidget::currentItemChanged, Context(), [this](QTreeWidgetItem* current) {
            if (updating_ || current == nullptr) return;
            // Reported only when the model holds another selection, so a change that came from the
            // model is not sent back to it. The two expansion handlers below compare in the same
            // way.
            if (ui::TreeNode* node = NodeOf(current); node != nullptr && model_.SelectedItem() != node) {
                Guarded([&] { model_.UserSelectNode(*node); });
            }
        });
        QObject::connect(tree_, &QTreeWidget::itemExpanded, Context(), [this](QTreeWidgetItem* item) {
            if (updating_) return;
            if (ui::TreeNode* node = NodeOf(item); node != nullptr && !node->Expanded()) Guarded([&] { model_.UserExpand(*node); });
        });
        QObject::connect(tree_, &QTreeWidget::itemCollapsed, Context(), [this](QTreeWidgetItem* item) {
            if (updating_) return;
            if (ui::TreeNode* node = NodeOf(item); node != nullptr && node->Expanded()) Guarded([&] { model_.UserCollapse(*node); });
        });
        // The model asks in twips from the control's corner, while itemAt wants pixels from the
        // viewport's, hence the conversion and the shift by the viewport's position. At 15 twips
        // to the pixel and a viewport at (1, 1), x 1500 becomes 100 and then 99. Empty space gives
        // null.
        model_.SetHitTester([this](double x, double y) -> ui::TreeNode* {
            const QPoint at = QPoint(PxX(static_cast<int>(x)), PxY(static_cast<int>(y))) - tree_->viewport()->pos();
            return NodeOf(tree_->itemAt(at));
        });
        SetWidget(tree_);
    }

    ~TreeBinding() override {
        // The hit tester captures this binding, so a model that lives on must let go of it; a
        // model already gone must not be touched.
        if (ModelAlive()) model_.SetHitTester(nullptr);
    }

    // Apply copies the tree's font into each item, so the settings of the tree itself come before
    // the items are built.
    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
        Rebuild();
    }

    // For the item events the number is a node's id, not a position. updating_ stays raised
    // through the whole switch, so signals the widget sends during these changes are ignored by
    // the handlers.
    void Changed(ui::Property property, int item) override {
        if (ChangedCommon(property, item)) return;
        Updating scope(updating_);
        switch (property) {
            case ui::Property::ItemAdded: Added(item); break;
            case ui::Property::ItemRemoved: Removed(item); break;
            case ui::Property::ItemChanged: {
                auto found = items_.find(item);
                ui::TreeNode* node = model_.NodeById(item);
                if (found != items_.end() && node != nullptr) Apply(*found->second, *node);
                break;
            }
            case ui::Property::ItemsCleared:
                tree_->clear();
                items_.clear();
                break;
            case ui::Property::Children: Rebuild(); break;
            // Shown once the handler that selects has returned: a handler that adds node after
            // node and selects each would otherwise have the view lay out the whole tree again
            // for every one.
            case ui::Property::Selection: ApplyLater(); break;
            case ui::Property::Picture: ImagesChanged(); break;
            default:
                // The style decides both the branch drawing and whether nodes have pictures, so
                // the icons are worked out again as well.
                ApplyLooks();
                ImagesChanged();
                break;
        }
    }

    void ImagesChanged() override {
        Updating scope(updating_);
        for (auto& [id, item] : items_) {
            if (ui::TreeNode* node = model_.NodeById(id)) item->setIcon(0, IconOf(*node));
        }
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        if (&receiver != tree_->viewport()) return ControlBinding::Mouse(event, receiver);
        // A handler run by the click may destroy this binding. The token and the result are
        // locals, so the test and the return below need no member.
        const std::weak_ptr<char> alive = AliveToken();
        const bool taken = MouseOnNodes(event);
        // The model tells nothing back of a user's action: show what it now holds.
        const bool acted = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        if (acted && !alive.expired()) ShowState();
        return taken;
    }

private:
    // Tries the area left of the name first, then the check box, then a click on the node as a
    // whole. Once a Guarded call returns, the branch returns too without touching a member, since
    // the handler may have ended the binding.
    bool MouseOnNodes(QMouseEvent& event) {
        const QPoint at = tree_->viewport()->mapFromGlobal(event.globalPosition().toPoint());
        QTreeWidgetItem* item = tree_->itemAt(at);
        // Null over empty space; clicks and double clicks are still reported there, with a null
        // node.
        ui::TreeNode* node = NodeOf(item);
        const QPointF twips = TwipsPoint(event);
        const int button = VbButton(event.button());
        switch (event.type()) {
            case QEvent::MouseButtonPress: {
                if (node != nullptr && event.button() == Qt::LeftButton) {
                    const QRect rect = tree_->visualItemRect(item);
                    // Any press left of the item's rectangle counts as one on the sign, not just
                    // one inside the drawn box: with the rectangle starting at 40, x 5 toggles the
                    // node too.
                    if (at.x() < rect.left() && node->Children() > 0) {
                        // The plus or minus sign.
                        Guarded([&] {
                            if (node->Expanded()) {
                                model_.UserCollapse(*node);
                            } else {
                                model_.UserExpand(*node);
                            }
                        });
                        return true;
                    }
                    // The box is taken to be as wide as the style's indicator plus 4 pixels: with
                    // an indicator of 13 and a rectangle starting at 40, x up to 56 toggles the
                    // check.
                    if (model_.CheckBoxes() && at.x() < rect.left() + tree_->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4) {
                        Guarded([&] { model_.UserCheckNode(*node, !node->Checked()); });
                        return true;
                    }
                }
                // A whole click: the model fires MouseDown, NodeClick, MouseUp and Click in order.
                Guarded([&] { model_.UserClickNode(node, button, ShiftOf(event), twips.x(), twips.y()); });
                return true;
            }
            // A click on a node was reported whole at the press, so the release is taken without
            // telling the model anything.
            case QEvent::MouseButtonRelease: return true;
            case QEvent::MouseButtonDblClick:
                if (event.button() != Qt::LeftButton) return true;
                // The press before it was the click.
                Guarded([&] { model_.UserDblClickNodeAfterClick(node); });
                return true;
            default: return ControlBinding::Mouse(event, *tree_->viewport());
        }
    }

    // Only items whose expansion differs from the model's are touched. The selection comes last,
    // as it scrolls to the selected item and so needs the final expansion.
    void ShowState() {
        Updating scope(updating_);
        const QSignalBlocker block(tree_);
        for (auto& [id, item] : items_) {
            if (ui::TreeNode* node = model_.NodeById(id); node != nullptr && item->isExpanded() != node->Expanded()) {
                item->setExpanded(node->Expanded());
            }
        }
        ApplySelection();
    }

    // Goes by id rather than by a stored node pointer, so callers must be ready for null when the
    // model finds no such node.
    ui::TreeNode* NodeOf(const QTreeWidgetItem* item) const {
        if (item == nullptr) return nullptr;
        return model_.NodeById(item->data(0, kIdRole).toInt());
    }

    // The style number works as three bits, here and in ApplyLooks: 1 for pictures, 2 for signs, 4
    // for lines. Style 5 is 4 + 1: lines and pictures without signs.
    bool ShowsPictures() const {
        const int style = static_cast<int>(model_.Style());
        return style == 1 || style == 3 || style == 5 || style == 7;
    }

    QIcon IconOf(const ui::TreeNode& node) const {
        if (!ShowsPictures() || model_.Images() == nullptr) return {};
        std::string key = node.ImageKey();
        // Selected wins over expanded, and a state without a picture of its own is passed over: a
        // node both selected and expanded that has only an expanded picture shows that one, and
        // with neither the plain picture stays.
        if (node.Selected() && !node.SelectedImageKey().empty()) key = node.SelectedImageKey();
        else if (node.Expanded() && !node.ExpandedImageKey().empty()) key = node.ExpandedImageKey();
        const ui::ImageListItem* image = model_.Images()->Find(key);
        // A key the list does not know and a picture that fails to load both give an empty icon,
        // so the node shows its text alone.
        if (image == nullptr) return {};
        const QPixmap picture = LoadPicture(image->picture);
        return picture.isNull() ? QIcon() : QIcon(picture);
    }

    void Apply(QTreeWidgetItem& item, const ui::TreeNode& node) {
        item.setText(0, Q(node.Text()));
        item.setIcon(0, IconOf(node));
        QFont font = tree_->font();
        font.setBold(node.Bold());
        item.setFont(0, font);
        // An empty brush leaves the colour to the tree's palette, which is how system colours are
        // shown.
        item.setForeground(0, ui::IsSystemColour(node.ForeColor()) ? QBrush() : QBrush(ToQColor(node.ForeColor())));
        item.setBackground(0, ui::IsSystemColour(node.BackColor()) ? QBrush() : QBrush(ToQColor(node.BackColor())));
        if (model_.CheckBoxes()) item.setCheckState(0, node.Checked() ? Qt::Checked : Qt::Unchecked);
        else item.setData(0, Qt::CheckStateRole, QVariant());
        item.setExpanded(node.Expanded());
    }

    // Builds the bare items of a whole subtree, with ids and children only, and enters each in
    // items_ at once. Texts and looks wait for ApplyAll, since Qt ignores setExpanded on an item
    // that is not yet in a tree.
    QTreeWidgetItem* Make(ui::TreeNode& node) {
        auto* item = new QTreeWidgetItem();
        item->setData(0, kIdRole, node.Id());
        items_[node.Id()] = item;
        for (ui::TreeNode* child = node.Child(); child != nullptr; child = child->Next()) item->addChild(Make(*child));
        return item;
    }

    // Call it only when the item is in the tree, or the expanded states are lost. It covers the
    // item and everything below it.
    void ApplyAll(QTreeWidgetItem& item) {
        if (ui::TreeNode* node = NodeOf(&item)) Apply(item, *node);
        for (int i = 0; i < item.childCount(); ++i) ApplyAll(*item.child(i));
    }

    void Rebuild() {
        Updating scope(updating_);
        const QSignalBlocker block(tree_);
        tree_->clear();
        items_.clear();
        QList<QTreeWidgetItem*> roots;
        for (ui::TreeNode* root = model_.FirstRoot(); root != nullptr; root = root->Next()) roots << Make(*root);
        // The roots go in as one list with their subtrees complete, so the view handles one
        // insertion instead of one for each node.
        tree_->addTopLevelItems(roots);
        for (QTreeWidgetItem* root : roots) ApplyAll(*root);
        ApplySelection();
    }

    void Added(int id) {
        ui::TreeNode* node = model_.NodeById(id);
        if (node == nullptr) return;
        // Worked out before the new item is made, from the siblings that already have items.
        const int position = PositionOf(*node);
        QTreeWidgetItem* item = Make(*node);
        const QSignalBlocker block(tree_);
        if (ui::TreeNode* parent = node->Parent()) {
            auto found = items_.find(parent->Id());
            if (found == items_.end()) {
                Rebuild();
                return;
            }
            found->second->insertChild(position, item);
            // The parent may now show its sign, and its own expanded state.
            found->second->setExpanded(parent->Expanded());
        } else {
            tree_->insertTopLevelItem(position, item);
        }
        // The node may arrive with children, which Make has built too, so the whole subtree gets
        // its texts and states.
        ApplyAll(*item);
    }

    // Where a new node goes among the items of its siblings: after its previous sibling's item (a
    // node added last, the usual case, is found without walking its siblings).
    int PositionOf(const ui::TreeNode& node) const {
        ui::TreeNode* parent = node.Parent();
        QTreeWidgetItem* parentItem = nullptr;
        if (parent != nullptr) {
            auto found = items_.find(parent->Id());
            if (found != items_.end()) parentItem = found->second;
        }
        const int siblings = parentItem != nullptr ? parentItem->childCount() : tree_->topLevelItemCount();
        // Without a next sibling the node goes to the end: with three items already there, the
        // position is 3.
        if (node.Next() == nullptr) return siblings;
        if (node.Previous() == nullptr) return 0;
        auto previous = items_.find(node.Previous()->Id());
        if (previous != items_.end()) {
            const int at = parentItem != nullptr ? parentItem->indexOfChild(previous->second)
                                                 : tree_->indexOfTopLevelItem(previous->second);
            // A previous sibling at index 4 gives 5. An index of -1 means its item is not under
            // this parent, and the siblings are counted in the model instead.
            if (at >= 0) return at + 1;
        }
        int position = 0;
        for (ui::TreeNode* sibling = node.FirstSibling(); sibling != nullptr && sibling != &node; sibling = sibling->Next()) ++position;
        return position;
    }

    // Reads the ids from the items themselves, so it has to run while the subtree still exists.
    void Forget(QTreeWidgetItem* item) {
        items_.erase(item->data(0, kIdRole).toInt());
        for (int i = 0; i < item->childCount(); ++i) Forget(item->child(i));
    }

    void Removed(int id) {
        auto found = items_.find(id);
        if (found == items_.end()) return;
        QTreeWidgetItem* item = found->second;
        Forget(item);
        const QSignalBlocker block(tree_);
        // Deleting the item takes it out of the tree and deletes its children with it. Qt may then
        // make another item current, so the model's selection is put back afterwards.
        delete item;
        ApplySelection();
    }

    void ApplySelection() {
        Updating scope(updating_);
        const QSignalBlocker block(tree_);
        ui::TreeNode* selected = model_.SelectedItem();
        auto found = selected != nullptr ? items_.find(selected->Id()) : items_.end();
        if (found != items_.end()) {
            tree_->setCurrentItem(found->second);
            tree_->scrollToItem(found->second);
        } else {
            // Qt keeps the current item and the selection apart, so both are cleared.
            tree_->clearSelection();
            tree_->setCurrentItem(nullptr);
        }
        // The selected picture follows the selection: the nodes that left and took it.
        if (ShowsPictures()) {
            // When the selection moves from node 7 to node 12, node 7 goes back to its other
            // picture and node 12 takes its selected one. An id of -1 stands for no node and is
            // skipped.
            for (int id : {pictured_, selected != nullptr ? selected->Id() : -1}) {
                auto item = items_.find(id);
                ui::TreeNode* node = id >= 0 ? model_.NodeById(id) : nullptr;
                if (item != items_.end() && node != nullptr) item->second->setIcon(0, IconOf(*node));
            }
        }
        // Set after the loop, which still needs the node pictured before.
        pictured_ = selected != nullptr ? selected->Id() : -1;
    }

    // Reads the model's selection when it runs, so after several changes only the last one is
    // shown.
    void ApplyDeferred() override { ApplySelection(); }

    void ApplyLooks() {
        const int style = static_cast<int>(model_.Style());
        tree_->lines = style >= 4;
        tree_->plusMinus = style == 2 || style == 3 || style == 6 || style == 7;
        tree_->setRootIsDecorated(model_.LineStyle() == ui::TreeLineStyle::RootLines);
        // Never less than 8 pixels: at 15 twips to the pixel, an indentation of 60 twips would
        // give 4 and is raised to 8.
        tree_->setIndentation(std::max(8, PxX(model_.Indentation())));
        tree_->setItemsExpandable(true);
        tree_->setAllColumnsShowFocus(model_.FullRowSelect());
        ApplyColours({QPalette::Base}, {QPalette::Text}, false);
        // The two drawing flags are plain fields whose change Qt does not notice, so the repaint
        // is asked for here.
        tree_->viewport()->update();
    }

    ui::TreeView& model_;
    ModelTree* tree_;
    std::unordered_map<int, QTreeWidgetItem*> items_;
    int pictured_ = -1;  // the node last shown with the selected picture
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTreeBinding(FormWindow& window, ui::TreeView& model) {
    return std::make_unique<TreeBinding>(window, model);
}

}  // namespace qtui
