/*
 * Marks a stretch of long work for as long as a LongWork object lives: the constructor saves the
 * shown text, disables the forms and sets the wait cursor, and the destructor undoes this, also
 * when an exception ends the work. In between, Step and Aside repaint the screen, sharing one time
 * stamp so that repaints stay at least kRepaintEvery apart.
 */
#include "ui/long_work.h"

#include <future>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"

namespace ui {

LongWork::LongWork(UiServices& ui, StatusPanel* panel, std::initializer_list<Form*> forms)
    : LongWork(ui, panel, nullptr, forms) {}

LongWork::LongWork(UiServices& ui, Label* hint, std::initializer_list<Form*> forms)
    : LongWork(ui, nullptr, hint, forms) {}

LongWork::LongWork(UiServices& ui, StatusPanel* panel, Label* hint, std::initializer_list<Form*> forms)
    : ui_(ui), panel_(panel), hint_(hint), lastRepaint_(std::chrono::steady_clock::now()) {
    if (panel_ != nullptr) panelText_ = panel_->Text();
    if (hint_ != nullptr) hintText_ = hint_->Caption();
    // Forms already disabled are left out, so the destructor does not enable them. The pointers
    // are kept, so the forms must outlive this object.
    for (Form* form : forms)
        if (form != nullptr && form->Enabled()) greyed_.push_back(form);
    for (Form* form : greyed_) form->SetEnabled(false);
    ui_.SetWaitCursor(true);
    // The greyed commands and the wait cursor seen at once, not after the first steps.
    ui_.RepaintWhileWorking();
}

LongWork::~LongWork() {
    if (panel_ != nullptr) panel_->SetText(panelText_);
    if (hint_ != nullptr) hint_->SetCaption(hintText_);
    for (Form* form : greyed_) form->SetEnabled(true);
    ui_.SetWaitCursor(false);
}

void LongWork::Step(std::string text) {
    const bool repaint = std::chrono::steady_clock::now() - lastRepaint_ >= kRepaintEvery;
    // The panel takes every text, the hint only one that is about to be painted, so the hint can
    // lag behind.
    if (hint_ != nullptr && repaint) hint_->SetCaption(text);
    if (panel_ != nullptr) panel_->SetText(std::move(text));
    if (!repaint) return;
    ui_.RepaintWhileWorking();
    lastRepaint_ = std::chrono::steady_clock::now();
}

// Runs the job on another thread while the calling thread waits and repaints, so the job must not
// share unguarded data with the painting.
void LongWork::Aside(const std::function<void()>& job) {
    std::future<void> done = std::async(std::launch::async, job);
    // Shorter waits than the repaint's bar: the screen's turn comes soon after the bar has passed.
    constexpr auto kLook = kRepaintEvery / 4;
    while (done.wait_for(kLook) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() - lastRepaint_ < kRepaintEvery) continue;
        ui_.RepaintWhileWorking();
        lastRepaint_ = std::chrono::steady_clock::now();
    }
    // Rethrows here, on the calling thread, whatever the job threw.
    done.get();
}

std::string PrintingStep(int page, int pages) {
    return "正在打印 第 " + std::to_string(page) + " 页，共 " + std::to_string(pages) + " 页";
}

std::string WorkbookStep(int sheet) { return "正在写入工作簿 第 " + std::to_string(sheet) + " 张"; }

std::string ReadingStep(int row) { return "正在读入 第 " + std::to_string(row) + " 行"; }

}  // namespace ui
