// apps/qfservice/frmsjfjs.h — the design fee calculator "工程设计费": the fee basis gives the base
// fee by the schedule of the table grid, the base fee is split over up to four cost items in
// proportion to their costs, each share times its profession, complexity and additional factors
// is the item's basic design fee, and their sum with the other design fees, raised by the floating
// percentage, is the design fee. "关闭" appends it to the document. No Qt.
//
//   +-----------+  输入数据1: 计费额 [Text3]  收费基价 [Text8]
//   | VSFlexGrid2|            VSFlexGrid1 (items 1-4: cost, three factors, basic fee)
//   | base-fee  |  输入数据2: 工程类型 [Combo1]  工程复杂程度 [Combo2]
//   | schedule  |  输入数据3: 其他设计收费 [Text9]  浮动系数 [Text10]
//   |           |  设计费:    勘察设计费 [Text7]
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

class frmsjfjs : public ui::Form {
public:
    explicit frmsjfjs(ServiceApp& app);

    ui::Grid VSFlexGrid2{*this, "VSFlexGrid2"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Label Label11{Frame1, "Label11"};
    ui::TextBox Text8{Frame1, "Text8"};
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

    // The table grid's points, read by the base-fee search.
    SchedulePoints BasisPoints{};
    SchedulePoints BaseFeePoints{};
    // The item column the lists and the fee basis write into.
    std::int16_t TargetColumn = 1;

    void Form_Load();
    void Text3_Change();
    void Combo1_Click();
    void Combo2_Click();
    void VSFlexGrid1_Click();
    void VSFlexGrid1_AfterEdit();
    void VSFlexGrid2_AfterEdit();
    void Subfzlb();
    void Subjsfsjf();
    void Command1_Click();

private:
    ServiceApp& app_;
    void ShapeItemGrid();
    void ShapeTableGrid();
};

}  // namespace qfservice
