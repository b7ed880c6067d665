// tests/fees/fees_fixture.h — a running program with the fee-rate window at hand: a new project of
// a kind, the window loaded as its opening loads it, and the user's moves on it (a click on a column,
// the pick of a standard option, typing into a box or a cell).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace feestest {

class FeesFixture : public qftest::AppFixture {
protected:
    fees::FeeWindows windows{app};
    std::unique_ptr<fees::frmfljs> form;

    // A new project of the kind and the fee-rate window loaded on it.
    void OpenOn(std::int16_t kind) {
        NewProject(kind);
        Reload();
    }
    // A window loaded afresh, as the next opening loads it.
    void Reload() {
        form = std::make_unique<fees::frmfljs>(app, windows);
        form->LoadForm();
    }
    ui::Grid& Grid() { return form->VSFlexGrid1; }
    const std::string& Cell(int row, int col) { return form->VSFlexGrid1.Text(row, col); }

    // The user clicks a cell of column col (row 1 unless given).
    void ClickColumn(int col, int row = 1) { Grid().UserClickCell(row, col); }
    // The user clicks column col and picks the option with that text from 选取部颁费率.
    void Pick(int col, const std::string& option) {
        ClickColumn(col);
        const int index = form->Combo3.FindItem(option);
        ASSERT_GE(index, 0) << option;
        form->Combo3.UserSelected(index);
    }
    // The user types a box's whole text.
    static void Type(ui::TextBox& box, const std::string& text) { box.UserTyped(text); }
    // The picks of the acceptance budget, in the open window.
    void PickBudgetRates() {
        Pick(1, "冬一区 Ⅰ [-1℃以上]");
        Pick(3, "计入构造物Ⅱ和技术复杂大桥");
        Pick(7, "部颁施工辅助费");
        Pick(9, "二类地区");
        Type(form->Text8, "60");
        Pick(16, "二类地区");
        form->Command10.UserClicked();
        Pick(17, "二类地区");
    }
};

}  // namespace feestest
