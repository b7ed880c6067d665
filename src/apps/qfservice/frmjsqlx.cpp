/*
 * Computes compound interest for a table of loans at one common rate. Edits of the rate or of a
 * figure in the grid lead to SubLxjs, which recomputes every loan row through LoanInterest, writes
 * the interest beside it and sets the total. Nothing is cached between runs: the grid and Text1
 * are the input each time. On closing, the loans and the total are appended as they stand in the
 * controls, without another computation.
 */
#include "apps/qfservice/frmjsqlx.h"

#include <cmath>
#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/result_block.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "base/failure.h"
#include "base/number.h"

namespace qfservice {

namespace {

using base::LenientNumber;

// These are grid column indices; the heads, widths and alignments in Form_Load are listed in the
// same order.
enum LoanColumn : int { RowNumber = 0, LoanLabel = 1, Amount = 2, Years = 3, Interest = 4, Remark = 5 };
// One heading row and 20 loan rows.
constexpr int kLoanRows = 21;
constexpr int kLoanCols = 6;
// Used for the single loans and for the total, so that both are rounded alike.
constexpr double kInterestRounding = 0.5000001;

}  // namespace

// For 1000 over 2.5 years at 10 %: the drawing year gives 50, the second year 10 % of 1050 = 105,
// and the half year left 0.5 * 10 % of 1155 = 57.75, together 212.75.
double LoanInterest(double amount, double years, double rate) {
    double interest = amount * rate / 200;
    // The conversion comes before the loop and limits how many rounds an absurd number of years
    // can cause.
    const std::int16_t wholeYears = base::ToInt16(std::floor(years));
    // Starts at 2 because the drawing year is already in the first line. The counter is an int, so
    // it can pass 32767 and end the loop.
    for (int year = 2; year <= wholeYears; ++year) interest += (interest + amount) * rate / 100;
    const double fraction = years - std::floor(years);
    // Without the test for a full year, 0.5 years would earn this part on top of the half year and
    // so exceed the interest of exactly 1 year.
    if (years >= 1 && fraction > 0) interest += fraction * (interest + amount) * rate / 100;
    // Repeated compounding at a high rate can run to infinity; this keeps such a value out of the
    // grid and the total.
    if (!std::isfinite(interest)) throw base::Failure("the interest overflows");
    return interest;
}

frmjsqlx::frmjsqlx(ServiceApp& app) : ui::Form("frmjsqlx"), app_(app) {
    SetCaption("建设期利息");
    SetBorder(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 7140, 5520);

    VSFlexGrid1.Move(120, 120, 6855, 3735);
    Frame2.Move(120, 3960, 3135, 855);
    Frame2.SetCaption("贷款利息");
    Label1.Move(120, 390, 1200, 270);
    Label1.SetCaption("贷款利息(%)＝");
    Text1.Move(1320, 360, 1695, 270);
    Frame3.Move(3480, 3960, 3495, 855);
    Frame3.SetCaption("建设期利息总和");
    Label2.Move(120, 390, 1440, 270);
    Label2.SetCaption("建设期利息总和＝");
    Text2.Move(1560, 360, 1815, 270);
    Command1.Move(5880, 5040, 1095, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    Text1.Change = [this] { Text1_Change(); };
    VSFlexGrid1.AfterEdit = [this](int, int) { VSFlexGrid1_AfterEdit(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmjsqlx::Form_Load() {
    TrapFormLoad(app_.Ui(), [&] {
        // The grid is shaped before the rate is set, so that the rate's computation finds the loan
        // columns (and no loans: the total is emptied after it).
        {
        ui::GridBatch batch(VSFlexGrid1);
        VSFlexGrid1.SetCols(kLoanCols);
        VSFlexGrid1.SetRows(kLoanRows);
        VSFlexGrid1.SetFixedRows(1);
        VSFlexGrid1.SetFixedCols(1);
        VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
        static constexpr const char* kHeads[kLoanCols] = {"序号", "贷款期数", "贷款金额", "计息年度", "利息", "备注"};
        static constexpr ui::Twips kWidths[kLoanCols] = {600, 1400, 1200, 900, 1200, 1200};
        static constexpr ui::Alignment kAlignments[kLoanCols] = {ui::AlignCenterCenter, ui::AlignLeftCenter,
                                                                 ui::AlignRightCenter,  ui::AlignRightCenter,
                                                                 ui::AlignRightCenter,  ui::AlignRightCenter};
        for (int col = 0; col < kLoanCols; ++col) {
            VSFlexGrid1.SetTextMatrix(0, col, kHeads[col]);
            VSFlexGrid1.SetColWidth(col, kWidths[col]);
            VSFlexGrid1.SetColAlignment(col, kAlignments[col]);
            VSFlexGrid1.SetFixedAlignment(col, ui::AlignCenterCenter);
        }
        // Only the number and the label are filled in; with amount and years empty, SubLxjs passes
        // over a row.
        for (int row = 1; row < kLoanRows; ++row) {
            VSFlexGrid1.SetTextMatrix(row, RowNumber, std::to_string(row));
            VSFlexGrid1.SetTextMatrix(row, LoanLabel, "第" + std::to_string(row) + "年贷款额");
        }
        }
        Text1.SetText("7.02");
        Text2.SetText("");
    });
}

void frmjsqlx::Text1_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        // Emptying the box to type a new rate counts as 0 and starts no computation.
        if (LenientNumber(Text1.Text()) != 0) SubLxjs();
    });
}

void frmjsqlx::VSFlexGrid1_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] {
        const int col = VSFlexGrid1.Col();
        // Label and remark do not affect the interest. The interest column is included so that a
        // figure typed over a result is replaced by the computed one.
        if (col == Amount || col == Years || col == Interest) SubLxjs();
    });
}

