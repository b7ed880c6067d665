// fees/frmgclbhf.h — the explanation window "工程类别划分": the definitions of the twelve fee classes,
// read-only, modeless beside the other windows until "关闭" or Esc closes it. No Qt.
//
//   +- 工程类别划分 ----------------------+
//   | +- Text1 -------------------------+ |
//   | | ┏━━━━━━━━━━━━━━━━━━━━━━━┓      ^| |
//   | | (1) 人工土方 …                  v| |
//   | +---------------------------------+ |
//   |                            [ 关闭 ] |
//   +-------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace fees {

class frmgclbhf : public ui::Form {
public:
    explicit frmgclbhf(core::QfroadApp& app);

    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();

private:
    core::QfroadApp& app_;
};

}  // namespace fees
