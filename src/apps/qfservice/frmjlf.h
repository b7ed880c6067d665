// apps/qfservice/frmjlf.h — the supervision fee calculator "监理服务费": the construction and
// installation, equipment and trial-run costs form the fee basis, the basis gives the base fee by
// the schedule of the table grid, the base fee times the profession, complexity and additional
// factors is the basic fee, and with the other charges and the floating percentage the total.
// "关闭" appends it to the document. No Qt.
//
//   +-----------+  输入数据1: VSFlexGrid1 (rows 1-3 costs, 4 base fee, 5-7 factors, 8 basic fee)
//   | VSFlexGrid2|  输入数据2: 工程类型 [Combo1]  工程复杂程度 [Combo2]
//   | base-fee  |  输入数据3: 其他设计收费 [Text9]  浮动系数 [Text10]
//   | schedule  |  设计费:    勘察设计费 [Text7]
//   +-----------+
//   Label3 (the standard, then the last pick)                  [关闭]
#pragma once

#include <cstdint>

#include "apps/qfservice/base_fee_schedule.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qfservice {

class ServiceApp;

class frmjlf : public ui::Form {
public:
    explicit frmjlf(ServiceApp& app);

    ui::Grid VSFlexGrid2{*this, "VSFlexGrid2"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Grid VSFlexGrid1{Frame1, "VSFlexGrid1"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label Label5{Frame4, "Label5"};
    ui::ComboBox Combo1{Frame4, "Combo1"};
    ui::Label Label7{Frame4, "Label7"};
    ui::ComboBox Combo2{Frame4, "Combo2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text9{Frame2, "Text9"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text10{Frame2, "Text10"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::Label Label10{Frame5, "Label10"};
    ui::TextBox Text7{Frame5, "Text7"};
    ui::Label Label3{*this, "Label3"};
    ui::CommandButton Command1{*this, "Command1"};

    SchedulePoints BasisPoints{};
    SchedulePoints BaseFeePoints{};
    // The column the lists write into; nothing in this window moves it from 1.
    std::int16_t TargetColumn = 1;

    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid2_AfterEdit();
    void SUBjsjs();
    void Subjsfsjf();
    void Command1_Click();

private:
    ServiceApp& app_;
    void ShapeInputGrid();
    void ShapeTableGrid();
};

// The fee basis of the three costs: their total, or, when equipment and trial run are more than
// 40 % of it, the larger of a + 0.4 (b + c) and a + 0.4 (a + b + c). A total of 0 under such
// shares is a Failure (a division by zero).
double SupervisionFeeBasis(double construction, double equipment, double trialRun);

}  // namespace qfservice
