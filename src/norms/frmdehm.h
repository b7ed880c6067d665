// norms/frmdehm.h — the norm-number picker "定额号码": the norm-combination and norm-adjustment
// dialogs pick an auxiliary norm from the catalogue of the current sheet row's book. It opens at the
// row's section with the norm after the row's own preselected, and 确定 writes the number and a
// one-line description into the first free slot of the opener (norms/norm_number_slots.h). It
// reads catalogues only and never changes the sheet. No Qt.
//
//   +- 节名称 ----------------+ +- 细目名称 ---------------------------+
//   | List1 section lines     | | List2 norm lines                     |
//   +-------------------------+ +--------------------------------------+
//   Label1: the chosen norm line                      [确定] [取消]
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace norms {

class NormNumberSlots;

inline constexpr std::string_view kNumberPickerLoadFailed = "加载数据出错，请再试试。";        // 出错提示
inline constexpr std::string_view kNumberPickerSectionFailed = "在选择组合的定额时出错";        // 问题提示
inline constexpr std::string_view kNumberPickerNormFailed = "在选定定额号时出错，请再试试。";  // 信息提示

class frmdehm : public ui::Form {
public:
    frmdehm(core::QfroadApp& app, const NormNumberSlots& numberSlots);
    ~frmdehm() override;

    ui::Frame Frame1{*this, "Frame1"};
    ui::ListBox List1{Frame1, "List1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListBox List2{Frame2, "List2"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    void List1_Click();
    void List2_Click();
    void List2_DblClick();
    void Command1_Click();  // 确定
    void Command2_Click();  // 取消

private:
    core::QfroadApp& app_;
    const NormNumberSlots& numberSlots_;

    // The catalogue of the current row's book; empty for a tag without one here.
    std::filesystem::path RowCatalogue() const;
    void Confirm();
};

// Shows a fresh picker modally, owned by the registered opener of NormNumberTarget (bound to
// Command::frmdehm).
void ShowNormNumberPicker(core::QfroadApp& app, const NormNumberSlots& numberSlots);

}  // namespace norms
