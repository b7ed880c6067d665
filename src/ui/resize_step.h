// ui/resize_step.h — the guarded step of the windows' resize handlers: a size or position computed
// from the window's size is assigned only when it comes out above 0, so that a window dragged very
// small never gives a control a negative size. No Qt.
#pragma once

#include <cmath>

#include "ui/types.h"

namespace ui {

// Calls assign with value rounded to the nearest twip when value is above 0; otherwise does nothing.
template <class Assign>
void IfPositive(double value, Assign&& assign) {
    if (value > 0) assign(static_cast<Twips>(std::lround(value)));
}

}  // namespace ui
