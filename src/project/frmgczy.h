// project/frmgczy.h — the project properties dialog "工程属性": the names, dates, lengths, rates,
// road and works attributes, estimate parameters and project-proposal rates of the open project,
// its description and its kind. OK applies them in a fixed order (properties, sheet, factors,
// proposal records, kind, refresh, remembered names). No Qt.
//
//   +- [工程属性] [其他设置] [可行估算] ------+
//   |  VSFlexGrid1 / 2 / 3 (caption | value) |
//   +----------------------------------------+
//   +- 说明 ---------------------------------+
//   |  Text1                                 |
//   +----------------------------------------+
//   [Combo1 | Command3 查指标表]  [确定] [取消]
#pragma once

#include <cstdint>

#include "project/remembered_names.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace project {

class frmgczy : public ui::Form {
public:
    explicit frmgczy(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};
    ui::Grid VSFlexGrid3{SSTab1.Page(2), "VSFlexGrid3"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::MenuItem Menuedit{*this, "Menuedit", "编辑(&E)"};
    ui::MenuItem Menuqkbh{Menuedit, "Menuqkbh", "清空本行"};
    ui::MenuItem Menuqkqb{Menuedit, "Menuqkqb", "清空全部行"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void SSTab1_Click(int previousTab);
    void Combo1_Click();
    void Menuqkbh_Click();
    void Menuqkqb_Click();
    void VSFlexGrid1_ClickEvent();
    void VSFlexGrid1_StartEdit(int row, int col, bool& cancel);
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid2_ClickEvent();
    void VSFlexGrid2_MouseUp(int button, int shift, double x, double y);
    void VSFlexGrid2_CellButtonClick(int row, int col);
    void VSFlexGrid3_ClickEvent();

    // The lists of remembered names read at load.
    const RememberedNames& Names() const { return names_; }

private:
    core::QfroadApp& app_;
    RememberedNames names_;
    // The box is being put to a text by the dialog itself, which is no choice to check.
    bool settingKindBox_ = false;

    void LoadGrids();
    void SetKindBox(const std::string& text);
    // OK's steps up to the formula refresh; wrote is set once the first value has been stored.
    void ApplyProperties(bool& wrote);
};

// The opening of the dialog: loaded afresh, modal over the main window.
void ShowProjectProperties(core::QfroadApp& app);

// Connects the dialog to its command.
void BindProjectSetup(core::QfroadApp& app);

}  // namespace project
