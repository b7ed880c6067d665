/*
 * Computes the supervision fee from three costs typed into a single value column. An edit of a
 * cost row runs SUBjsjs, which forms the fee basis, looks it up in the schedule points and writes
 * the base fee into the grid. Subjsfsjf then reads that cell and the three factors back, writes
 * the basic fee and sets the total. The grid cells and text boxes are the working state between
 * the steps, so the basic fee starts from the base fee as rounded into its cell. BasisPoints and
 * BaseFeePoints mirror the schedule grid and are refilled after an edit there.
 */
#include "apps/qfservice/frmjlf.h"

#include <algorithm>
#include <string>

#include "apps/qfservice/calculator_layout.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/result_block.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "apps/qfservice/supervision_tables.h"
#include "base/failure.h"
#include "base/number.h"

namespace qfservice {

namespace {

using base::LenientNumber;

// Rows of the input grid (column 1 holds the values).
enum InputRow : int {
    // The order of the rows counts: kHeads labels them by index, VSFlexGrid1_AfterEdit takes
    // everything up to TrialRun as a cost, and Command1_Click reports Construction through
    // BasicFee as one run.
    Construction = 1, Equipment = 2, TrialRun = 3, BaseFee = 4, ProfessionFactor = 5, ComplexityFactor = 6,
    AdditionalFactor = 7, BasicFee = 8,
};
constexpr int kInputRows = 9;
// SUBjsjs takes the last of these rows, index 16, as the end of the schedule.
constexpr int kTableRows = 17;
constexpr double kEquipmentShare = 0.4;



}  // namespace

// Costs of 100, 300 and 100 have a share of 400 in 500, or 80 %, so the result is the larger of
// 100 + 160 and 100 + 200, which is 300. The two rules meet at 40 %: for 600, 400 and 0 both the
// total and 600 + 0.4 * 1000 are 1000.
double SupervisionFeeBasis(double construction, double equipment, double trialRun) {
    const double total = construction + equipment + trialRun;
    const double share = equipment + trialRun;
    // Leaving here also lets three zero costs give a basis of 0 instead of the Failure below.
    if (share == 0) return total;
    // Reached only when a negative cost cancels the others, for example -100, 60 and 40.
    if (total == 0) throw base::Failure("division by zero: the costs add up to 0");
    // With a construction cost of 0 or more the total is at least the share, so the second term
    // decides; the first is larger only when construction is negative.
    if (share / total > kEquipmentShare)
        return std::max(construction + kEquipmentShare * share, construction + kEquipmentShare * total);
    return total;
}

frmjlf::frmjlf(ServiceApp& app) : ui::Form("frmjlf"), app_(app) {
    SetCaption("监理服务费");
    SetBorder(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(true);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 9480, 7065);

    VSFlexGrid2.Move(120, 120, 3495, 6255);
    Frame1.Move(3720, 120, 5655, 3255);
    Frame1.SetCaption("输入数据1");
    VSFlexGrid1.Move(120, 300, 5415, 2835);
    VSFlexGrid1.SetToolTipText("选定列后点击输入数据2中类型和复杂程度");

    PlaceChoiceAndResultFrames(*this);
    Text9.SetToolTipText("一般为0");

    Load = [this] { Form_Load(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    // The row is passed on because only an edit of a cost row may replace the base fee.
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid2.AfterEdit = [this](int, int) { VSFlexGrid2_AfterEdit(); };
    // The other charges and the percentage act on the total alone, so the schedule lookup is not
    // repeated for them.
    Text9.Change = [this] { Subjsfsjf(); };
    Text10.Change = [this] { Subjsfsjf(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmjlf::ShapeInputGrid() {
    ui::GridBatch batch(VSFlexGrid1);
    VSFlexGrid1.SetRows(kInputRows);
    VSFlexGrid1.SetCols(2);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    VSFlexGrid1.SetColWidth(0, 2200);
    VSFlexGrid1.SetColWidth(1, 1500);
    VSFlexGrid1.SetColAlignment(1, ui::AlignCenterCenter);
    static constexpr const char* kHeads[kInputRows] = {"序    号", "建筑安装工程费(万元)", "设备购置费(万元)",
                                                       "联合试运转费(万元)", "收费基价(万元)", "专业调整系数",
                                                       "工程复杂系数", "附加调整系数", "基本设计收费"};
    for (int row = 0; row < kInputRows; ++row) VSFlexGrid1.SetTextMatrix(row, 0, kHeads[row]);
    VSFlexGrid1.SetTextMatrix(0, 1, "1");
    // The factors are multiplied and an empty one counts as 0, so this one starts at the neutral
    // 1.00.
    VSFlexGrid1.SetTextMatrix(AdditionalFactor, 1, "1.00");
}

void frmjlf::ShapeTableGrid() { ShapeScheduleGrid(VSFlexGrid2, kTableRows, supervision::BaseFeeSchedule()); }

void frmjlf::Form_Load() {
    TrapFormLoad(app_.Ui(), [&] {
        Label3.SetCaption(std::string(supervision::kStandardName));
        TargetColumn = 1;
        ShapeInputGrid();
        ShapeTableGrid();
        // The points are read from the schedule grid, which must therefore be filled first.
        FillSchedulePoints(VSFlexGrid2, BasisPoints, BaseFeePoints);
        Combo1.Clear();
        for (std::string_view type : supervision::ProjectTypes()) Combo1.AddItem(std::string(type));
        Combo1.SetText("");
        Combo2.Clear();
        for (std::string_view entry : supervision::ComplexityEntries()) Combo2.AddItem(std::string(entry));
        Combo2.SetText("");
        Text7.SetText("");
        Text9.SetText("");
        Text10.SetText("");
        // The emptied boxes compute as their change does: the total opens as "0".
        Subjsfsjf();
    });
}

void frmjlf::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The factor is the number read out of the picked entry's own text; the mask writes it
        // with three decimals.
        VSFlexGrid1.SetTextMatrix(ProfessionFactor, TargetColumn, base::FormatMask(LenientNumber(Combo1.Text()), "##0.000"));
        Label3.SetCaption(Combo1.Text());
        Subjsfsjf();
    });
}

void frmjlf::Combo2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string entry = Combo2.Text();
        const std::string_view factor = design::ComplexityFactor(entry);  // a group heading has none
        if (!factor.empty()) VSFlexGrid1.SetTextMatrix(ComplexityFactor, TargetColumn, factor);
        Label3.SetCaption(entry);
        Subjsfsjf();
    });
}

