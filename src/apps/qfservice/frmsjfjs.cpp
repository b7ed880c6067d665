/*
 * Computes the design fee of a project split into up to four items. Text3 holds the fee basis of
 * the whole project; Text3_Change derives the base fee from the schedule points into Text8, and
 * Subjsfsjf shares it among the item columns by cost, applies their factors and sets the total.
 * Picks from the two lists go to TargetColumn, which follows the current cell of the item grid.
 * The type has to be picked before the grade, because it determines which grades are listed.
 */
#include "apps/qfservice/frmsjfjs.h"

#include <string>

#include "apps/qfservice/calculator_layout.h"
#include "apps/qfservice/design_tables.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/result_block.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "base/number.h"

namespace qfservice {

namespace {

using base::LenientNumber;

// Rows of the item grid.
enum ItemRow : int { ItemNumber = 0, ItemCost = 1, ProfessionFactor = 2, ComplexityFactor = 3, AdditionalFactor = 4, BasicFee = 5 };
constexpr int kItemRows = 6;
// One label column and four item columns.
constexpr int kItemCols = 5;
// Text3_Change counts back from this number to find the schedule's end, so the two must change
// together.
constexpr int kTableRows = 20;



// The count must not be negative: the cast would turn it into a huge length.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace

frmsjfjs::frmsjfjs(ServiceApp& app) : ui::Form("frmsjfjs"), app_(app) {
    SetCaption("工程设计费");
    SetBorder(ui::BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 9480, 7065);

    VSFlexGrid2.Move(120, 120, 3495, 6255);
    Frame1.Move(3720, 120, 5655, 3255);
    Frame1.SetCaption("输入数据1");
    Label4.SetCaption("计费额(万元)＝");
    Text3.SetToolTipText("建安费及设备器具购置费");
    PlaceFeeLine(Label4, Text3, 360);
    Label11.SetCaption("收费基价(万元)＝");
    Text8.SetToolTipText("不用输入");
    // Text8 is a result that Subjsfsjf reads back as the base fee, so it is closed to typing.
    Text8.SetLocked(true);
    PlaceFeeLine(Label11, Text8, 720);
    VSFlexGrid1.Move(120, 1080, 5415, 2055);
    VSFlexGrid1.SetToolTipText("选定列后点击输入数据2中类型和复杂程度");

    PlaceChoiceAndResultFrames(*this);

    Load = [this] { Form_Load(); };
    Text3.Change = [this] { Text3_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    // Moving through the grid by keyboard must change the target column just as a click does.
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid1_Click(); };
    VSFlexGrid1.AfterEdit = [this](int, int) { VSFlexGrid1_AfterEdit(); };
    VSFlexGrid2.AfterEdit = [this](int, int) { VSFlexGrid2_AfterEdit(); };
    Text9.Change = [this] { Subjsfsjf(); };
    Text10.Change = [this] { Subjsfsjf(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmsjfjs::ShapeItemGrid() {
    ui::GridBatch batch(VSFlexGrid1);
    VSFlexGrid1.SetRows(kItemRows);
    VSFlexGrid1.SetCols(kItemCols);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    VSFlexGrid1.SetColWidth(0, 1800);
    static constexpr const char* kHeads[kItemRows] = {"序    号", "不同分项造价(万元)", "专业调整系数", "工程复杂系数",
                                                      "附加调整系数", "基本设计收费"};
    for (int row = 0; row < kItemRows; ++row) VSFlexGrid1.SetTextMatrix(row, 0, kHeads[row]);
    for (int col = 1; col < kItemCols; ++col) {
        VSFlexGrid1.SetColWidth(col, 880);
        VSFlexGrid1.SetColAlignment(col, ui::AlignCenterCenter);
        VSFlexGrid1.SetTextMatrix(ItemNumber, col, std::to_string(col));
    }
}

void frmsjfjs::ShapeTableGrid() { ShapeScheduleGrid(VSFlexGrid2, kTableRows, design::BaseFeeSchedule()); }

void frmsjfjs::Form_Load() {
    TrapFormLoad(app_.Ui(), [&] {
        Label3.SetCaption(std::string(design::kStandardName));
        // Set before Text3_Change runs below, which writes into this column; the grids and
        // schedule points must be ready by then too.
        TargetColumn = 1;
        ShapeItemGrid();
        ShapeTableGrid();
        FillSchedulePoints(VSFlexGrid2, BasisPoints, BaseFeePoints);
        // The emptied fee basis computes once, as a change of the box does: row 1 of item 1 gets 0.
        Text3.SetText("");
        Text3_Change();
        Combo1.Clear();
        for (std::string_view type : design::ProjectTypes()) Combo1.AddItem(std::string(type));
        Combo1.SetText("");
        Combo2.Clear();
        Combo2.SetText("");
        Text7.SetText("");
        Text8.SetText("");
        // The fee basis is still empty here, so a computation started by these boxes returns early
        // and the total stays blank.
        Text9.SetText("");
        Text10.SetText("");
    });
}

void frmsjfjs::Text3_Change() {
    int tried = 0;
    const bool computed = TrapNumbered(app_.Ui(), [&] { return "在计算时出错,请与编制联系" + std::to_string(tried); }, [&] {
        const double x = LenientNumber(Text3.Text());
        // With 20 rows this is index 18, one before the last row of the grid.
        const auto last = static_cast<std::size_t>(VSFlexGrid2.Rows() - 2);  // the schedule's end, row 18
        std::optional<double> fee;
        // A basis equal to the last point is still interpolated; only a larger one takes the flat
        // percentage.
        if (x > BasisPoints.at(last)) {
            fee = x * design::kRateAboveSchedule / 100;
        } else {
            fee = InterpolateBaseFee(BasisPoints, BaseFeePoints, x, tried);
        }
        // Must be set before the split, which takes the base fee from this box and so works with
        // four decimals.
        if (fee) Text8.SetText(base::ShortNumber(base::RoundHalfUp(*fee, 4, 0.5)));
        // The whole basis goes to the current item, so a project with a single item needs no cost
        // typed in. For several items the costs are then entered in the grid.
        VSFlexGrid1.SetTextMatrix(ItemCost, TargetColumn, base::ZeroPointNumber(x));
    });
    // The split follows at once, so that the block never reports a new basis with the old fee.
    if (computed) Subjsfsjf();
}

void frmsjfjs::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        VSFlexGrid1.SetTextMatrix(ProfessionFactor, TargetColumn, base::FormatMask(LenientNumber(Combo1.Text()), "##0.000"));
        Label3.SetCaption(Combo1.Text());
        // The grades depend on the type, so the list is rebuilt at each pick and the earlier grade
        // is dropped.
        Subfzlb();
        Subjsfsjf();
    });
}

void frmsjfjs::Subfzlb() {
    TrapInformation(app_.Ui(), "在对工程复杂程度列表时出错,请与编者联系", [&] {
        Combo2.Clear();
        Combo2.SetText("");
        for (std::string_view grade : design::GradesFor(Combo1.Text())) Combo2.AddItem(std::string(grade));
    });
}

void frmsjfjs::Combo2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string grade = Combo2.Text();
        const std::string_view complexity = design::ComplexityFactor(grade);
        // An entry without a factor leaves the one already in the column.
        if (!complexity.empty()) VSFlexGrid1.SetTextMatrix(ComplexityFactor, TargetColumn, complexity);
        Label3.SetCaption(grade);
        // Written before the lookup is evaluated, so the neutral 1.00 is in place should the
        // lookup throw.
        VSFlexGrid1.SetTextMatrix(AdditionalFactor, TargetColumn, "1.00");
        VSFlexGrid1.SetTextMatrix(AdditionalFactor, TargetColumn, design::AdditionalFactor(grade));
        Subjsfsjf();
    });
}