void frmjsqlx::SubLxjs() {
    TrapInformation(app_.Ui(), "在计算利息时出错,请与编者联系", [&] {
        const double rate = LenientNumber(Text1.Text());
        double total = 0;
        for (int row = 1; row < VSFlexGrid1.Rows(); ++row) {
            const double amount = LenientNumber(VSFlexGrid1.TextMatrix(row, Amount));
            const double years = LenientNumber(VSFlexGrid1.TextMatrix(row, Years));
            // An incomplete loan loses its old interest, so the column never shows a figure that
            // is missing from the total.
            if (amount == 0 || years == 0) {
                VSFlexGrid1.SetTextMatrix(row, Interest, "");
                continue;
            }
            const double interest = LoanInterest(amount, years, rate);
            VSFlexGrid1.SetTextMatrix(row, Interest, base::ZeroPointNumber(base::RoundHalfUp(interest, 4, kInterestRounding)));
            // The unrounded interest is added, so the total can differ from the sum of the shown
            // figures: two loans of 0.00004 each show zero but total 0.0001.
            total += interest;
        }
        Text2.SetText(base::ShortNumber(base::RoundHalfUp(total, 4, kInterestRounding)));
    });
}

void frmjsqlx::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (LenientNumber(Text2.Text()) != 0) {
            ResultBlock block{"建设期利息", {}};
            for (int row = 1; row < VSFlexGrid1.Rows(); ++row) {
                // Empty and zero amounts are left out. The years are not tested, so a loan without
                // them is listed with an empty interest.
                if (!(LenientNumber(VSFlexGrid1.TextMatrix(row, Amount)) > 0)) continue;
                std::string line;
                for (int col = 0; col < kLoanCols; ++col) {
                    line += VSFlexGrid1.TextMatrix(row, col);
                    if (col + 1 < kLoanCols) line += "  ";
                }
                block.lines.push_back(line);
            }
            // An empty line sets the loans apart from the rate and the total.
            block.lines.emplace_back();
            block.lines.push_back(Label1.Caption() + Text1.Text());
            block.lines.push_back(Label2.Caption() + Text2.Text());
            AppendResultBlock(app_.Main(), block);
        }
        UnloadForm();
    });
}

}  // namespace qfservice
