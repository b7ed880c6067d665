// fees/frmfxqf.h — the fee-class popup "分项取费": a small topmost tool window beside the project
// sheet listing the fee classes of the rate model; a click on a class gives the sheet's current
// norm row that class and the class's three composite rates. Its last line opens the fee class
// definitions. No Qt.
//
//   +- 分项取费 ------x-+
//   | 0  不计综合费率   |
//   | 1  人工土方       |   List1
//   | …                 |
//   | 12 钢桥上部       |
//   |                   |
//   | [工程类别划分]    |
//   +-------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace fees {

class FeeWindows;

inline constexpr const char* kClassDefinitionsItem = "[工程类别划分]";

class frmfxqf : public ui::Form {
public:
    frmfxqf(core::QfroadApp& app, FeeWindows& windows);

    ui::ListBox List1{*this, "List1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void List1_Click();

private:
    core::QfroadApp& app_;
    FeeWindows& windows_;
};

}  // namespace fees
