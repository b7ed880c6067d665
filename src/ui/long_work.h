// ui/long_work.h — a handler's long work (a print or export walk over thousands of sheets) shown as
// it goes: the wait cursor at once, its windows greyed (their commands with them), the step's text on a status
// panel or a hint label, and the screen repainted between steps at least every kRepaintEvery, while the user's clicks
// and keys meanwhile are dropped. The work stays in the handler: nothing of it runs twice or in
// another order. No Qt.
//     ui::LongWork work(ui, panel, {&preview, &report});
//     for (int k = 1; k <= n; ++k) { work.Step("正在打印 第 " + ... ); PrintSheet(k); }
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ui {

class Form;
class Label;
class StatusPanel;
class UiServices;

class LongWork {
public:
    // The screen is repainted at the first step after this much time since it was last.
    static constexpr std::chrono::milliseconds kRepaintEvery{100};

    // The wait cursor shows and the forms are greyed until the work ends (the form, not its
    // controls: the work itself enables and disables its commands as it steps, and they are left as
    // it leaves them); panel (may be null) shows the steps and gets its text back at the end.
    LongWork(UiServices& ui, StatusPanel* panel, std::initializer_list<Form*> forms);
    // The steps shown on a window's hint label (may be null) in place of a panel: its caption is the
    // step's text when the screen is repainted, the only time it is seen (a caption set for each of
    // 60,000 lines read would lay the label out for each), and its own again at the end.
    LongWork(UiServices& ui, Label* hint, std::initializer_list<Form*> forms);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // The step's text on the panel; the screen repainted when kRepaintEvery has passed.
    void Step(std::string text);
    // Runs job on a thread of its own, for a step that cannot stop to let the screen repaint (a
    // library's write of a whole file), the screen repainted meanwhile at least every
    // kRepaintEvery; returns when it has ended and throws what it threw. job touches nothing that
    // the screen or the user's windows read.
    void Aside(const std::function<void()>& job);

private:
    LongWork(UiServices& ui, StatusPanel* panel, Label* hint, std::initializer_list<Form*> forms);

    UiServices& ui_;
    StatusPanel* panel_;
    std::string panelText_;
    Label* hint_;
    std::string hintText_;
    std::vector<Form*> greyed_;
    std::chrono::steady_clock::time_point lastRepaint_;
};

// The steps' texts of the walks and readers: "正在打印 第 N 页，共 M 页", "正在写入工作簿 第 N 张" and
// "正在读入 第 N 行".
std::string PrintingStep(int page, int pages);
std::string WorkbookStep(int sheet);
std::string ReadingStep(int row);

}  // namespace ui
