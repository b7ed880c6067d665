// apps/qfservice/frmdlfwf.h — the tender agency fee calculator "代理服务费": the winning bid amount
// charged band by band at the rate of the chosen tender kind, summed over the bands below it.
// "关闭" appends the kind, the amount and the fee to the document. No Qt.
//
//   +--------------------------------------------------------------+
//   | VSFlexGrid1: 序号 最小 最大 货物招标(%) 服务招标(%) 工程招标(%)  |
//   +--------------------------------------------------------------+
//   项目类型: (o) 货物招标 (o) 服务招标 (o) 工程招标
//   中标造价: 中标造价(万元)＝ [Text1]   代理费用: 招标代理费(万元)＝ [Text2]
//                                                            [关闭]
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qfservice {

class ServiceApp;

using BandValues = std::array<double, 21>;

class frmdlfwf : public ui::Form {
public:
    explicit frmdlfwf(ServiceApp& app);

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label1{Frame2, "Label1"};
    ui::TextBox Text1{Frame2, "Text1"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label2{Frame3, "Label2"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};

    // Rows 1 to 7 of the band table, columns 1 to 5; the entries beyond stay 0.
    BandValues BandLower{};
    BandValues BandUpper{};
    BandValues GoodsRates{};
    BandValues ServiceRates{};
    BandValues WorksRates{};

    void Form_Load();
    void Option_Click();
    void Text1_Change();
    void VSFlexGrid1_AfterEdit();
    void Command1_Click();

private:
    ServiceApp& app_;
    void FillBands();
};

}  // namespace qfservice
