// support/qt/caption_fit.h — whether the caption of a label, button, check box or option is drawn
// whole inside its control, as the user sees it: where the text's ink lies (a label breaks it at
// its width from the top of its inside; a button, box or option draws one line centred in height
// in the part its style leaves for text) against the room the control gives it. The screen tests
// of every window's layout share it.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace qftest {

// Places in twips land on whole pixels: one pixel either way is the design's rounding (the edge
// pixel of a comma's tail, buttons set side by side that share their edge pixel).
inline constexpr int kRounding = 1;

// What the user reads: "&&" shows one "&", a single "&" only underlines the next letter.
QString WithoutMnemonics(QString text);

// Where a caption's ink lies inside its control, and where the control lets it be drawn, in the
// control's own pixels.
struct DrawnText {
    QRect ink;
    QRect room;
};
DrawnText LabelText(const QLabel& label);
DrawnText ButtonText(const QAbstractButton& button);

// A caption that reaches past its room: wider, taller or both.
struct CaptionMisfit {
    QString text;
    DrawnText drawn;
    bool wide = false;
    bool tall = false;
};

// The misfit of the caption of widget (a label, button, check box or option with a text), or
// nothing where it fits or the widget has no such caption.
std::optional<CaptionMisfit> CaptionMisfitOf(QWidget* widget);

}  // namespace qftest
