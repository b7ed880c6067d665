// sheet/frmfenxq.h — the row analyser "分析器": how the amount of one sheet row is built. A modal
// window over the main window with four tabs: 摘要 (the row's own cells and the totals of its fee
// chain), 建安费 (one line per norm row with every fee of the chain, costed again by Gcjafjs, and a
// total line), 工料费 and 机械费 (the labour, materials and machine shifts those norm rows consume).
// It steps through the sheet row by row, copies a tab as text, turns the cost table into amounts
// per unit of the row and adds up selected cells. It changes nothing in the project but the sheet's
// current row. No Qt.
#pragma once

#include <array>

#include "core/mod_pub_var.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace sheet {

class frmfenxq : public ui::Form {
public:
    explicit frmfenxq(core::QfroadApp& app);

    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text4{Frame1, "Text4"};
    ui::Label Label5{Frame1, "Label5"};
    ui::TextBox Text5{Frame1, "Text5"};
    ui::Label Label6{Frame1, "Label6"};
    ui::TextBox Text6{Frame1, "Text6"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label7{Frame2, "Label7"};
    ui::TextBox Text7{Frame2, "Text7"};
    ui::Label Label8{Frame2, "Label8"};
    ui::TextBox Text8{Frame2, "Text8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text9{Frame2, "Text9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text10{Frame2, "Text10"};
    ui::Label Label11{Frame2, "Label11"};
    ui::TextBox Text11{Frame2, "Text11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text12{Frame2, "Text12"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text13{Frame2, "Text13"};
    ui::Label Label14{Frame2, "Label14"};
    ui::TextBox Text14{Frame2, "Text14"};
    ui::Label Label15{Frame2, "Label15"};
    ui::TextBox Text15{Frame2, "Text15"};
    ui::Label Label16{Frame2, "Label16"};
    ui::TextBox Text16{Frame2, "Text16"};
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};  // cost table
    ui::Grid VSFlexGrid2{SSTab1.Page(2), "VSFlexGrid2"};  // labour and materials
    ui::Grid VSFlexGrid3{SSTab1.Page(3), "VSFlexGrid3"};  // machine shifts
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label17{*this, "Label17"};

    // Text1..Text16 by number, Label1..Label16 likewise.
    ui::TextBox& Box(int i) { return *boxes_[static_cast<std::size_t>(i)]; }
    ui::Label& BoxLabel(int i) { return *labels_[static_cast<std::size_t>(i)]; }

    // The quantity of each resource the analysed norm rows consume, by code 0..1100.
    core::CheckedArray<double, core::kLastResourceCode> ResourceTotals{"ResourceTotals"};
    std::int16_t StatisticsRow = 0;

    void Form_Load();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    void Command1_Click();  // 关闭
    void Command2_Click();  // 下一行
    void Command3_Click();  // 上一行
    void Command4_Click();  // 复制
    void Command5_Click();  // 单位金额
    void SSTab1_Click();
    // The sum of the current tab's selected cells into Label17; the bounds come back.
    void GetSelection1(int& firstRow, int& firstCol, int& lastRow, int& lastCol);

    // The analysis of the sheet row CurrentRow: the sixteen boxes and the three tables.
    void fxQjs();
    // The resources of the sheet row StatisticsRow added into ResourceTotals.
    void Rgcljxtj();
    // The text 复制 puts on the clipboard for the current tab.
    std::string CopyText();

private:
    core::QfroadApp& app_;
    std::array<ui::Label*, 17> labels_{};
    std::array<ui::TextBox*, 17> boxes_{};

    void LayOutGrids();
    void AnalyseNormRow(int sheetRow, int& line);
    void FillTotals();
    void FillResourceTable(ui::Grid& grid, int firstCode, int lastCode);
    void SetFrame2ToolTip();
    void MoveTo(int step);
    void ClearCostLines();
};

// The toolbar key "分析器", the task pane and the sheet's pop-up item: the analyser, modal over the
// main window, on the sheet's current row.
void ShowRowAnalyser(core::QfroadApp& app);

}  // namespace sheet
