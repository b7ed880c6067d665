/*
 * The constructor saves the hint and greys the enabled controls, Line repaints at intervals, and
 * the destructor restores both, also when the read throws.
 */
#include "apps/qfconvert/reading_progress.h"

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"

namespace qfconvert {

ReadingProgress::ReadingProgress(ConvertApp& app)
    : app_(app), hint_(app.Main().Label5.Caption()), lastRepaint_(std::chrono::steady_clock::now()) {
    frmsjzhq& w = app_.Main();
    // Nothing the user clicks while the window repaints may start another command inside the read.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&w.Option1, &w.Option2, &w.Option3, &w.Command1,
                                                                    &w.Command2, &w.Command3, &w.Command4, &w.Command5,
                                                                    &w.Command6, &w.Command7}) {
        // A control already disabled stays out of greyed_, so the destructor does not enable it.
        if (!control->Enabled()) continue;
        control->SetEnabled(false);
        greyed_.push_back(control);
    }
    app_.Ui().SetWaitCursor(true);
}

ReadingProgress::~ReadingProgress() {
    app_.Main().Label5.SetCaption(hint_);
    for (ui::Control* control : greyed_) control->SetEnabled(true);
    app_.Ui().SetWaitCursor(false);
}

void ReadingProgress::Line(int n) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRepaint_ < kRepaintEvery) return;
    app_.Main().Label5.SetCaption(ui::ReadingStep(n));
    app_.Ui().DoEvents();
    // Read anew, since DoEvents takes time too: the interval runs from the repaint's end.
    lastRepaint_ = std::chrono::steady_clock::now();
}

}  // namespace qfconvert
