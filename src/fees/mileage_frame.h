// fees/mileage_frame.h — the frame "主副食综合里程" that the set-rate-values dialog and the rate
// settings dialog both carry: four haul distances with their weights and the composite distance,
// with a confirm and a cancel button. Each dialog owns the controls (named as its own); this lays
// them out the same way in both.
#pragma once

namespace ui {
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace ui

namespace fees {

struct MileageFrame {
    ui::Frame& frame;
    ui::Label* labels[4];    // 粮食运距, 燃料运距, 蔬菜运距, 水运距
    ui::TextBox* boxes[4];   // Text6 .. Text9
    ui::Label* weights[4];   // ×0.06 .. ×0.70
    ui::Label& totalLabel;   // 综合里程
    ui::TextBox& total;      // Text10, read-only and grey
    ui::CommandButton& confirm;  // Command8
    ui::CommandButton& cancel;   // Command9
};

// Places the frame at (left, top), 3015 × 2415, and its controls inside.
void LayOutMileageFrame(const MileageFrame& controls, int left, int top);

}  // namespace fees
