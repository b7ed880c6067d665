// apps/qfservice/calculator_layout.h — what the design and supervision fee calculators (frmsjfjs,
// frmjlf) lay out alike: a label and its box on one line, the frames below the input grid
// (输入数据2 with 工程类型 and 工程复杂程度, 输入数据3 with 其他设计收费 and 浮动系数, 设计费 with
// 勘察设计费), the standard's line with 关闭, and the base-fee schedule grid. No Qt.
#pragma once

#include <span>

#include "apps/qfservice/design_tables.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace qfservice {

inline constexpr ui::Twips kFeeBoxLeft = 1920;
inline constexpr ui::Twips kFeeBoxWidth = 3615;
inline constexpr ui::Twips kFeeLineHeight = 270;
inline constexpr ui::Twips kFeeLabelLeft = 120;

// A label and its box on the line at top of their frame, the label's text a little lower.
inline void PlaceFeeLine(ui::Label& label, ui::TextBox& box, ui::Twips top) {
    label.Move(kFeeLabelLeft, top + 30, kFeeBoxLeft - kFeeLabelLeft, kFeeLineHeight);
    box.Move(kFeeBoxLeft, top, kFeeBoxWidth, kFeeLineHeight);
}

// The frames both calculators have under their input grid, and the line along the bottom: each
// calculator declares the same controls under the same names.
template <class Calculator>
void PlaceChoiceAndResultFrames(Calculator& form) {
    form.Frame4.Move(3720, 3480, 5655, 1080);
    form.Frame4.SetCaption("输入数据2");
    form.Label5.SetCaption("工程类型");
    form.Label5.Move(kFeeLabelLeft, 285, 840, kFeeLineHeight);
    form.Combo1.Move(960, 255, 4575, 300);
    form.Label7.SetCaption("工程复杂程度");
    form.Label7.Move(kFeeLabelLeft, 690, 1200, kFeeLineHeight);
    form.Combo2.Move(1320, 660, 4215, 300);

    form.Frame2.Move(3720, 4680, 5655, 975);
    form.Frame2.SetCaption("输入数据3");
    form.Label9.SetCaption("其他设计收费(万元)＝");
    PlaceFeeLine(form.Label9, form.Text9, 270);
    form.Label13.SetCaption("浮动系数(%)＝");
    form.Text10.SetToolTipText("±20%以内");
    PlaceFeeLine(form.Label13, form.Text10, 600);

    form.Frame5.Move(3720, 5760, 5655, 615);
    form.Frame5.SetCaption("设计费");
    form.Label10.SetCaption("勘察设计费(万元)＝");
    PlaceFeeLine(form.Label10, form.Text7, 240);

    form.Label3.Move(120, 6600, 7980, 420);
    form.Label3.SetWordWrap(true);
    form.Command1.Move(8280, 6600, 1095, 375);
    form.Command1.SetCaption("关闭");
}

// The schedule grid (VSFlexGrid2): rows rows, 序号, 计费额(万元) and 收费基价或费率 centred, the
// schedule's points numbered from 1.
void ShapeScheduleGrid(ui::Grid& grid, int rows, std::span<const design::SchedulePoint> schedule);

}  // namespace qfservice
