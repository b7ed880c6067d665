/*
 * Calculates a tender agency fee by charging each slice of the winning bid at the rate of its
 * band. Form_Load writes the built-in bands into the grid and FillBands copies the grid into five
 * parallel arrays, which are what the calculation reads; an edited cell reaches it through the
 * same copy. A change of the amount recalculates the fee, a change of tender kind clears both
 * boxes, and closing hands the shown texts to the main window.
 */
#include "apps/qfservice/frmdlfwf.h"

#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/result_block.h"
#include "apps/qfservice/service_app.h"
#include "apps/qfservice/service_messages.h"
#include "base/number.h"

namespace qfservice {

namespace {

using base::LenientNumber;

// The heading row and seven bands. Grid row n shows kBands[n - 1] and is copied to index n of the
// arrays.
constexpr int kBandRows = 8;
constexpr int kBandCols = 6;
// The search runs past the seven built-in bands; entries 8 to 10 are 0 there and add nothing to
// the charge.
constexpr int kLastBand = 10;

// The bands as the table opens: lower and upper bound (万元), then the goods, service and works
// rates (percent).
constexpr const char* kBands[kBandRows - 1][5] = {
    {"0", "100", "1.50", "1.50", "1.00"},           {"100", "500", "1.10", "0.80", "0.70"},
    {"500", "1000", "0.80", "0.45", "0.55"},        {"1000", "5000", "0.50", "0.25", "0.35"},
    {"5000", "10000", "0.25", "0.10", "0.20"},      {"10000", "100000", "0.05", "0.05", "0.05"},
    {"100000", "999999999", "0.01", "0.01", "0.01"},
};

}  // namespace

frmdlfwf::frmdlfwf(ServiceApp& app) : ui::Form("frmdlfwf"), app_(app) {
    SetCaption("代理服务费");
    SetBorder(ui::BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 8310, 5400);

    VSFlexGrid1.Move(120, 120, 7935, 2415);
    Frame1.Move(120, 2640, 7935, 735);
    Frame1.SetCaption("项目类型");
    Option1.Move(480, 330, 1500, 270);
    Option1.SetCaption("货物招标");
    Option2.Move(3120, 330, 1500, 270);
    Option2.SetCaption("服务招标");
    Option3.Move(5760, 330, 1500, 270);
    Option3.SetCaption("工程招标");
    Frame2.Move(120, 3480, 3855, 855);
    Frame2.SetCaption("中标造价");
    Label1.Move(120, 390, 1560, 270);
    Label1.SetCaption("中标造价(万元)＝");
    Text1.Move(1680, 360, 2055, 270);
    Frame3.Move(4200, 3480, 3855, 855);
    Frame3.SetCaption("代理费用");
    Label2.Move(120, 390, 1740, 270);
    Label2.SetCaption("招标代理费(万元)＝");
    Text2.Move(1860, 360, 1875, 270);
    Command1.Move(6960, 4440, 1095, 375);
    Command1.SetCaption("关闭");

    Load = [this] { Form_Load(); };
    Option1.Click = [this] { Option_Click(); };
    Option2.Click = [this] { Option_Click(); };
    Option3.Click = [this] { Option_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    VSFlexGrid1.AfterEdit = [this](int, int) { VSFlexGrid1_AfterEdit(); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmdlfwf::FillBands() {
    // Clearing first leaves 0 in the entries that have no grid row, which the band search counts
    // on.
    for (BandValues* values : {&BandLower, &BandUpper, &GoodsRates, &ServiceRates, &WorksRates}) values->fill(0);
    for (int row = 1; row < VSFlexGrid1.Rows(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        BandLower.at(at) = LenientNumber(VSFlexGrid1.TextMatrix(row, 1));
        BandUpper.at(at) = LenientNumber(VSFlexGrid1.TextMatrix(row, 2));
        GoodsRates.at(at) = LenientNumber(VSFlexGrid1.TextMatrix(row, 3));
        ServiceRates.at(at) = LenientNumber(VSFlexGrid1.TextMatrix(row, 4));
        WorksRates.at(at) = LenientNumber(VSFlexGrid1.TextMatrix(row, 5));
    }
}

void frmdlfwf::Form_Load() {
    TrapFormLoad(app_.Ui(), [&] {
        {
            // The inner block ends the batch before FillBands reads the cells back.
            ui::GridBatch batch(VSFlexGrid1);
            VSFlexGrid1.SetRows(kBandRows);
            VSFlexGrid1.SetCols(kBandCols);
            VSFlexGrid1.SetFixedRows(1);
            VSFlexGrid1.SetFixedCols(1);
            VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
            static constexpr const char* kHeads[kBandCols] = {"序号", "最小中标金额(万元)", "最大中标金额(万元)",
                                                              "货物招标(%)", "服务招标(%)", "工程招标(%)"};
            static constexpr ui::Twips kWidths[kBandCols] = {600, 1800, 1800, 1200, 1200, 1200};
            for (int col = 0; col < kBandCols; ++col) {
                VSFlexGrid1.SetTextMatrix(0, col, kHeads[col]);
                VSFlexGrid1.SetColWidth(col, kWidths[col]);
                VSFlexGrid1.SetColAlignment(col, ui::AlignCenterCenter);
                VSFlexGrid1.SetFixedAlignment(col, ui::AlignCenterCenter);
            }
            for (int row = 1; row < kBandRows; ++row) {
                VSFlexGrid1.SetTextMatrix(row, 0, std::to_string(row));
                for (int col = 1; col < kBandCols; ++col) VSFlexGrid1.SetTextMatrix(row, col, kBands[row - 1][col - 1]);
            }
        }
        FillBands();
        // Works tendering is the kind chosen at the start, and also the one Text1_Change falls
        // back to when neither of the other two options is set.
        Option3.SetValue(true);
        Text1.SetText("");
        Text2.SetText("");
    });
}

// All three options share this handler. It drops the amount with the fee, so no fee of the
// previous kind stays beside the new choice.
void frmdlfwf::Option_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText("");
        Text2.SetText("");
    });
}

void frmdlfwf::Text1_Change() {
    TrapInformation(app_.Ui(), "在计算招标代理费用时出错，请与编者联系。", [&] {
        const double amount = LenientNumber(Text1.Text());
        const BandValues& rates = Option1.Value() ? GoodsRates : Option2.Value() ? ServiceRates : WorksRates;
        // No fee is shown for an amount that has none, so that "关闭" never reports the fee of an
        // earlier amount beside this one.
        std::string fee;
        if (amount > 0) {
            double charged = 0;
            // Bands wholly below the amount are charged in full, the band that holds it only for
            // the part above its lower bound. For works and an amount of 800: 100 * 1.00% + 400 *
            // 0.70% + 300 * 0.55% = 1 + 2.8 + 1.65 = 5.45.
            for (int band = 1; band <= kLastBand; ++band) {
                const auto at = static_cast<std::size_t>(band);
                // The strict comparison leaves an amount equal to an upper bound in that band: 100
                // is charged in band 1, and the break keeps band 2 from being tried.
                if (BandUpper.at(at) < amount) {
                    charged += (BandUpper[at] - BandLower[at]) * rates[at] / 100;
                } else if (BandLower[at] <= amount && amount <= BandUpper[at]) {
                    charged += (amount - BandLower[at]) * rates[at] / 100;
                    // The text is set only when the holding band is found. An amount above the
                    // last upper bound leaves it empty, although charged already holds the sum of
                    // the bands below.
                    fee = base::ShortNumber(charged);
                    break;
                }
            }
        }
        Text2.SetText(fee);
    });
}

// Takes the edited bounds and rates into the arrays, so the next calculation uses them.
void frmdlfwf::VSFlexGrid1_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] { FillBands(); });
}

void frmdlfwf::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The decision rests on the text in the fee box; one that reads as 0 closes the form
        // without adding a block.
        if (LenientNumber(Text2.Text()) != 0) {
            const ui::OptionButton& kind = Option1.Value() ? Option1 : Option2.Value() ? Option2 : Option3;
            // The lines reuse the captions on screen, for example "中标造价(万元)＝" followed by "800",
            // so a changed caption changes the document text too.
            AppendResultBlock(app_.Main(), {"代理服务费",
                                            {kind.Caption(), Label1.Caption() + Text1.Text(),
                                             Label2.Caption() + Text2.Text()}});
        }
        // Closes with or without a block. An exception from the append skips this call.
        UnloadForm();
    });
}

}  // namespace qfservice
