/*
 * Turns four haul distances into one weighted distance and passes it to the fee-rate window. An
 * edit of a distance recomputes the locked result box at once; the confirm button copies that
 * shown result, not a fresh sum, into the target window and hides the dialog.
 */
#include "fees/frmzfszyj.h"

#include "base/number.h"
#include "base/text.h"
#include "core/qfroad_app.h"
#include "fees/distance_bracket_rule.h"
#include "fees/frmfljs.h"
#include "ui/trap.h"

namespace fees {

frmzfszyj::frmzfszyj(core::QfroadApp& app) : ui::Form("frmzfszyj"), app_(app) {
    SetCaption("主副食综合运距");
    MakeDialog();
    Move(0, 0, 4260, 3570);

    Frame1.Move(120, 60, 3915, 1815);
    Frame1.SetCaption("主副食综合里程");
    struct Row {
        ui::Label& label;
        ui::TextBox& box;
        ui::Label& weight;
        const char* caption;
        const char* factor;
    };
    // The factors here are caption text only; the sum itself comes from CompositeHaulDistance, so
    // the two must be kept in step.
    const Row rows[] = {
        {Label1, Text6, Label5, "粮食运距", "×0.06"},
        {Label2, Text7, Label6, "燃料运距", "×0.09"},
        {Label3, Text8, Label7, "蔬菜运距", "×0.15"},
        {Label4, Text9, Label8, "水运距 ", "×0.70"},
    };
    int top = 300;
    for (const Row& row : rows) {
        row.label.Move(240, top + 30, 975, 255);
        row.label.SetCaption(row.caption);
        row.box.Move(1260, top, 1455, 270);
        row.weight.Move(2835, top + 30, 855, 255);
        row.weight.SetCaption(row.factor);
        row.box.Change = [this] { Distance_Change(); };
        top += 360;
    }

    Frame2.Move(120, 1980, 3915, 735);
    Frame2.SetCaption("综合里程");
    Label9.Move(240, 330, 975, 255);
    Label9.SetCaption("综合里程");
    Text10.Move(1260, 300, 1455, 270);
    Text10.SetLocked(true);
    Text10.SetBackColor(ui::colour::ButtonFace);

    Command1.Move(1920, 2820, 975, 375);
    Command1.SetCaption("确定");
    Command1.Click = [this] { Command1_Click(); };
    Command2.Move(3060, 2820, 975, 375);
    Command2.SetCaption("取消");
    Command2.Click = [this] { Command2_Click(); };
}

void frmzfszyj::Distance_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        // With the weights shown beside the boxes, distances of 10, 20, 30 and 100 give 0.6 + 1.8
        // + 4.5 + 70 = 76.9.
        const double sum =
            CompositeHaulDistance(base::LenientNumber(Text6.Text()), base::LenientNumber(Text7.Text()),
                                  base::LenientNumber(Text8.Text()), base::LenientNumber(Text9.Text()));
        Text10.SetText(base::ShortNumber(sum));
    });
}

void frmzfszyj::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Without a target the result goes nowhere and the dialog just hides. The pointer is not
        // owned, so it must be reset before the window it names is destroyed.
        if (target_ != nullptr) target_->Text8.SetText(base::ShortNumber(base::LenientNumber(Text10.Text())));
        Hide();
    });
}

void frmzfszyj::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { Hide(); });
}

}  // namespace fees
