/*
 * Gives the controls of the mileage frame their fixed places, captions and button styles; it
 * computes no distance and attaches no handlers.
 */
#include "fees/mileage_frame.h"

#include "ui/controls.h"

namespace fees {

void LayOutMileageFrame(const MileageFrame& c, int left, int top) {
    c.frame.Move(left, top, 3015, 2415);
    c.frame.SetCaption("主副食综合里程");
    const char* captions[4] = {"粮食运距", "燃料运距", "蔬菜运距", "水运距 "};
    // Captions only, adding up to 1.00; a changed weight must also be changed wherever the
    // composite distance is computed.
    const char* factors[4] = {"×0.06", "×0.09", "×0.15", "×0.70"};
    int row = 360;
    for (int k = 0; k < 4; ++k) {
        c.labels[k]->Move(120, row + 30, 840, 255);
        c.labels[k]->SetCaption(captions[k]);
        c.boxes[k]->Move(960, row, 1095, 270);
        c.weights[k]->Move(2160, row + 30, 795, 255);
        c.weights[k]->SetCaption(factors[k]);
        // The boxes stand at 360, 720, 1080 and 1440, with their labels 30 lower.
        row += 360;
    }
    c.totalLabel.Move(120, 2030, 840, 255);
    c.totalLabel.SetCaption("综合里程");
    c.total.Move(960, 2000, 1095, 270);
    c.total.SetLocked(true);
    c.total.SetBackColor(ui::Rgb(224, 224, 224));
    c.confirm.Move(2160, 1920, 375, 375);
    c.confirm.SetGraphical(true);
    c.confirm.SetCaption("√");
    c.confirm.SetToolTipText("确定");
    c.cancel.Move(2520, 1920, 375, 375);
    c.cancel.SetGraphical(true);
    c.cancel.SetCaption("×");
    c.cancel.SetToolTipText("取消");
}

}  // namespace fees
