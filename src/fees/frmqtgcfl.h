// fees/frmqtgcfl.h — the other-works indicator picker: an indicator looked up in a table of the
// norm database by region and work type and handed to the window that opened it. IndicatorTarget
// chooses the table: 1 the other-works rates (into the fee-rate window's 其他工程费率), 2 the cost
// items of project proposals (into rows 4 to 11 of the project properties' grid). No Qt.
//
//   +- 其他工程指标（费率） ------------------+
//   |  省/市/区  [Combo1                 v]   |
//   |  工程类型  [Combo2                 v]   |
//   |  检索指标  [Text1        ]   [ 确定 ]   |
//   +-----------------------------------------+
#pragma once

#include <filesystem>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace fees {

inline constexpr int kRatesIndicators = 1;
inline constexpr int kCostItemIndicators = 2;

// Where "确定" writes what was found; the opener fills the part of its target.
struct IndicatorDestination {
    ui::TextBox* otherWorksRate = nullptr;  // target 1: frmfljs.Text7
    ui::Grid* costItems = nullptr;          // target 2: rows 4 to 11 of column 1
    double length = 0;                      // target 2: the route or bridge length
};

class frmqtgcfl : public ui::Form {
public:
    frmqtgcfl(core::QfroadApp& app, IndicatorDestination destination);

    ui::Label Label1{*this, "Label1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();

    static std::filesystem::path RatesTablePath(const core::QfroadApp& app);
    static std::filesystem::path CostItemsTablePath(const core::QfroadApp& app);

private:
    core::QfroadApp& app_;
    IndicatorDestination destination_;

    int Target() const;
};

// The opening from a window: IndicatorTarget set to target, a picker loaded afresh, modal over
// owner.
void ShowIndicatorPicker(core::QfroadApp& app, int target, const IndicatorDestination& destination, ui::Form& owner);

}  // namespace fees
