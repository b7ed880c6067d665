// sheet/frmcrtsfh.h — the palette "特殊符号": 36 symbols the keyboard does not easily give (Roman
// numerals, Greek letters, mathematical and unit signs), each appended to the text of the project
// sheet's current cell by a click. A topmost tool window beside the sheet; the checked menu item
// "插入特殊符号" shows and hides it. No Qt.
//
//   +- 特殊符号 ---------------------------------------x-+
//   | Ⅰ  Ⅱ  Ⅲ  Ⅳ  Ⅴ  Ⅵ  Ⅶ  Ⅷ  Ⅸ  Ⅹ  Ⅺ  Ⅻ           |   Command2(0..11)
//   | %  ‰  φ  Φ  π  α  β  γ  δ  θ  Δ  Σ           |   Command2(12..23)
//   | ＋ － ×  ÷  ㎡ ○  ●  ～ － @  cm ℃           |   Command2(24..35)
//   |                              [  Esc  ]          |   Command1
//   +-------------------------------------------------+
#pragma once

#include <array>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr int kSymbolCount = 36;
// The captions of Command2(0) to Command2(35), in index order; 25 and 32 are the same full-width
// hyphen-minus, 34 is the two letters "cm".
extern const std::array<std::string_view, kSymbolCount> kPaletteSymbols;

class frmcrtsfh : public ui::Form {
public:
    explicit frmcrtsfh(core::QfroadApp& app);

    ui::ControlArray<ui::CommandButton> Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload(bool& cancel);
    void Command1_Click();
    void Command2_Click(int index);

private:
    core::QfroadApp& app_;
};

// "插入特殊符号": hides the palette (it stays loaded) when the item is checked, otherwise shows it
// modeless and topmost without an owner; the check mark follows.
void cdcrtsfh_Click(core::QfroadApp& app, frmcrtsfh& palette);

}  // namespace sheet