void frmjlf::VSFlexGrid1_AfterEdit(int row, int col) {
    (void)col;
    // Rows below the costs skip the lookup, so a base fee typed into row 4 stays until a cost is
    // edited again.
    if (row <= TrialRun) SUBjsjs();
    Subjsfsjf();
}

void frmjlf::VSFlexGrid2_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] { FillSchedulePoints(VSFlexGrid2, BasisPoints, BaseFeePoints); });
}

void frmjlf::SUBjsjs() {
    // Declared outside the trapped block because both lambdas use it: InterpolateBaseFee receives
    // it, and the message ends with its value.
    int tried = 0;
    TrapNumbered(app_.Ui(), [&] { return "在计算时出错,请与编制联系" + std::to_string(tried); }, [&] {
        const double basis = SupervisionFeeBasis(LenientNumber(VSFlexGrid1.TextMatrix(Construction, 1)),
                                                 LenientNumber(VSFlexGrid1.TextMatrix(Equipment, 1)),
                                                 LenientNumber(VSFlexGrid1.TextMatrix(TrialRun, 1)));
        const auto last = static_cast<std::size_t>(VSFlexGrid2.Rows() - 1);
        std::optional<double> fee;
        // From the last point on, that point included, the fee is a flat percentage of the whole
        // basis; below it the fee is interpolated.
        if (basis >= BasisPoints.at(last)) {
            fee = basis * supervision::kRateFromScheduleEnd / 100;
        } else {
            fee = InterpolateBaseFee(BasisPoints, BaseFeePoints, basis, tried);
        }
        if (!fee) return;
        VSFlexGrid1.SetTextMatrix(BaseFee, 1, base::ZeroPointNumber(base::RoundHalfUp(*fee, 4, 0.5)));
    });
}

void frmjlf::Subjsfsjf() {
    TrapInformation(app_.Ui(), "在计算工程监理服务费时出错,请与编者联系", [&] {
        double sum = 0;
        for (int col = 1; col < VSFlexGrid1.Cols(); ++col) {
            const double cost = LenientNumber(VSFlexGrid1.TextMatrix(Construction, col));
            if (cost == 0) {
                // No cost, no fee: a basic fee left from an earlier cost would pass for this one.
                VSFlexGrid1.SetTextMatrix(BasicFee, col, "");
                break;
            }
            // Dividing by the cost undoes the multiplication, which leaves the base fee times the
            // factors: 50 * 1 * 1.15 * 1 is 57.5. While a factor is missing the product is 0 and
            // the cell stays empty.
            const double fee = cost * LenientNumber(VSFlexGrid1.TextMatrix(BaseFee, col)) / cost *
                               LenientNumber(VSFlexGrid1.TextMatrix(ProfessionFactor, col)) *
                               LenientNumber(VSFlexGrid1.TextMatrix(ComplexityFactor, col)) *
                               LenientNumber(VSFlexGrid1.TextMatrix(AdditionalFactor, col));
            VSFlexGrid1.SetTextMatrix(BasicFee, col, fee == 0 ? std::string() : base::ZeroPointNumber(base::RoundHalfUp(fee, 3, 0.5001)));
            sum += fee;
        }
        // The percentage covers the other charges too: a sum of 100, charges of 20 and 10 % give
        // 1.1 * 120 = 132.
        const double total = (1 + LenientNumber(Text10.Text()) / 100) * (sum + LenientNumber(Text9.Text()));
        Text7.SetText(base::ShortNumber(base::RoundHalfUp(total, 3, 0.5001)));
    });
}

void frmjlf::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // With an empty or zero total nothing is appended, but the form still closes.
        if (LenientNumber(Text7.Text()) != 0) {
            ResultBlock block{"监理服务费", {}};
            for (int row = Construction; row <= BasicFee; ++row)
                block.lines.push_back(VSFlexGrid1.TextMatrix(row, 0) + "＝" + VSFlexGrid1.TextMatrix(row, 1));
            block.lines.push_back(Label5.Caption() + "＝" + Combo1.Text());
            block.lines.push_back(Label7.Caption() + "＝" + Combo2.Text());
            block.lines.push_back(Label9.Caption() + Text9.Text());
            block.lines.push_back(Label13.Caption() + Text10.Text());
            block.lines.push_back(Label10.Caption() + Text7.Text());
            AppendResultBlock(app_.Main(), block);
        }
        UnloadForm();
    });
}

}  // namespace qfservice
