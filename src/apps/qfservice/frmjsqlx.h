// apps/qfservice/frmjsqlx.h — the interest calculator "建设期利息": up to 20 loans, each with its
// amount and the years in which it bears interest, at one yearly rate; half a year's interest in
// the year a loan is drawn, then yearly interest on the amount and the interest so far, and a part
// of a year for a fraction. "确定" appends the loans and the total to the document. No Qt.
//
//   +------------------------------------------------+
//   | VSFlexGrid1: 序号 贷款期数 贷款金额 计息年度 利息 备注 |
//   +------------------------------------------------+
//   贷款利息: 贷款利息(%)＝ [Text1]   建设期利息总和: 建设期利息总和＝ [Text2]
//                                                        [确定]
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace qfservice {

class ServiceApp;

// The interest of one loan of amount for years at rate percent a year, unrounded. A period below
// one year earns the half year of the drawing year only, so a shorter period never earns more than
// a longer one. A whole-year count beyond 16 bits is a Failure.
double LoanInterest(double amount, double years, double rate);

class frmjsqlx : public ui::Form {
public:
    explicit frmjsqlx(ServiceApp& app);

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label1{Frame2, "Label1"};
    ui::TextBox Text1{Frame2, "Text1"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label2{Frame3, "Label2"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Text1_Change();
    void VSFlexGrid1_AfterEdit();
    void SubLxjs();
    void Command1_Click();

private:
    ServiceApp& app_;
};

}  // namespace qfservice