void frmsjfjs::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The lists show the picks for the column just left; the factors already written to the
        // grid are not touched.
        Combo1.SetText("");
        Combo2.SetText("");
        const int col = VSFlexGrid1.Col();
        // The label column is no item, so it and anything outside the grid fall back to item 1.
        TargetColumn = static_cast<std::int16_t>(col >= 1 && col < VSFlexGrid1.Cols() ? col : 1);
    });
}

void frmsjfjs::VSFlexGrid1_AfterEdit() { Subjsfsjf(); }

void frmsjfjs::VSFlexGrid2_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] { FillSchedulePoints(VSFlexGrid2, BasisPoints, BaseFeePoints); });
}

void frmsjfjs::Subjsfsjf() {
    TrapInformation(app_.Ui(), "在计算工程设计费时出错,请与编者联系", [&] {
        const double basis = LenientNumber(Text3.Text());
        // The basis is the divisor in the loop below.
        if (basis == 0) return;
        const double baseFee = LenientNumber(Text8.Text());
        double sum = 0;
        for (int col = 1; col < VSFlexGrid1.Cols(); ++col) {
            // Each item gets the part of the base fee that its cost has in the basis. With a basis
            // of 1000 and a base fee of 40, an item of 250 gets 10, and a complexity factor of
            // 1.15 makes it 11.5. An item without a cost or factor gives 0 and an empty cell.
            const double fee = LenientNumber(VSFlexGrid1.TextMatrix(ItemCost, col)) * baseFee / basis *
                               LenientNumber(VSFlexGrid1.TextMatrix(ProfessionFactor, col)) *
                               LenientNumber(VSFlexGrid1.TextMatrix(ComplexityFactor, col)) *
                               LenientNumber(VSFlexGrid1.TextMatrix(AdditionalFactor, col));
            VSFlexGrid1.SetTextMatrix(BasicFee, col, fee == 0 ? std::string() : base::ZeroPointNumber(base::RoundHalfUp(fee, 3, 0.5001)));
            // The unrounded fee is added, so rounding in the cells does not build up in the total.
            sum += fee;
        }
        // The floating percentage applies to the other charges as well: fees of 11.5, charges of
        // 8.5 and -10 % give 0.9 * 20 = 18.
        const double designFee = (1 + LenientNumber(Text10.Text()) / 100) * (sum + LenientNumber(Text9.Text()));
        Text7.SetText(base::ShortNumber(base::RoundHalfUp(designFee, 3, 0.5001)));
    });
}

void frmsjfjs::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // A blank or zero total closes the form without adding a block.
        if (LenientNumber(Text7.Text()) != 0) {
            // The blanks pad captions of different length so that the values start at about the
            // same place; a changed caption needs its count adjusted.
            AppendResultBlock(app_.Main(), {"工程设计费",
                                            {Label4.Caption() + Blanks(7) + Text3.Text(),
                                             Label11.Caption() + Blanks(5) + Text8.Text(),
                                             Label5.Caption() + "＝" + Blanks(11) + Combo1.Text(),
                                             Label7.Caption() + "＝" + Blanks(7) + Combo2.Text(),
                                             Label9.Caption() + Blanks(1) + Text9.Text(),
                                             Label13.Caption() + Blanks(8) + Text10.Text(),
                                             Label10.Caption() + Blanks(3) + Text7.Text()}});
        }
        UnloadForm();
    });
}

}  // namespace qfservice
