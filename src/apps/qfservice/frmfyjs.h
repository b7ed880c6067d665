// apps/qfservice/frmfyjs.h — the survey fee calculator "工程勘察费": the complexity of the survey
// area rated on a scoring table, base prices per kilometre picked by road grade and complexity
// grade, and for up to six items the fee from the length of the main line, up to three additional
// factors (added, not multiplied), other costs and a floating range. "关闭" appends the ticked
// grades and every computed item to the document. No Qt.
//
//   [公路工程] [收费计算]
//   +---------------------------------------------------+
//   | 公路工程: VSFlexGrid1 scoring table (tick a grade)  |
//   |           VSFlexGrid2 classes  VSFlexGrid3 base prices (double-click) |
//   | 收费计算: VSFlexGrid4 additional factors (double-click)              |
//   |           VSFlexGrid5 items 1-6: prices, length, factors, %, fee     |
//   +---------------------------------------------------+
//   Label1 (status)                                   [关闭]
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace qfservice {

class ServiceApp;

// The status text of a complexity score: the class and the score.
std::string ComplexityClassText(int score);

class frmfyjs : public ui::Form {
public:
    explicit frmfyjs(ServiceApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    ui::Grid VSFlexGrid2{SSTab1.Page(0), "VSFlexGrid2"};
    ui::Grid VSFlexGrid3{SSTab1.Page(0), "VSFlexGrid3"};
    ui::Grid VSFlexGrid4{SSTab1.Page(1), "VSFlexGrid4"};
    ui::Grid VSFlexGrid5{SSTab1.Page(1), "VSFlexGrid5"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label1{*this, "Label1"};

    // The score of the ticked grades.
    int ComplexityScore = 0;
    // The results column that picked base prices and factors go to (0 until the results grid was
    // first clicked).
    int CurrentItemColumn = 0;

    void Form_Load();
    void VSFlexGrid1_Click();
    void VSFlexGrid3_DblClick();
    void VSFlexGrid4_DblClick();
    void VSFlexGrid5_AfterEdit(int row, int col);
    void VSFlexGrid5_Click();
    void SubJSJG();
    void Command1_Click();

private:
    ServiceApp& app_;
    void FillTables();
    int PickColumn();
};

}  // namespace qfservice
