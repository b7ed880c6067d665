// tests/prices/material_prices_fixture.h — the material unit price window over the unit-price
// window of prices_fixture.h: the budget prices set to the base prices, the window opened afresh,
// and the user's steps (a pick from the material list, a typed cell, the quarry norm of chapter 8).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "prices/bind_material_prices.h"
#include "prices/frmcldjjs.h"
#include "prices_fixture.h"
#include "ui/tree_view.h"

namespace pricestest {

using namespace prices;

class MaterialPrices : public UnitPrices {
protected:
    MaterialPrices() { BindMaterialPrices(app, window); }

    // The unit-price window over the used resources, every budget price equal to its base price.
    void Prepare(std::initializer_list<int> codes) {
        Use(codes);
        for (int code = 1; code <= 1100; ++code) state.prices.BudgetPrice(code) = state.catalogue.BasePrice(code);
        Load();
    }

    std::unique_ptr<frmcldjjs> Open() {
        auto m = std::make_unique<frmcldjjs>(app, window);
        m->LoadForm();
        return m;
    }

    static void Pick(frmcldjjs& m, int code) {
        const std::string prefix = std::to_string(code) + ",  ";
        for (int i = 0; i < m.Combo1.ListCount(); ++i) {
            if (m.Combo1.List(i).rfind(prefix, 0) == 0) {
                m.Combo1.UserSelected(i);
                return;
            }
        }
        ADD_FAILURE() << "no item for " << code;
    }

    static void Type(ui::Grid& g, int row, int col, const std::string& text) {
        g.Select(row, col);
        ASSERT_TRUE(g.UserStartEdit(text));
        g.UserCommitEdit();
    }

    // Section 8001000 in the tree, then its first norm (8001001) chosen for the current row.
    static void ChooseQuarryNorm(frmcldjjs& m) {
        ui::TreeNode* section = nullptr;
        for (ui::TreeNode* node : m.TreeView1.Nodes())
            if (node->Text().rfind("8001000", 0) == 0) section = node;
        ASSERT_NE(section, nullptr);
        m.TreeView1.UserClickNode(section);
        ASSERT_EQ(m.List1.ListCount(), 1);
        m.List1.UserDblClickItem(0);
    }

    int RowOf(const ui::Grid& g, int codeCol, int code) const {
        for (int r = 2; r < g.Rows(); ++r)
            if (g.Text(r, codeCol) == std::to_string(code)) return r;
        return -1;
    }
};

}  // namespace pricestest
