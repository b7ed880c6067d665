// platform/qt/screen_text.h — the least size a text made smaller to fit its place is drawn in on
// the screen: 7 pt, about 9 pixels at 96 dpi, where a Chinese character still reads stroke by
// stroke (at 4 pt, 5 pixels, "其他直接费" is a grey smear). A text that does not fit at it is given
// more room where its place can grow (a row of tabs shares its width by what the captions need,
// a status panel takes from the bar's spring), else it is cut and shows whole as its tool tip.
#pragma once

namespace qtui {

inline constexpr double kLeastScreenTextPoints = 7;

}  // namespace qtui
