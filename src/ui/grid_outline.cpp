// The rows' outline: levels, subtotal nodes and collapsing, and the rows a collapsed node hides.
#include <vector>

#include "ui/grid_impl.h"

namespace ui {

int Grid::RowOutlineLevel(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra ? r.extra->outlineLevel : 0;
}

void Grid::SetRowOutlineLevel(int row, int level) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if ((r.extra ? r.extra->outlineLevel : 0) == level) return;
    r.Extra().outlineLevel = level;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
}

bool Grid::IsSubtotal(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra && r.extra->subtotal;
}

void Grid::SetIsSubtotal(int row, bool on) {
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    if ((r.extra && r.extra->subtotal) == on) return;
    r.Extra().subtotal = on;
    impl_->outlineNodes += on ? 1 : -1;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
}

bool Grid::IsCollapsed(int row) const {
    CheckRow(row);
    const auto& r = impl_->rows[static_cast<std::size_t>(row)];
    return r.extra && r.extra->collapsed;
}

void Grid::SetIsCollapsed(int row, bool collapsed) {
    CheckRow(row);
    if (IsCollapsed(row) == collapsed) return;
    bool cancel = false;
    BeforeCollapse.Fire(row, cancel);
    if (cancel) return;
    CheckRow(row);
    auto& r = impl_->rows[static_cast<std::size_t>(row)];
    r.Extra().collapsed = collapsed;
    if (r.extra->Empty()) r.extra.reset();
    ApplyOutline();
    AfterCollapse.Fire(row);
}

void Grid::Outline(int level) {
    for (auto& r : impl_->rows) {
        if (!r.extra || !r.extra->subtotal) continue;
        r.extra->collapsed = r.extra->outlineLevel >= level;
    }
    ApplyOutline();
}

void Grid::ApplyOutline() {
    // Walk the rows keeping the open nodes on a stack; a row is hidden while any node above it
    // on the stack is collapsed.
    struct Open {
        int level;
        bool collapsed;
    };
    // Without a node no row can be hidden by one: rows added one by one cost no pass over all.
    if (impl_->outlineNodes == 0 && !impl_->outlineHidden) return;
    std::vector<Open> stack;
    int collapsedOnStack = 0;
    bool changed = false;
    bool anyHidden = false;
    for (auto& r : impl_->rows) {
        bool node = r.extra && r.extra->subtotal;
        if (node) {
            int level = r.extra->outlineLevel;
            while (!stack.empty() && stack.back().level >= level) {
                if (stack.back().collapsed) --collapsedOnStack;
                stack.pop_back();
            }
        }
        bool hide = collapsedOnStack > 0;
        anyHidden = anyHidden || hide;
        if (r.outlineHidden != hide) {
            r.outlineHidden = hide;
            changed = true;
        }
        if (node) {
            stack.push_back({r.extra->outlineLevel, r.extra->collapsed});
            if (r.extra->collapsed) ++collapsedOnStack;
        }
    }
    impl_->outlineHidden = anyHidden;
    if (changed) NoteLayout();
}

}  // namespace ui
